#include "HintFinder.h"

#include "Solver.h"

namespace corvella {

std::optional<Hint> FindHint(const Board& board, std::stop_token stop) {
    const SolveResult result = Solver::Solve(board, std::move(stop));
    if (result.status != SolveStatus::Solved || result.moves.empty()) {
        return std::nullopt;
    }
    return Hint{result.moves.front().from, static_cast<int>(result.moves.size())};
}

}  // namespace corvella
