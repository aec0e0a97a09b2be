#include "Solver.h"

#include "BoardRules.h"
#include "IdaSearch.h"
#include "PatternTables.h"

namespace corvella::solver {

SolveResult Solver::Solve(const Cells& cells, std::stop_token stop) {
    SolveResult result;
    if (!BoardRules::IsValid(cells)) {
        result.status = SolveStatus::kInvalid;
        return result;
    }
    if (!BoardRules::IsSolvable(cells)) {
        result.status = SolveStatus::kUnsolvable;
        return result;
    }
    IdaSearch search(PatternTables::Instance(), std::move(stop));
    const bool solved = search.Run(cells);
    result.nodesExpanded = search.Expanded();
    if (!solved) {
        result.status = SolveStatus::kCancelled;
        return result;
    }
    // Replay the blank's path to name the tile of every slide.
    Cells board = cells;
    result.moves.reserve(static_cast<std::size_t>(search.Length()));
    for (int step = 0; step < search.Length(); ++step) {
        const auto move = BoardRules::SlideFrom(board, search.SlidFrom(step));
        BoardRules::Apply(board, *move);
        result.moves.push_back(*move);
    }
    result.status = SolveStatus::kSolved;
    return result;
}

SolveResult Solver::Solve(const Cells& cells, int blankIndex, std::stop_token stop) {
    if (blankIndex < 0 || blankIndex >= BoardRules::kCells ||
        cells[static_cast<std::size_t>(blankIndex)] != 0) {
        return SolveResult{};
    }
    return Solve(cells, std::move(stop));
}

}  // namespace corvella::solver
