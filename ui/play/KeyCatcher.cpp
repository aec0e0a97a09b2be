#include "KeyCatcher.h"

#include <QKeyEvent>

namespace corvella {

KeyCatcher::KeyCatcher(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAccessibleName(tr("Board"));
    setAccessibleDescription(tr("Arrow keys slide a tile into the blank"));
}

void KeyCatcher::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            emit arrowPressed(Direction::Left);
            break;
        case Qt::Key_Up:
            emit arrowPressed(Direction::Up);
            break;
        case Qt::Key_Right:
            emit arrowPressed(Direction::Right);
            break;
        case Qt::Key_Down:
            emit arrowPressed(Direction::Down);
            break;
        case Qt::Key_Escape:
            emit escapePressed();
            break;
        default:
            break;  // typed characters and every other key are swallowed
    }
    event->accept();
}

}  // namespace corvella
