#pragma once

#include <QFont>

namespace corvella {

// The desktop font size the game's layouts and fonts are drawn for, in points.
inline constexpr qreal kUsualPoints = 9.0;

// The application's font size in points, the one the desktop chose, as the menus show it.
qreal DesktopPoints();

// How much larger than drawn a window made now is laid out: the desktop's font size over the
// usual one, and never less than 1, so at the usual size or a smaller one every window is as
// drawn, to the pixel.
qreal TextScale();

// `font` grown by `scale`, as a window laid out at that scale draws it.
QFont ScaledToText(QFont font, qreal scale = TextScale());

}  // namespace corvella
