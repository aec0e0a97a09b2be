#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stop_token>
#include <vector>

#include "Board.h"
#include "PatternPartition.h"
#include "PatternTables.h"

namespace corvella {

// One thread's iterative-deepening A* over the puzzle, estimating with the additive pattern
// tables looked up for the board and for its mirror image about the main diagonal, whichever is
// larger. A move changes one tile, so each child costs one table lookup, plus a second for the
// mirror only when the first does not prune it. Never undoes the previous move; allocates nothing
// while searching, except the nodes Collect() is asked to keep. Searches of several threads each
// have their own, on cache lines of their own: the state changes at every node.
class alignas(64) IdaSearch {
  public:
    // The longest optimal solution of any 4 x 4 board is 80 moves; the path has room to spare.
    static constexpr int kMaxDepth = 96;

    // A search from `start`, a valid, solvable board. `stop` is polled every few thousand
    // expanded nodes (well under a millisecond).
    IdaSearch(const PatternTables& tables, const Board& start, std::stop_token stop);

    // The estimate of the start: the bound of the first iteration; 0 only at the goal.
    int StartEstimate() const;

    // One depth-first iteration from the start with cost bound `bound`. True when it reached the
    // goal (see Length() and SlidFrom()); otherwise NextBound() is the least cost over it, and
    // Stopped() tells whether `stop` ended it early.
    bool Iterate(int bound);
    // Nodes kept by Collect(), in the order a whole iteration reaches them.
    struct Frontier {
        int depth = 0;
        // The blank's cells along the way to each node, `depth` bytes a node.
        std::vector<std::uint8_t> ways;
        // Per node, the sum of its two estimates (the board's and the mirror's): the smaller,
        // the nearer the goal it looks.
        std::vector<std::uint8_t> estimates;

        std::size_t Size() const { return estimates.size(); }
        std::span<const std::uint8_t> Way(std::size_t node) const {
            return std::span(ways).subspan(node * static_cast<std::size_t>(depth),
                                           static_cast<std::size_t>(depth));
        }
    };
    // As Iterate(), but nodes `depth` moves deep (0 < depth < kMaxDepth) are not searched: they
    // are kept in `frontier` instead, which is emptied first.
    bool Collect(int bound, int depth, Frontier& frontier);
    // As Iterate(), below the node the blank reaches along `way`. It also stops once `firstFound`
    // holds a smaller number than `item`, the node's turn among those collected.
    bool IterateBelow(int bound, std::span<const std::uint8_t> way,
                      const std::atomic<std::size_t>& firstFound, std::size_t item);

    int NextBound() const { return nextBound_; }
    bool Stopped() const { return stopped_; }
    // Moves in the solution found.
    int Length() const { return length_; }
    // The cell the `step`-th tile of the solution slides from, 0 <= step < Length().
    int SlidFrom(int step) const { return path_[static_cast<std::size_t>(step)]; }
    // Nodes whose successors were generated, over all iterations so far.
    std::uint64_t Expanded() const { return expanded_; }

  private:
    static constexpr int kGroups = PatternPartition::kPatterns;
    static constexpr std::size_t kSlotCount = PatternPartition::kMaxTiles;

    // The table values of every group for the board and its mirror, and their sums.
    struct Estimate {
        std::array<std::uint8_t, kGroups> normal{};
        std::array<std::uint8_t, kGroups> mirrored{};
        int normalSum = 0;
        int mirroredSum = 0;
    };
    // The board as the search moves it, and its estimate.
    struct Position {
        // The tiles: a move and its undo are two stores here, kept apart from Board's checked
        // slide because the search makes hundreds of millions of them.
        Board::Tiles tiles{};
        // Per group, the cells of its tiles on the board and on the mirrored board; slots past a
        // smaller group stay 0, as PatternIndex::Rank wants.
        std::array<std::array<std::uint8_t, kSlotCount>, kGroups> normal{};
        std::array<std::array<std::uint8_t, kSlotCount>, kGroups> mirrored{};
        Estimate estimate;
        int blank = 0;
    };

    // Starts an iteration with bound `bound` from the start position.
    void Begin(int bound);
    // Looks every group of `at_` up afresh.
    void Evaluate();
    // Moves the tile on `from` into the blank of `at_` and looks up the two groups it changes.
    void Slide(int from);
    // Depth-first search below the node with the blank on `blank`, reached at `depth` moves by
    // a blank coming from `previous` (-1 at the root). True once the goal is reached.
    bool Expand(int blank, int previous, int depth, const Estimate& estimate);
    // Keeps the way to a node `splitDepth_` moves deep and its estimate, for Collect().
    void Keep(int depth, const Estimate& estimate);
    // Whether to give up: `stop`, or a node of a smaller number solved by another thread.
    bool ShouldStop() const;
    // The table value of group `group` with its tiles on `cells` (unused slots hold 0).
    int Lookup(int group, const std::uint8_t* cells) const;

    std::array<const std::uint8_t*, kGroups> tables_{};
    std::stop_token stop_;
    Position start_;
    Position at_;
    std::array<std::uint8_t, kMaxDepth> path_{};
    int bound_ = 0;
    int nextBound_ = 0;
    int length_ = 0;
    bool stopped_ = false;
    std::uint64_t expanded_ = 0;
    // While collecting: the depth at which nodes are kept, and where. -1 and null otherwise.
    int splitDepth_ = -1;
    Frontier* kept_ = nullptr;
    // While searching below a collected node: the first node solved so far, and this one's number.
    const std::atomic<std::size_t>* firstFound_ = nullptr;
    std::size_t item_ = 0;
};

}  // namespace corvella
