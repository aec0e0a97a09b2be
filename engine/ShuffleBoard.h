#pragma once

#include "Board.h"
#include "RandomSource.h"

namespace corvella {

// A new starting position: random slides of the blank from the solved board, in passes of 500,
// until no cell holds its home tile or 50 passes have run; then the blank is walked to the
// bottom-right corner. The blank's cell counts as at home when the tile that last left it is
// that cell's home tile. Seeds `random` once, then draws two values per slide.
Board ShuffleBoard(RandomSource& random);

// Where one slide takes the blank on its axis (positions 1 to 4), given the draw s in [0, 1) and
// the blank's position `current`: k is 1 for s < 0.25, 2 for 0.25 <= s <= 0.75 and 3 above;
// the result is k when k < current and k + 1 otherwise, so never `current` itself.
int ShuffleSlideTarget(float s, int current);

}  // namespace corvella
