#pragma once

#include <QRect>

#include <functional>

#include "Direction.h"

namespace corvella {

// Where the hint's text goes: a rectangle inside `board` that overlaps neither the hinted `tile`
// nor the `blank` it slides into (`toward` it), next to the two of them. The side of the tile
// away from the blank comes first; when the text does not fit there, the roomiest side where it
// fits. The text is `naturalWidth` wide at most and `heightFor(width)` high at a given width. An
// empty rectangle when it fits nowhere. Its gap to the tiles and its least width are drawn at the
// usual text size and grow by `scale` with a board laid out larger.
QRect PlaceHintText(const QRect& board, const QRect& tile, const QRect& blank, Direction toward,
                    int naturalWidth, const std::function<int(int width)>& heightFor,
                    qreal scale = 1.0);

}  // namespace corvella
