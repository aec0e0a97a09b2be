#pragma once

#include <QPushButton>

namespace corvella {

// One cell of the board. A press of any mouse button moves at once; there is no click after it,
// and the button never takes the keyboard focus. Hidden or disabled, it takes no press.
class TileButton final : public QPushButton {
    Q_OBJECT

  public:
    TileButton(int index, QWidget* parent = nullptr);

  signals:
    void tilePressed(int index);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int index_;
};

}  // namespace corvella
