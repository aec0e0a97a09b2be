#pragma once

#include <array>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>

#include "Cell.h"
#include "Game.h"

namespace corvella {

// The best next move for a board: the cell of the tile a shortest solution slides first, and how
// many moves a perfect player still needs from here.
struct Hint {
    int cell = -1;
    int movesToGo = 0;
};

// Solves the board shown by `cells` with the blank at `blankIndex` (the blank's own caption may be
// a stale copy of a tile, so it is never read). Nothing when stopped through `stop`, when the
// board is already solved, or when the captions do not make a solvable board.
std::optional<Hint> FindHint(const std::array<Cell, Game::kCells>& cells, int blankIndex,
                             std::stop_token stop = {});

// A way to find a hint: FindHint, or a stand-in that tests control.
using HintSearch = std::function<std::optional<Hint>(const std::array<Cell, Game::kCells>& cells,
                                                     int blankIndex, std::stop_token stop)>;

// "Perfect play: 37 moves to go" ("1 move to go" for one).
std::string HintText(int movesToGo);

}  // namespace corvella
