#pragma once

#include <functional>
#include <optional>
#include <stop_token>

#include "Board.h"

namespace corvella {

// The best next move for a board: the cell of the tile a shortest solution slides first, and how
// many moves a perfect player still needs from here.
struct Hint {
    int cell = -1;
    int movesToGo = 0;
};

// Solves `board`. Nothing when stopped through `stop`, when the board is already solved, or when
// it is not a solvable board.
std::optional<Hint> FindHint(const Board& board, std::stop_token stop = {});

// A way to find a hint: FindHint, or a stand-in that tests control.
using HintSearch = std::function<std::optional<Hint>(const Board& board, std::stop_token stop)>;

}  // namespace corvella
