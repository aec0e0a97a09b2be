#pragma once

#include <QRect>
#include <QSize>

namespace corvella {

// Window layouts are drawn in twips, 15 to a logical pixel; Qt's high-DPI scaling does the rest.
constexpr int Px(int twips) {
    return (twips + 7) / 15;
}
inline QRect TwipRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}
inline QSize TwipSize(int width, int height) {
    return {Px(width), Px(height)};
}

}  // namespace corvella
