#include "PlainLabel.h"

#include <QLabel>

namespace corvella {

QLabel* MakePlainLabel(QWidget* parent, QRect place, const QString& text, const QString& name,
                       Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    PlacePlainLabel(label, place, name, alignment);
    return label;
}

void PlacePlainLabel(QLabel* label, QRect place, const QString& name, Qt::Alignment alignment) {
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    label->setObjectName(name);
    label->setAlignment(alignment);
}

}  // namespace corvella
