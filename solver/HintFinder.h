#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "Board.h"
#include "Hint.h"

namespace corvella {

// A shortest solution told as hints: the first is the hint for the board searched, each next one
// the hint for the board that following the one before leaves. Empty when none is known.
using HintWay = std::vector<Hint>;

// The solver's rule for a hint: the tile that a shortest solution slides first, with that
// solution's length as the moves to go.
class HintFinder {
  public:
    // The whole of a shortest solution of `board`, as hints. Empty when stopped through `stop`,
    // when the board is already solved, or when it is not a solvable board.
    static HintWay FindWay(const Board& board, std::stop_token stop = {});
    // The first of FindWay's hints: nothing where FindWay finds none.
    static std::optional<Hint> FindHint(const Board& board, std::stop_token stop = {});
};

// A way to find hints: HintFinder::FindWay, or a stand-in that tests control.
using HintSearch = std::function<HintWay(const Board& board, std::stop_token stop)>;

}  // namespace corvella
