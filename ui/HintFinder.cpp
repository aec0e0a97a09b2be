#include "HintFinder.h"

#include "LeadingNumber.h"
#include "Solver.h"

namespace corvella {

std::optional<Hint> FindHint(const std::array<Cell, Game::kCells>& cells, int blankIndex,
                             std::stop_token stop) {
    Board::Tiles tiles{};
    for (int i = 0; i < Game::kCells; ++i) {
        const double value = LeadingNumber(cells[static_cast<std::size_t>(i)].caption);
        if (i != blankIndex && (value < 1 || value > 15)) {
            return std::nullopt;
        }
        tiles[static_cast<std::size_t>(i)] = i == blankIndex ? 0 : static_cast<std::uint8_t>(value);
    }
    const solver::SolveResult result = solver::Solver::Solve(Board(tiles), std::move(stop));
    if (result.status != solver::SolveStatus::kSolved || result.moves.empty()) {
        return std::nullopt;
    }
    return Hint{result.moves.front().from, static_cast<int>(result.moves.size())};
}

std::string HintText(int movesToGo) {
    return "Perfect play: " + std::to_string(movesToGo) + (movesToGo == 1 ? " move" : " moves") +
           " to go";
}

}  // namespace corvella
