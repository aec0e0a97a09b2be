#pragma once

#include "Direction.h"
#include "Hint.h"

namespace corvella {

// The hint on show, as a window draws it: the hint itself (the tile to slide next and the moves a
// perfect player still needs), the way its tile slides into the blank, and what its words on the
// board say and when.
struct ShownHint : Hint {
    Direction toward = Direction::Left;
    // The words are on show beside the tile; the tile's mark stays when they go.
    bool wordsWanted = false;
    // This is the game's first hint: its words add that the game will not be ranked.
    bool notRankedNotice = false;
    // Grows each time the words are put on show (when the hint arrives, and when Hint is asked
    // for again), so that a window can time each showing from its start.
    int wordsShowing = 0;

    bool operator==(const ShownHint&) const = default;
};

}  // namespace corvella
