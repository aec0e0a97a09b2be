#include "HintPlacement.h"

#include <QPoint>

#include <algorithm>
#include <array>

namespace corvella {

namespace {

// In pixels at the usual text size.
constexpr int kGap = 2;        // between the text and the tiles it sits beside
constexpr int kMinWidth = 60;  // narrower, the text would break into one word a line

// The part of `board` on one side of `pair`, less the gap.
QRect Region(const QRect& board, const QRect& pair, Direction side, int gap) {
    switch (side) {
        case Direction::Left:
            return QRect(QPoint(board.left(), board.top()),
                         QPoint(pair.left() - gap - 1, board.bottom()));
        case Direction::Right:
            return QRect(QPoint(pair.right() + gap + 1, board.top()), board.bottomRight());
        case Direction::Up:
            return QRect(board.topLeft(), QPoint(board.right(), pair.top() - gap - 1));
        case Direction::Down:
            return QRect(QPoint(board.left(), pair.bottom() + gap + 1), board.bottomRight());
    }
    return {};
}

// The text in `region`, against the pair and centred on it across, held inside the region.
QRect Fit(const QRect& region, const QRect& pair, Direction side, int naturalWidth, int minWidth,
          const std::function<int(int)>& heightFor) {
    if (!region.isValid()) {
        return {};
    }
    const int width = std::min(naturalWidth, region.width());
    if (width < std::min(naturalWidth, minWidth)) {
        return {};
    }
    const int height = heightFor(width);
    if (height > region.height()) {
        return {};
    }
    QRect text(0, 0, width, height);
    const QPoint centre = pair.center();
    const auto clampX = [&](int left) {
        return std::clamp(left, region.left(), region.right() + 1 - width);
    };
    const auto clampY = [&](int top) {
        return std::clamp(top, region.top(), region.bottom() + 1 - height);
    };
    switch (side) {
        case Direction::Left:
            text.moveTopLeft({region.right() + 1 - width, clampY(centre.y() - height / 2)});
            break;
        case Direction::Right:
            text.moveTopLeft({region.left(), clampY(centre.y() - height / 2)});
            break;
        case Direction::Up:
            text.moveTopLeft({clampX(centre.x() - width / 2), region.bottom() + 1 - height});
            break;
        case Direction::Down:
            text.moveTopLeft({clampX(centre.x() - width / 2), region.top()});
            break;
    }
    return text;
}

}  // namespace

QRect PlaceHintText(const QRect& board, const QRect& tile, const QRect& blank, Direction toward,
                    int naturalWidth, const std::function<int(int width)>& heightFor, qreal scale) {
    const int gap = qRound(kGap * scale);
    const int minWidth = qRound(kMinWidth * scale);
    const QRect pair = tile.united(blank);
    std::array<Direction, 4> sides = {Direction::Left, Direction::Right, Direction::Up,
                                      Direction::Down};
    const Direction away = Opposite(toward);
    // The away side first, then the others by the room they leave.
    std::stable_sort(sides.begin(), sides.end(), [&](Direction a, Direction b) {
        if ((a == away) != (b == away)) {
            return a == away;
        }
        const QRect ra = Region(board, pair, a, gap);
        const QRect rb = Region(board, pair, b, gap);
        return ra.width() * ra.height() > rb.width() * rb.height();
    });
    for (const Direction side : sides) {
        const QRect text =
            Fit(Region(board, pair, side, gap), pair, side, naturalWidth, minWidth, heightFor);
        if (!text.isEmpty()) {
            return text;
        }
    }
    return {};
}

}  // namespace corvella
