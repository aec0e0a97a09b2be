#include "HintPlacement.h"

#include <QPoint>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace corvella {

namespace {

constexpr int kGap = 2;        // between the text and the tiles it sits beside
constexpr int kMinWidth = 60;  // narrower, the text would break into one word a line

enum class Side { Left, Right, Top, Bottom };

// The part of `board` on one side of `pair`, less the gap.
QRect Region(const QRect& board, const QRect& pair, Side side) {
    switch (side) {
        case Side::Left:
            return QRect(QPoint(board.left(), board.top()),
                         QPoint(pair.left() - kGap - 1, board.bottom()));
        case Side::Right:
            return QRect(QPoint(pair.right() + kGap + 1, board.top()), board.bottomRight());
        case Side::Top:
            return QRect(board.topLeft(), QPoint(board.right(), pair.top() - kGap - 1));
        case Side::Bottom:
            return QRect(QPoint(board.left(), pair.bottom() + kGap + 1), board.bottomRight());
    }
    return {};
}

// The text in `region`, against the pair and centred on it across, held inside the region.
QRect Fit(const QRect& region, const QRect& pair, Side side, int naturalWidth,
          const std::function<int(int)>& heightFor) {
    if (!region.isValid()) {
        return {};
    }
    const int width = std::min(naturalWidth, region.width());
    if (width < std::min(naturalWidth, kMinWidth)) {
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
        case Side::Left:
            text.moveTopLeft({region.right() + 1 - width, clampY(centre.y() - height / 2)});
            break;
        case Side::Right:
            text.moveTopLeft({region.left(), clampY(centre.y() - height / 2)});
            break;
        case Side::Top:
            text.moveTopLeft({clampX(centre.x() - width / 2), region.bottom() + 1 - height});
            break;
        case Side::Bottom:
            text.moveTopLeft({clampX(centre.x() - width / 2), region.top()});
            break;
    }
    return text;
}

Side AwayFromBlank(const QRect& tile, const QRect& blank) {
    const QPoint step = tile.center() - blank.center();
    if (std::abs(step.x()) >= std::abs(step.y())) {
        return step.x() < 0 ? Side::Left : Side::Right;
    }
    return step.y() < 0 ? Side::Top : Side::Bottom;
}

}  // namespace

QRect PlaceHintText(const QRect& board, const QRect& tile, const QRect& blank, int naturalWidth,
                    const std::function<int(int width)>& heightFor) {
    const QRect pair = tile.united(blank);
    std::array<Side, 4> sides = {Side::Left, Side::Right, Side::Top, Side::Bottom};
    const Side away = AwayFromBlank(tile, blank);
    // The away side first, then the others by the room they leave.
    std::stable_sort(sides.begin(), sides.end(), [&](Side a, Side b) {
        if ((a == away) != (b == away)) {
            return a == away;
        }
        const QRect ra = Region(board, pair, a);
        const QRect rb = Region(board, pair, b);
        return ra.width() * ra.height() > rb.width() * rb.height();
    });
    for (const Side side : sides) {
        const QRect text = Fit(Region(board, pair, side), pair, side, naturalWidth, heightFor);
        if (!text.isEmpty()) {
            return text;
        }
    }
    return {};
}

}  // namespace corvella
