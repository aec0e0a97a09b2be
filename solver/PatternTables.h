#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "PatternPartition.h"

namespace corvella {

// The shared, read-only pattern tables the search looks up, in the bytes PatternTableLayout
// describes. The build generates them and links them into the program as read-only data, so the
// solver needs no start-up work and no file on disk; a build without them makes them in memory on
// first use instead (several seconds).
class PatternTables {
  public:
    // The process-wide tables. The first call, from any thread, makes them ready exactly once;
    // concurrent callers wait for it. Afterwards they are immutable and shared.
    static const PatternTables& Instance();

    // The table of group `group` (PatternPartition order), indexed by PatternIndex::Rank.
    const std::uint8_t* Table(int group) const { return tables_[static_cast<std::size_t>(group)]; }

    // Gives the pages of tables linked into the program back to the system: they stay in the
    // system's file cache and are mapped again from the executable when next looked up, so a
    // process that is not searching holds none of them. Safe while another thread looks them up
    // (the pages come back unchanged). Tables made in memory are kept as they are.
    void ReleasePages() const;

  private:
    PatternTables();

    std::array<const std::uint8_t*, PatternPartition::kPatterns> tables_{};
    // The tables made at run time when none were linked in; empty otherwise.
    std::vector<std::uint8_t> built_;
};

}  // namespace corvella
