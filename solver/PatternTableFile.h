#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "PatternPartition.h"

namespace corvella::solver {

// The byte layout of the pattern tables as the generator writes them and the solver reads them
// back: a 64-byte header (a tag, then the tiles of every group of PatternPartition) followed by
// each group's table, in group order, each starting on a 64-byte boundary.
class PatternTableFile {
  public:
    using Tables = std::array<std::span<const std::uint8_t>, PatternPartition::kPatterns>;

    // The file holding `tables`, one per group in PatternPartition order, each of its full size.
    static std::vector<std::uint8_t> Write(const Tables& tables);
    // The tables inside `bytes`; nullopt when the bytes are short, damaged or for other groups.
    static std::optional<Tables> Read(std::span<const std::uint8_t> bytes);
};

}  // namespace corvella::solver
