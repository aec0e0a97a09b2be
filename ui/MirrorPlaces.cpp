#include "MirrorPlaces.h"

#include <QStyle>
#include <QWidget>

namespace corvella {

void MirrorPlaces(QWidget* area) {
    if (area->layoutDirection() != Qt::RightToLeft) {
        return;
    }
    for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) {
            child->setGeometry(
                QStyle::visualRect(Qt::RightToLeft, area->rect(), child->geometry()));
        }
    }
}

}  // namespace corvella
