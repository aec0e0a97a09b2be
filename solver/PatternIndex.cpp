#include "PatternIndex.h"

namespace corvella::solver {

std::uint32_t PatternIndex::Rank(std::span<const std::uint8_t> cells) {
    std::uint32_t index = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        std::uint32_t digit = cells[i];
        for (std::size_t j = 0; j < i; ++j) {
            digit -= cells[j] < cells[i] ? 1u : 0u;
        }
        index = index * static_cast<std::uint32_t>(16 - i) + digit;
    }
    return index;
}

}  // namespace corvella::solver
