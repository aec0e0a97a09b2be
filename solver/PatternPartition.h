#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace corvella {

// How the fifteen tiles are split into disjoint groups for the additive pattern tables, and the
// reflection about the main diagonal that lets every table be looked up twice per board. The
// goal puts tile t on cell t - 1 and the blank on cell 15; cells count in row order.
class PatternPartition {
  public:
    static constexpr int kPatterns = 3;
    static constexpr int kMaxTiles = 6;
    static constexpr std::array<int, kPatterns> kSizes = {6, 6, 3};
    // The tiles of each group, in the order their cells are ranked; unused slots hold 0. Of the
    // splits tried, this one (left block, right block, top row) needed the fewest nodes on
    // Korf's 100 boards: its mirror image splits the board differently, so the two lookups
    // disagree often and their maximum is strong.
    static constexpr std::array<std::array<std::uint8_t, kMaxTiles>, kPatterns> kTiles = {{
        {5, 6, 9, 10, 13, 14},
        {4, 7, 8, 11, 12, 15},
        {1, 2, 3, 0, 0, 0},
    }};

    // The cell mirrored about the main diagonal (row and column swapped).
    static constexpr int Transpose(int cell) { return (cell % 4) * 4 + cell / 4; }
    // The tile whose home is the mirror of `tile`'s home; an involution on 1..15.
    static constexpr int ReflectTile(int tile) { return Transpose(tile - 1) + 1; }
    // Entries in the table of a group of `tiles` tiles: 16 * 15 * ... * (17 - tiles).
    static constexpr std::size_t TableSize(int tiles) {
        std::size_t size = 1;
        for (int i = 0; i < tiles; ++i) {
            size *= static_cast<std::size_t>(16 - i);
        }
        return size;
    }
};

}  // namespace corvella
