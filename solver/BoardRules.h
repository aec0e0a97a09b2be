#pragma once

#include <optional>

#include "Board.h"
#include "Move.h"

namespace corvella {

// The solver's moves as single slides of one tile into the blank, checked against the board's
// own neighbours (Board::AreNeighbours) and made by its own slide.
class BoardRules {
  public:
    // The move that slides the tile on `from` into the blank; nullopt when `from` is not next
    // to the blank.
    static std::optional<Move> SlideFrom(const Board& board, int from);
    // Makes `move` by the board's own slide if it is legal on `board` (right tile, adjacent
    // blank); false and no change otherwise.
    static bool Apply(Board& board, const Move& move);
};

}  // namespace corvella
