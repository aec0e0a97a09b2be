#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace corvella {

// Dense numbering of a group's placement: its K distinct cells, in the group's tile order, map to
// 0 .. 16!/(16-K)! - 1. The number is a sum of digits times place values; the i-th digit counts
// the cells below the i-th tile's cell that no earlier tile of the group holds.
class PatternIndex {
  public:
    static constexpr int kSlots = 6;
    using PlaceValues = std::array<std::uint32_t, kSlots>;

    // The place values for a group of `tiles` tiles (1..6); slots past the group weigh 0.
    static constexpr PlaceValues ForTiles(int tiles) {
        PlaceValues values{};
        std::uint32_t value = 1;
        for (int i = tiles - 1; i >= 0; --i) {
            values[static_cast<std::size_t>(i)] = value;
            value *= static_cast<std::uint32_t>(16 - i);
        }
        return values;
    }

    // Index of a group whose cells fill the first slots of `cells` (six slots); the slots past
    // the group must hold 0. Branch-free, as all groups share it in the search's inner loop.
    static std::uint32_t Rank(const std::uint8_t* cells, const PlaceValues& values) {
        std::uint32_t index = 0;
        for (int i = 0; i < kSlots; ++i) {
            std::uint32_t digit = cells[i];
            for (int j = 0; j < i; ++j) {
                digit -= cells[j] < cells[i] ? 1u : 0u;
            }
            index += digit * values[static_cast<std::size_t>(i)];
        }
        return index;
    }

    // Index of the 1..6 distinct cells `cells`, each 0..15.
    static std::uint32_t Rank(std::span<const std::uint8_t> cells);
};

}  // namespace corvella
