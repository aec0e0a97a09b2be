#include "TileButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>

#include <algorithm>

namespace corvella {

namespace {

// Near-black on the white or hint-coloured tile whatever the palette: a contrast of more than
// 14 to 1 even in greyscale.
const QColor kMarkColour(17, 17, 17);
// In logical pixels on a tile of the drawn size; high-DPI scaling thickens them with the tile,
// and a tile laid out larger for a larger desktop font draws them larger in step.
constexpr qreal kDrawnTileWidth = 49;
constexpr qreal kDrawnFrameWidth = 4;
constexpr qreal kDrawnArrowLength = 6;
constexpr qreal kDrawnArrowHalfBase = 6;

// A filled triangle just inside the frame on the `toward` side of `box`, its tip outward, at
// `scale` times its drawn size.
QPolygonF Arrow(const QRectF& box, Direction toward, qreal scale) {
    const qreal length = kDrawnArrowLength * scale;
    const qreal halfBase = kDrawnArrowHalfBase * scale;
    const QPointF c = box.center();
    switch (toward) {
        case Direction::Left:
            return QPolygonF({QPointF(box.left(), c.y()),
                              QPointF(box.left() + length, c.y() - halfBase),
                              QPointF(box.left() + length, c.y() + halfBase)});
        case Direction::Right:
            return QPolygonF({QPointF(box.right(), c.y()),
                              QPointF(box.right() - length, c.y() - halfBase),
                              QPointF(box.right() - length, c.y() + halfBase)});
        case Direction::Up:
            return QPolygonF({QPointF(c.x(), box.top()),
                              QPointF(c.x() - halfBase, box.top() + length),
                              QPointF(c.x() + halfBase, box.top() + length)});
        case Direction::Down:
            break;
    }
    return QPolygonF({QPointF(c.x(), box.bottom()),
                      QPointF(c.x() - halfBase, box.bottom() - length),
                      QPointF(c.x() + halfBase, box.bottom() - length)});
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
    const qreal scale = std::max(1.0, width() / kDrawnTileWidth);
    const qreal frameWidth = kDrawnFrameWidth * scale;
    const qreal half = frameWidth / 2;
    painter.setPen(QPen(kMarkColour, frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(outer.adjusted(half, half, -half, -half));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMarkColour);
    const qreal inset = frameWidth + scale;
    painter.drawPolygon(Arrow(outer.adjusted(inset, inset, -inset, -inset), *hintMark_, scale));
}

}  // namespace corvella
