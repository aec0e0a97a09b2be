#include "BoardRules.h"

#include <cstdlib>

namespace corvella::solver {

bool BoardRules::IsValid(const Board& board) {
    unsigned seen = 0;
    for (const std::uint8_t value : board.InRowOrder()) {
        if (value >= Board::kCells || (seen & (1u << value)) != 0) {
            return false;
        }
        seen |= 1u << value;
    }
    return true;
}

bool BoardRules::IsSolvable(const Board& board) {
    if (!IsValid(board)) {
        return false;
    }
    int inversions = 0;
    for (int i = 0; i < Board::kCells; ++i) {
        const int a = board.At(i) == 0 ? Board::kCells : board.At(i);
        for (int j = i + 1; j < Board::kCells; ++j) {
            const int b = board.At(j) == 0 ? Board::kCells : board.At(j);
            inversions += a > b ? 1 : 0;
        }
    }
    const int blank = board.BlankIndex();
    const int distance =
        (Board::kSide - 1 - blank / Board::kSide) + (Board::kSide - 1 - blank % Board::kSide);
    return inversions % 2 == distance % 2;
}

bool BoardRules::AreAdjacent(int cellA, int cellB) {
    if (cellA < 0 || cellA >= Board::kCells || cellB < 0 || cellB >= Board::kCells) {
        return false;
    }
    const int rows = std::abs(cellA / Board::kSide - cellB / Board::kSide);
    const int columns = std::abs(cellA % Board::kSide - cellB % Board::kSide);
    return rows + columns == 1;
}

std::optional<Move> BoardRules::SlideFrom(const Board& board, int from) {
    const int blank = board.BlankIndex();
    if (blank < 0 || !AreAdjacent(from, blank)) {
        return std::nullopt;
    }
    return Move{board.At(from), from, blank};
}

bool BoardRules::Apply(Board& board, const Move& move) {
    if (!AreAdjacent(move.from, move.to) || move.tile <= 0 || move.tile >= Board::kCells ||
        board.At(move.from) != move.tile || board.BlankIndex() != move.to) {
        return false;
    }
    return board.SlideTiles(move.from);
}

}  // namespace corvella::solver
