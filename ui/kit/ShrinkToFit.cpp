#include "ShrinkToFit.h"

namespace corvella {

namespace {

// The smallest size tried; below it a text would no longer be read.
constexpr qreal kSmallestPoints = 5.0;
constexpr int kSmallestPixels = 7;
constexpr qreal kPointStep = 0.5;

}  // namespace

QFont ShrinkToFit(QFont font, const std::function<bool(const QFont&)>& fits) {
    const bool inPoints = font.pointSizeF() > 0;
    while (!fits(font)) {
        if (inPoints && font.pointSizeF() - kPointStep >= kSmallestPoints) {
            font.setPointSizeF(font.pointSizeF() - kPointStep);
        } else if (!inPoints && font.pixelSize() - 1 >= kSmallestPixels) {
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            break;
        }
    }
    return font;
}

}  // namespace corvella
