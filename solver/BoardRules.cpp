/*
 * Builds and applies single-tile slides, taking the blank's current cell as the test of what is
 * legal.
 */
#include "BoardRules.h"

namespace corvella {

std::optional<Move> BoardRules::SlideFrom(const Board& board, int from) {
    const int blank = board.BlankIndex();
    if (blank < 0 || !Board::AreNeighbours(from, blank)) {
        return std::nullopt;
    }
    return Move{board.At(from), from, blank};
}

bool BoardRules::Apply(Board& board, const Move& move) {
    // The recorded tile and blank must both match the board, so a stale move is refused before
    // anything changes.
    if (!Board::AreNeighbours(move.from, move.to) || move.tile <= 0 || move.tile >= Board::kCells ||
        board.At(move.from) != move.tile || board.BlankIndex() != move.to) {
        return false;
    }
    return board.SlideTiles(move.from);
}

}  // namespace corvella
