#pragma once

#include <optional>

#include "Board.h"
#include "Solver.h"

namespace corvella::solver {

// What the solver checks of a board it is given, and its moves as single slides. The goal is
// Board(): 1..15 in row order with the blank in the bottom-right cell (index 15).
class BoardRules {
  public:
    // True when the cells hold each of 0..15 exactly once.
    static bool IsValid(const Board& board);
    // True when a valid board can reach the goal: the permutation's parity (blank counted as 16)
    // equals the parity of the blank's row plus column distance from its home cell.
    static bool IsSolvable(const Board& board);
    // True when both cells are on the board and share a side.
    static bool AreAdjacent(int cellA, int cellB);
    // The move that slides the tile on `from` into the blank; nullopt when `from` is not next
    // to the blank.
    static std::optional<Move> SlideFrom(const Board& board, int from);
    // Makes `move` by the board's own slide if it is legal on `board` (right tile, adjacent
    // blank); false and no change otherwise.
    static bool Apply(Board& board, const Move& move);
};

}  // namespace corvella::solver
