#include "Board.h"

namespace corvella {

Board::Board() : blank_(kCells - 1) {
    for (int cell = 0; cell < kCells - 1; ++cell) {
        tiles_[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(cell + 1);
    }
}

Board::Board(const Tiles& tiles) : tiles_(tiles) {
    for (int cell = kCells - 1; cell >= 0; --cell) {
        if (At(cell) == 0) {
            blank_ = cell;
        }
    }
}

bool Board::IsSolved() const {
    return *this == Board();
}

bool Board::IsValid() const {
    unsigned seen = 0;
    for (const std::uint8_t value : tiles_) {
        if (value >= kCells || (seen & (1u << value)) != 0) {
            return false;
        }
        seen |= 1u << value;
    }
    return true;
}

bool Board::IsSolvable() const {
    if (!IsValid()) {
        return false;
    }
    int inversions = 0;
    for (int i = 0; i < kCells; ++i) {
        const int a = At(i) == 0 ? kCells : At(i);
        for (int j = i + 1; j < kCells; ++j) {
            const int b = At(j) == 0 ? kCells : At(j);
            inversions += a > b ? 1 : 0;
        }
    }
    const int distance = (kSide - 1 - blank_ / kSide) + (kSide - 1 - blank_ % kSide);
    return inversions % 2 == distance % 2;
}

bool Board::SlideTiles(int target) {
    const std::optional<Direction> toward = DirectionBetween(blank_, target);
    if (!toward) {
        return false;
    }
    const int step = Step(*toward);
    for (int cell = blank_; cell != target; cell += step) {
        tiles_[static_cast<std::size_t>(cell)] = tiles_[static_cast<std::size_t>(cell + step)];
    }
    tiles_[static_cast<std::size_t>(target)] = 0;
    blank_ = target;
    return true;
}

bool Board::AreNeighbours(int cellA, int cellB) {
    const std::optional<Direction> toward = DirectionBetween(cellA, cellB);
    return toward && Neighbour(cellA, *toward) == cellB;
}

std::optional<Direction> Board::DirectionBetween(int from, int to) {
    if (!OnBoard(from) || !OnBoard(to) || from == to) {
        return std::nullopt;
    }
    if (from / kSide == to / kSide) {
        return to > from ? Direction::Right : Direction::Left;
    }
    if (from % kSide == to % kSide) {
        return to > from ? Direction::Down : Direction::Up;
    }
    return std::nullopt;
}

}  // namespace corvella
