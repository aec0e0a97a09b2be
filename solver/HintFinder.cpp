#include "HintFinder.h"

#include "Solver.h"

namespace corvella {

HintWay HintFinder::FindWay(const Board& board, std::stop_token stop) {
    const SolveResult result = Solver::Solve(board, std::move(stop));
    if (result.status != SolveStatus::Solved) {
        return {};
    }
    HintWay way;
    way.reserve(result.moves.size());
    int movesToGo = static_cast<int>(result.moves.size());
    for (const Move& move : result.moves) {
        way.push_back(Hint{move.from, movesToGo--});
    }
    return way;
}

std::optional<Hint> HintFinder::FindHint(const Board& board, std::stop_token stop) {
    const HintWay way = FindWay(board, std::move(stop));
    if (way.empty()) {
        return std::nullopt;
    }
    return way.front();
}

}  // namespace corvella
