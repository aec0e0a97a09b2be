#pragma once

#include <optional>

#include "Solver.h"

namespace corvella::solver {

// The rules of the 4 x 4 puzzle on the solver's Cells and Moves. The goal holds 1..15 in row order
// with the blank in the bottom-right cell (index 15).
class BoardRules {
  public:
    static constexpr int kSide = 4;
    static constexpr int kCells = 16;

    // The solved board.
    static Cells Goal();
    // True when the cells hold each of 0..15 exactly once.
    static bool IsValid(const Cells& cells);
    // True when a valid board can reach the goal: the permutation's parity (blank counted as 16)
    // equals the parity of the blank's row plus column distance from its home cell.
    static bool IsSolvable(const Cells& cells);
    // Index of the blank, or -1 when there is none.
    static int BlankIndex(const Cells& cells);
    // True when both cells are on the board and share a side.
    static bool AreAdjacent(int cellA, int cellB);
    // The move that slides the tile on `from` into the blank; nullopt when `from` is not next
    // to the blank.
    static std::optional<Move> SlideFrom(const Cells& cells, int from);
    // Applies `move` if it is legal on `cells` (right tile, adjacent blank); false and no change
    // otherwise.
    static bool Apply(Cells& cells, const Move& move);
};

}  // namespace corvella::solver
