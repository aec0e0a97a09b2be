#pragma once

#include <QWidget>

#include "Direction.h"

namespace corvella {

// The window's invisible keyboard target: turns the arrow keys into the direction the tile next
// to the blank should move and Esc into escapePressed(), and swallows typed characters, so
// nothing is ever typed anywhere. The window's shortcuts (F1, F2, F3, F4, Ctrl+Z, Ctrl+Q) and the
// menus' Alt keys pass on to the window. Disabled, it takes no keys.
class KeyCatcher final : public QWidget {
    Q_OBJECT

  public:
    explicit KeyCatcher(QWidget* parent = nullptr);

  signals:
    // An arrow key arrived: Left asks the tile right of the blank to move left, and so on.
    void arrowPressed(corvella::Direction toward);
    // Esc arrived: the player gives up waiting for a hint, or is done reading one.
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvella
