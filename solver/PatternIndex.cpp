#include "PatternIndex.h"

#include <algorithm>

namespace corvella {

std::uint32_t PatternIndex::Rank(std::span<const std::uint8_t> cells) {
    std::array<std::uint8_t, kSlots> padded{};
    std::copy(cells.begin(), cells.end(), padded.begin());
    return Rank(padded.data(), ForTiles(static_cast<int>(cells.size())));
}

}  // namespace corvella
