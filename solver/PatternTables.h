#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "PatternPartition.h"

namespace corvella {

// The shared, read-only pattern tables the search looks up, and the byte layout they are kept in.
// The build generates them in that layout and links them into the program as read-only data, so
// the solver needs no start-up work and no file on disk; a build without them makes them in
// memory on first use instead (several seconds).
//
// Layout: a 64-byte header (a tag, then the tiles of every group of PatternPartition), followed
// by each group's table in group order, each starting on a 64-byte boundary.
class PatternTables {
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

    // The process-wide tables. The first call, from any thread, makes them ready exactly once;
    // concurrent callers wait for it. Afterwards they are immutable and shared.
    static const PatternTables& Instance();

    // The table of group `group` (PatternPartition order), indexed by PatternIndex::Rank.
    const std::uint8_t* Table(int group) const { return tables_[static_cast<std::size_t>(group)]; }

  private:
    PatternTables();

    std::array<const std::uint8_t*, PatternPartition::kPatterns> tables_{};
    // The tables made at run time when none were linked in; empty otherwise.
    std::vector<std::uint8_t> built_;
};

}  // namespace corvella
