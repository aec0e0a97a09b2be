#pragma once

class QWidget;

namespace corvella {

// In a window laid out right to left, moves each child placed at a fixed place in `area` to the
// mirror image of that place across the area's width, as Qt's layouts mirror theirs; left to
// right, nothing. Only `area`'s own children move: what they hold (the board's tiles) stays.
void MirrorPlaces(QWidget* area);

// Right to left, moves `area`'s own children by `widthChange` pixels, so that as the area grows
// or shrinks they keep their distance from its right edge, as left to right they keep theirs
// from the left; left to right, nothing.
void KeepPlacesFromTheRight(QWidget* area, int widthChange);

}  // namespace corvella
