#pragma once

#include <array>
#include <cstdint>
#include <stop_token>

#include "BoardRules.h"
#include "PatternPartition.h"
#include "PatternTables.h"

namespace corvella {

// Iterative-deepening A* over the puzzle, estimating with the additive pattern tables looked up
// for the board and for its mirror image about the main diagonal, whichever is larger. A move
// changes one tile, so each child costs one table lookup, plus a second for the mirror only when
// the first does not prune it. Never undoes the previous move; allocates nothing while searching.
class IdaSearch {
  public:
    // The longest optimal solution of any 4 x 4 board is 80 moves; the path has room to spare.
    static constexpr int kMaxDepth = 96;

    // `stop` is polled every few thousand expanded nodes (well under a millisecond).
    IdaSearch(const PatternTables& tables, std::stop_token stop);

    // Searches from a valid, solvable board. True when a shortest solution was found (see
    // Length() and SlidFrom()); false when `stop` was requested first.
    bool Run(const Board& start);

    // Moves in the solution found by Run().
    int Length() const { return length_; }
    // The cell the `step`-th tile of the solution slides from, 0 <= step < Length().
    int SlidFrom(int step) const { return path_[static_cast<std::size_t>(step)]; }
    // Nodes whose successors were generated, over all iterations so far.
    std::uint64_t Expanded() const { return expanded_; }

  private:
    static constexpr int kGroups = PatternPartition::kPatterns;

    // The table values of every group for the board and its mirror, and their sums.
    struct Estimate {
        std::array<std::uint8_t, kGroups> normal{};
        std::array<std::uint8_t, kGroups> mirrored{};
        int normalSum = 0;
        int mirroredSum = 0;
    };

    // Depth-first search below the node with the blank on `blank`, reached at `depth` moves by
    // a blank coming from `previous` (-1 at the root). True once the goal is reached.
    bool Expand(int blank, int previous, int depth, const Estimate& estimate);
    // The table value of group `group` with its tiles on `cells` (unused slots hold 0).
    int Lookup(int group, const std::uint8_t* cells) const;

    std::array<const std::uint8_t*, kGroups> tables_{};
    std::stop_token stop_;
    // The tiles as the search moves them: a move and its undo are two stores here, kept apart
    // from Board's checked slide because the search makes hundreds of millions of them.
    Board::Tiles tiles_{};
    // Per group, the cells of its tiles on the board and on the mirrored board; slots past a
    // smaller group stay 0, as PatternIndex::Rank wants.
    std::array<std::array<std::uint8_t, PatternPartition::kMaxTiles>, kGroups> normal_{};
    std::array<std::array<std::uint8_t, PatternPartition::kMaxTiles>, kGroups> mirrored_{};
    std::array<std::uint8_t, kMaxDepth> path_{};
    int bound_ = 0;
    int nextBound_ = 0;
    int length_ = 0;
    bool stopped_ = false;
    std::uint64_t expanded_ = 0;
};

}  // namespace corvella
