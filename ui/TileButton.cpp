#include "TileButton.h"

#include <QMouseEvent>

namespace corvella {

TileButton::TileButton(int index, QWidget* parent) : QPushButton(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void TileButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit tilePressed(index_);
}

void TileButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

}  // namespace corvella
