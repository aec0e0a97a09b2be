#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "PatternPartition.h"

namespace corvella {

// The byte layout the pattern tables are kept in, shared by the build's generator and the solver
// that reads them: a 64-byte header (a tag, then the tiles of every group of PatternPartition),
// followed by each group's table in group order, each starting on a 64-byte boundary.
class PatternTableLayout {
  public:
    static constexpr std::size_t kAlignment = 64;

    // The header the layout starts with: the tag, then the group tiles, zero-padded.
    static constexpr std::array<std::uint8_t, kAlignment> Header() {
        constexpr std::array<std::uint8_t, 8> kTag = {'C', 'V', 'P', 'D', 'B', 0, 0, 1};
        std::array<std::uint8_t, kAlignment> header{};
        auto out = std::copy(kTag.begin(), kTag.end(), header.begin());
        for (const auto& group : PatternPartition::kTiles) {
            out = std::copy(group.begin(), group.end(), out);
        }
        return header;
    }
    // Where each group's table starts in the layout, and last the size of the whole.
    static constexpr std::array<std::size_t, PatternPartition::kPatterns + 1> Offsets() {
        std::array<std::size_t, PatternPartition::kPatterns + 1> offsets{};
        std::size_t offset = kAlignment;
        for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
            offsets[group] = offset;
            offset += PatternPartition::TableSize(PatternPartition::kSizes[group]);
            offset = (offset + kAlignment - 1) / kAlignment * kAlignment;
        }
        offsets.back() = offset;
        return offsets;
    }
};

}  // namespace corvella
