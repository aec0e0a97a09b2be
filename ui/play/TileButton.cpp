#include "TileButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>


namespace corvella {

namespace {

// Near-black on the white or hint-coloured tile whatever the palette: a contrast of more than
// 14 to 1 even in greyscale.
const QColor kMarkColour(17, 17, 17);
constexpr qreal kFrameWidth = 4;  // logical pixels; high-DPI scaling thickens it with the tile
constexpr qreal kArrowLength = 6;
constexpr qreal kArrowHalfBase = 6;

// A filled triangle just inside the frame on the `toward` side of `box`, its tip outward.
QPolygonF Arrow(const QRectF& box, Direction toward) {
    const QPointF c = box.center();
    switch (toward) {
        case Direction::Left:
            return QPolygonF({QPointF(box.left(), c.y()),
                              QPointF(box.left() + kArrowLength, c.y() - kArrowHalfBase),
                              QPointF(box.left() + kArrowLength, c.y() + kArrowHalfBase)});
        case Direction::Right:
            return QPolygonF({QPointF(box.right(), c.y()),
                              QPointF(box.right() - kArrowLength, c.y() - kArrowHalfBase),
                              QPointF(box.right() - kArrowLength, c.y() + kArrowHalfBase)});
        case Direction::Up:
            return QPolygonF({QPointF(c.x(), box.top()),
                              QPointF(c.x() - kArrowHalfBase, box.top() + kArrowLength),
                              QPointF(c.x() + kArrowHalfBase, box.top() + kArrowLength)});
        case Direction::Down:
            break;
    }
    return QPolygonF({QPointF(c.x(), box.bottom()),
                      QPointF(c.x() - kArrowHalfBase, box.bottom() - kArrowLength),
                      QPointF(c.x() + kArrowHalfBase, box.bottom() - kArrowLength)});
}

}  // namespace

TileButton::TileButton(int index, QWidget* parent) : QPushButton(parent), index_(index) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

bool TileButton::TakesPresses() const {
    return isVisible() && isEnabled();
}

void TileButton::PressByAction() {
    // A press of the blank, or of a hidden or frozen board, is no press at all.
    if (TakesPresses()) {
        QMetaObject::invokeMethod(this, &TileButton::PressFromAction, Qt::QueuedConnection);
    }
}

void TileButton::PressFromAction() {
    // A press handled in between may have made this cell the blank, or paused or won the game.
    if (TakesPresses()) {
        emit tilePressed(index_);
    }
}

void TileButton::SetHintMark(std::optional<Direction> toward) {
    if (toward == hintMark_) {
        return;
    }
    hintMark_ = toward;
    setProperty("hint", toward.has_value());
    // The hint colour comes from a style sheet rule on the property, so the style must look again.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void TileButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit tilePressed(index_);
}

void TileButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void TileButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hintMark_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect());
    const qreal half = kFrameWidth / 2;
    painter.setPen(QPen(kMarkColour, kFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(half, half, -half, -half));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColour);
    const qreal inset = kFrameWidth + 1;
    painter.drawPolygon(Arrow(outer.adjusted(inset, inset, -inset, -inset), *hintMark_));
}

}  // namespace corvella
