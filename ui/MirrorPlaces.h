#pragma once

class QWidget;

namespace corvella {

// In a window laid out right to left, moves each child placed at a fixed place in `area` to the
// mirror image of that place across the area's width, as Qt's layouts mirror theirs; left to
// right, nothing. Only `area`'s own children move: what they hold (the board's tiles) stays.
void MirrorPlaces(QWidget* area);

}  // namespace corvella
