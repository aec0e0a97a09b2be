#pragma once

#include <QRect>
#include <QSize>

#include <cmath>

#include "TextScale.h"

namespace corvella {

// Window layouts are drawn in twips, 15 to a logical pixel at the usual desktop font; Qt's
// high-DPI scaling does the rest. A larger desktop font lays them out larger by `scale`
// (TextScale), so a window looks as drawn, only larger.
inline int Px(int twips, qreal scale = TextScale()) {
    if (scale <= 1.0) {
        return (twips + 7) / 15;
    }
    return static_cast<int>(std::lround(twips * scale / 15.0));
}
inline QRect TwipRect(int left, int top, int width, int height, qreal scale = TextScale()) {
    return {Px(left, scale), Px(top, scale), Px(width, scale), Px(height, scale)};
}
inline QSize TwipSize(int width, int height, qreal scale = TextScale()) {
    return {Px(width, scale), Px(height, scale)};
}

}  // namespace corvella
