#pragma once

#include <QWidget>

namespace corvella {

// The window's invisible keyboard target: turns arrow keys into the game's key codes (37 to 40)
// and swallows typed characters, so nothing is ever typed anywhere. Ctrl+Z, F2 and F3 pass on
// to the window's shortcuts. Disabled, it takes no keys.
class KeyCatcher final : public QWidget {
    Q_OBJECT

  public:
    explicit KeyCatcher(QWidget* parent = nullptr);

  signals:
    // An arrow key arrived, as its key code: Left 37, Up 38, Right 39, Down 40.
    void keyDown(int keyCode);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace corvella
