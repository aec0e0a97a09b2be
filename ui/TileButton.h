#pragma once

#include <QPushButton>
#include <optional>

#include "Direction.h"

namespace corvella {

// One cell of the board. A press of any mouse button moves at once; there is no click after it,
// and the button never takes the keyboard focus. The accessible "Press" action (screen readers,
// voice control, switch access) moves it just as a mouse press does. Hidden or disabled, it takes
// no press of either kind.
class TileButton final : public QPushButton {
    Q_OBJECT

  public:
    TileButton(int index, QWidget* parent = nullptr);

    // Marks the tile as the hint, so that it reads without colour: a heavy dark frame and an
    // arrow on the side of the blank it should slide into (`toward`), over the hint colour the
    // window's style sheet gives the property "hint". Nothing takes the mark away.
    void SetHintMark(std::optional<Direction> toward);

  signals:
    void tilePressed(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void OnClickPressed();
    void PressFromClick();

    int index_;
    std::optional<Direction> hintMark_;
};

}  // namespace corvella
