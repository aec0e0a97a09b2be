#pragma once

#include <QPushButton>
#include <optional>

#include "Direction.h"

namespace corvella {

// One cell of the board. A press of any mouse button moves at once; there is no click after it,
// and the button never takes the keyboard focus. The accessible "Press" action (screen readers,
// voice control, switch access) moves it just as a mouse press does, every time it is called, once
// TileAccessible is installed (the board installs it before it makes its tiles). Hidden or
// disabled, it takes no press of either kind.
class TileButton final : public QPushButton {
    Q_OBJECT

  public:
    TileButton(int index, QWidget* parent = nullptr);

    // Marks the tile as the hint, so that it reads without colour: a heavy dark frame and an
    // arrow on the side of the blank it should slide into (`toward`), over the hint colour the
    // window's style sheet gives the property "hint"; on a tile laid out larger than drawn, both
    // are larger in step. Nothing takes the mark away.
    void SetHintMark(std::optional<Direction> toward);

    // Shown and enabled: a mouse press reaches the tile, and so does the accessible press.
    bool TakesPresses() const;
    // The accessible press: the tile is pressed from the event loop, as a mouse press arrives, so
    // that the caller has its answer first (a winning move opens a modal box); it moves if it
    // still takes presses then. Nothing of a click happens: no pressed look, no clicked().
    void PressByAction();

  signals:
    void tilePressed(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void PressFromAction();

    int index_;
    std::optional<Direction> hintMark_;
};

}  // namespace corvella
