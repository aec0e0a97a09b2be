#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "PatternPartition.h"
#include "PatternTableFile.h"

namespace corvella::solver {

// The shared, read-only pattern tables the search looks up: normally the ones linked into the
// program; built in memory on first use when the build has none (several seconds).
class PatternTables {
  public:
    // The process-wide tables. The first call, from any thread, makes them ready exactly once;
    // concurrent callers wait for it. Afterwards they are immutable and shared.
    static const PatternTables& Instance();

    // The table of group `group` (PatternPartition order), indexed by PatternIndex::Rank.
    const std::uint8_t* Table(int group) const { return tables_[static_cast<std::size_t>(group)]; }
    // True when the tables came linked into the program rather than built at run time.
    bool Embedded() const { return built_.empty(); }

  private:
    PatternTables();

    std::array<const std::uint8_t*, PatternPartition::kPatterns> tables_{};
    std::vector<std::uint8_t> built_;
};

}  // namespace corvella::solver
