#pragma once

#include <array>
#include <cstdint>

namespace corvella {

// A 4 x 4 matrix of tile values as the shuffle builds it, addressed (x, y) with x the column and
// y the row, both 1 to 4; (1, 1) is the top-left cell.
class Board {
  public:
    // The solved board: cell (x, y) holds (y - 1) * 4 + x, so (4, 4) holds 16.
    Board();

    std::uint8_t& At(int x, int y) { return cells_[Index(x, y)]; }
    std::uint8_t At(int x, int y) const { return cells_[Index(x, y)]; }

    // The home value of cell (x, y): the tile that belongs there when the puzzle is solved.
    static int Home(int x, int y) { return (y - 1) * 4 + x; }

    bool operator==(const Board&) const = default;

  private:
    static std::size_t Index(int x, int y) {
        return static_cast<std::size_t>((y - 1) * 4 + (x - 1));
    }

    std::array<std::uint8_t, 16> cells_{};
};

}  // namespace corvella
