#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Direction.h"

namespace corvella {

// The 4 x 4 board as numbers: sixteen cells in row order (cell = row * 4 + column, row 0 at the
// top, column 0 at the left), each holding its tile, 1 to 15, or 0 for the blank. The game, the
// shuffle and the solver all hold boards of this type and change them only by SlideTiles. Which
// cells are neighbours is decided here alone (Neighbour); everything else asks it.
class Board {
  public:
    static constexpr int kSide = 4;
    static constexpr int kCells = 16;
    using Tiles = std::array<std::uint8_t, kCells>;

    // The solved board: tile i + 1 on cell i, the blank on cell 15.
    Board();
    // Any sixteen values, as read from outside; IsValid tells whether they are the tiles 0 to 15
    // once each. The blank is the first cell holding 0.
    explicit Board(const Tiles& tiles);

    // The tile on `cell` (0 to 15); 0 for the blank.
    int At(int cell) const { return tiles_[static_cast<std::size_t>(cell)]; }
    const Tiles& InRowOrder() const { return tiles_; }
    // The blank's cell, or -1 for a board read from outside that holds no 0.
    int BlankIndex() const { return blank_; }
    bool IsSolved() const;
    // True when the cells hold each of 0 to 15 exactly once.
    bool IsValid() const;
    // True when the board is valid and slides can bring it to the solved board: the parity of
    // its permutation (the blank counted as 16) equals the parity of the blank's row plus column
    // distance from its home cell.
    bool IsSolvable() const;

    // Every tile from the blank's neighbour up to and including the one on `target` moves one
    // cell toward the blank, and the blank ends on `target`: the slide a press on that tile makes.
    // Refused (false, nothing changes) when `target` is off the board, is the blank itself, or
    // shares neither a row nor a column with the blank.
    bool SlideTiles(int target);

    // The cell next to `cell` in `direction`, or -1 past the board's edge (or for a cell off the
    // board). Usable at compile time, so the solver's tables are built from it.
    static constexpr int Neighbour(int cell, Direction direction);
    // True when both cells are on the board and share a side.
    static bool AreNeighbours(int cellA, int cellB);
    // The way from cell `from` toward cell `to` when the two share a row or a column and differ;
    // nothing otherwise (also for cells off the board).
    static std::optional<Direction> DirectionBetween(int from, int to);

    bool operator==(const Board&) const = default;

  private:
    static constexpr bool OnBoard(int cell) { return cell >= 0 && cell < kCells; }
    // The cell index difference of one step in `direction`.
    static constexpr int Step(Direction direction);

    Tiles tiles_{};
    int blank_ = -1;
};

constexpr int Board::Step(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return -1;
        case Direction::Right:
            return 1;
        case Direction::Up:
            return -kSide;
        case Direction::Down:
            break;
    }
    return kSide;
}

constexpr int Board::Neighbour(int cell, Direction direction) {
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

}  // namespace corvella
