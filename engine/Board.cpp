#include "Board.h"

namespace corvella {

namespace {

bool OnBoard(int cell) {
    return cell >= 0 && cell < Board::kCells;
}

// The cell index difference of one step in `direction`.
int Step(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return -1;
        case Direction::Right:
            return 1;
        case Direction::Up:
            return -Board::kSide;
        case Direction::Down:
            break;
    }
    return Board::kSide;
}

}  // namespace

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

int Board::Neighbour(int cell, Direction direction) {
    if (!OnBoard(cell)) {
        return -1;
    }
    const int row = cell / kSide;
    const int column = cell % kSide;
    const bool edge = (direction == Direction::Left && column == 0) ||
                      (direction == Direction::Right && column == kSide - 1) ||
                      (direction == Direction::Up && row == 0) ||
                      (direction == Direction::Down && row == kSide - 1);
    return edge ? -1 : cell + Step(direction);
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
