#pragma once

#include <cstdint>
#include <span>

namespace corvella::solver {

// Dense numbering of a group's placement: K distinct cells, in the group's tile order, map to
// 0 .. 16!/(16-K)! - 1 (a mixed-radix number whose i-th digit counts the free cells below the
// i-th tile's cell). The inner loop of the search calls the fixed-size form.
class PatternIndex {
  public:
    // Index of the K distinct cells `cells[0..K-1]`, each 0..15.
    template <int K>
    static std::uint32_t Rank(const std::uint8_t* cells) {
        std::uint32_t index = 0;
        for (int i = 0; i < K; ++i) {
            std::uint32_t digit = cells[i];
            for (int j = 0; j < i; ++j) {
                digit -= cells[j] < cells[i] ? 1u : 0u;
            }
            index = index * static_cast<std::uint32_t>(16 - i) + digit;
        }
        return index;
    }

    // Same for any number of cells (1..16), for code outside the inner loop.
    static std::uint32_t Rank(std::span<const std::uint8_t> cells);
};

}  // namespace corvella::solver
