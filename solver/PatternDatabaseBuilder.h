#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace corvella {

// Computes one additive pattern table by breadth-first search backwards from the goal. Only
// moves of the group's own tiles cost; the other tiles are indistinct and move for free, so the
// tables of disjoint groups add up to a lower bound on the moves of the whole puzzle.
class PatternDatabaseBuilder {
  public:
    // For every placement of `tiles` (1..6 distinct tile numbers, ranked by PatternIndex): the
    // fewest moves of those tiles that bring them all home, with the blank free to start anywhere.
    static std::vector<std::uint8_t> Build(std::span<const std::uint8_t> tiles);
    // The tables of every group of PatternPartition, in PatternTableLayout.
    static std::vector<std::uint8_t> BuildTableFile();
};

}  // namespace corvella
