#pragma once

#include <QWidget>

namespace corvella {

// The window's invisible keyboard target: turns arrow keys into the game's key codes (37 to 40)
// and Esc into escapePressed(), and swallows typed characters, so nothing is ever typed anywhere.
// The window's shortcuts (F1, F2, F3, F4, Ctrl+Z, Ctrl+Q) and the menus' Alt keys pass on to the
// window. Disabled, it takes no keys.
class KeyCatcher final : public QWidget {
    Q_OBJECT

  public:
    explicit KeyCatcher(QWidget* parent = nullptr);

  signals:
    // An arrow key arrived, as its key code: Left 37, Up 38, Right 39, Down 40.
    void keyDown(int keyCode);
    // Esc arrived: the player gives up waiting for a hint, or is done reading one.
    void escapePressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvella
