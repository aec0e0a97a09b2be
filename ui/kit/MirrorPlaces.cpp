#include "MirrorPlaces.h"

#include <QStyle>
#include <QWidget>

namespace corvella {

namespace {

// The widgets placed in `area`: its own children, less the windows it owns (its dialogs).
QList<QWidget*> Placed(QWidget* area) {
    QList<QWidget*> placed;
    if (area->layoutDirection() == Qt::RightToLeft) {
        for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow()) {
                placed << child;
            }
        }
    }
    return placed;
}

}  // namespace

void MirrorPlaces(QWidget* area) {
    for (QWidget* child : Placed(area)) {
        child->setGeometry(QStyle::visualRect(Qt::RightToLeft, area->rect(), child->geometry()));
    }
}

void KeepPlacesFromTheRight(QWidget* area, int widthChange) {
    for (QWidget* child : Placed(area)) {
        child->move(child->x() + widthChange, child->y());
    }
}

}  // namespace corvella
