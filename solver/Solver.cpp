#include "Solver.h"

#include "BoardRules.h"
#include "IdaSearch.h"
#include "PatternTables.h"

namespace corvella {

SolveResult Solver::Solve(const Board& board, std::stop_token stop) {
    SolveResult result;
    if (!board.IsValid()) {
        result.status = SolveStatus::Invalid;
        return result;
    }
    if (!board.IsSolvable()) {
        result.status = SolveStatus::Unsolvable;
        return result;
    }
    IdaSearch search(PatternTables::Instance(), std::move(stop));
    const bool solved = search.Run(board);
    result.nodesExpanded = search.Expanded();
    if (!solved) {
        result.status = SolveStatus::Cancelled;
        return result;
    }
    // Replay the blank's path to name the tile of every slide.
    Board replay = board;
    result.moves.reserve(static_cast<std::size_t>(search.Length()));
    for (int step = 0; step < search.Length(); ++step) {
        const auto move = BoardRules::SlideFrom(replay, search.SlidFrom(step));
        BoardRules::Apply(replay, *move);
        result.moves.push_back(*move);
    }
    result.status = SolveStatus::Solved;
    return result;
}

}  // namespace corvella
