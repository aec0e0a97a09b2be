#include "IdaSearch.h"

#include <algorithm>
#include <limits>

#include "PatternIndex.h"

namespace corvella {
namespace {

// Polling the stop token every 4096 expansions keeps its cost invisible and the reaction fast.
constexpr std::uint64_t kPollMask = 4096 - 1;

// The cells next to each cell, as the board defines them (Board::Neighbour), in a table made at
// compile time: the search reads it at every node, hundreds of millions of times. The order is
// fixed (up, left, right, down) so that every run makes the same choices and finds the same
// solution.
struct Around {
    std::array<std::uint8_t, 4> cells{};
    int count = 0;
};

constexpr std::array<Around, Board::kCells> kAround = [] {
    std::array<Around, Board::kCells> around{};
    for (int cell = 0; cell < Board::kCells; ++cell) {
        auto& entry = around[static_cast<std::size_t>(cell)];
        for (const Direction way :
             {Direction::Up, Direction::Left, Direction::Right, Direction::Down}) {
            const int next = Board::Neighbour(cell, way);
            if (next >= 0) {
                entry.cells[static_cast<std::size_t>(entry.count++)] =
                    static_cast<std::uint8_t>(next);
            }
        }
    }
    return around;
}();

// Where a tile's cell is kept: its group and slot on the board, and the group and slot of its
// mirror tile on the mirrored board.
struct TileSlots {
    std::uint8_t group = 0;
    std::uint8_t slot = 0;
    std::uint8_t mirrorGroup = 0;
    std::uint8_t mirrorSlot = 0;
};

constexpr std::array<TileSlots, 16> kSlots = [] {
    std::array<TileSlots, 16> slots{};
    std::array<std::uint8_t, 16> group{};
    std::array<std::uint8_t, 16> slot{};
    for (std::size_t g = 0; g < PatternPartition::kPatterns; ++g) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(PatternPartition::kSizes[g]); ++i) {
            group[PatternPartition::kTiles[g][i]] = static_cast<std::uint8_t>(g);
            slot[PatternPartition::kTiles[g][i]] = static_cast<std::uint8_t>(i);
        }
    }
    for (int tile = 1; tile < 16; ++tile) {
        const auto t = static_cast<std::size_t>(tile);
        const auto mirror = static_cast<std::size_t>(PatternPartition::ReflectTile(tile));
        slots[t] = {group[t], slot[t], group[mirror], slot[mirror]};
    }
    return slots;
}();

constexpr std::array<std::uint8_t, 16> kTranspose = [] {
    std::array<std::uint8_t, 16> cells{};
    for (int cell = 0; cell < 16; ++cell) {
        cells[static_cast<std::size_t>(cell)] =
            static_cast<std::uint8_t>(PatternPartition::Transpose(cell));
    }
    return cells;
}();

static_assert(PatternPartition::kMaxTiles == PatternIndex::kSlots);

constexpr auto kPlaceValues = [] {
    std::array<PatternIndex::PlaceValues, PatternPartition::kPatterns> values{};
    for (std::size_t g = 0; g < PatternPartition::kPatterns; ++g) {
        values[g] = PatternIndex::ForTiles(PatternPartition::kSizes[g]);
    }
    return values;
}();

}  // namespace

IdaSearch::IdaSearch(const PatternTables& tables, const Board& start, std::stop_token stop)
    : stop_(std::move(stop)) {
    for (int group = 0; group < kGroups; ++group) {
        tables_[static_cast<std::size_t>(group)] = tables.Table(group);
    }
    start_.tiles = start.InRowOrder();
    for (int cell = 0; cell < 16; ++cell) {
        const int tile = start_.tiles[static_cast<std::size_t>(cell)];
        if (tile == 0) {
            start_.blank = cell;
            continue;
        }
        const TileSlots& at = kSlots[static_cast<std::size_t>(tile)];
        start_.normal[at.group][at.slot] = static_cast<std::uint8_t>(cell);
        start_.mirrored[at.mirrorGroup][at.mirrorSlot] = kTranspose[static_cast<std::size_t>(cell)];
    }
    at_ = start_;
    Evaluate();
    start_.estimate = at_.estimate;
}

int IdaSearch::StartEstimate() const {
    if (start_.estimate.normalSum == 0) {
        return 0;
    }
    return std::max(start_.estimate.normalSum, start_.estimate.mirroredSum);
}

int IdaSearch::Lookup(int group, const std::uint8_t* cells) const {
    const auto g = static_cast<std::size_t>(group);
    return tables_[g][PatternIndex::Rank(cells, kPlaceValues[g])];
}

void IdaSearch::Evaluate() {
    Estimate& estimate = at_.estimate;
    estimate = {};
    for (int group = 0; group < kGroups; ++group) {
        const auto g = static_cast<std::size_t>(group);
        estimate.normal[g] = static_cast<std::uint8_t>(Lookup(group, at_.normal[g].data()));
        estimate.mirrored[g] = static_cast<std::uint8_t>(Lookup(group, at_.mirrored[g].data()));
        estimate.normalSum += estimate.normal[g];
        estimate.mirroredSum += estimate.mirrored[g];
    }
}

void IdaSearch::Slide(int from) {
    const auto blank = static_cast<std::uint8_t>(at_.blank);
    const std::uint8_t tile = at_.tiles[static_cast<std::size_t>(from)];
    const TileSlots& at = kSlots[tile];
    at_.normal[at.group][at.slot] = blank;
    at_.mirrored[at.mirrorGroup][at.mirrorSlot] = kTranspose[blank];
    at_.tiles[blank] = tile;
    at_.tiles[static_cast<std::size_t>(from)] = 0;
    at_.blank = from;
    Estimate& estimate = at_.estimate;
    const int normal = Lookup(at.group, at_.normal[at.group].data());
    const int mirrored = Lookup(at.mirrorGroup, at_.mirrored[at.mirrorGroup].data());
    estimate.normalSum += normal - estimate.normal[at.group];
    estimate.mirroredSum += mirrored - estimate.mirrored[at.mirrorGroup];
    estimate.normal[at.group] = static_cast<std::uint8_t>(normal);
    estimate.mirrored[at.mirrorGroup] = static_cast<std::uint8_t>(mirrored);
}

void IdaSearch::Begin(int bound) {
    at_ = start_;
    bound_ = bound;
    nextBound_ = std::numeric_limits<int>::max();
    stopped_ = false;
}

bool IdaSearch::Iterate(int bound) {
    Begin(bound);
    return Expand(at_.blank, -1, 0, at_.estimate);
}

bool IdaSearch::Collect(int bound, int depth, Frontier& frontier) {
    Begin(bound);
    frontier.depth = depth;
    frontier.ways.clear();
    frontier.estimates.clear();
    splitDepth_ = depth;
    kept_ = &frontier;
    const bool found = Expand(at_.blank, -1, 0, at_.estimate);
    splitDepth_ = -1;
    kept_ = nullptr;
    return found;
}

bool IdaSearch::IterateBelow(int bound, std::span<const std::uint8_t> way,
                             const std::atomic<std::size_t>& firstFound, std::size_t item) {
    Begin(bound);
    firstFound_ = &firstFound;
    item_ = item;
    int previous = -1;
    for (std::size_t step = 0; step < way.size(); ++step) {
        path_[step] = way[step];
        previous = at_.blank;
        Slide(way[step]);
    }
    const bool found = Expand(at_.blank, previous, static_cast<int>(way.size()), at_.estimate);
    firstFound_ = nullptr;
    return found;
}

void IdaSearch::Keep(int depth, const Estimate& estimate) {
    kept_->ways.insert(kept_->ways.end(), path_.begin(), path_.begin() + depth);
    kept_->estimates.push_back(
        static_cast<std::uint8_t>(estimate.normalSum + estimate.mirroredSum));
}

bool IdaSearch::ShouldStop() const {
    return stop_.stop_requested() ||
           (firstFound_ != nullptr && firstFound_->load(std::memory_order_relaxed) < item_);
}

bool IdaSearch::Expand(int blank, int previous, int depth, const Estimate& estimate) {
    if (depth == splitDepth_) {
        Keep(depth, estimate);
        return false;
    }
    ++expanded_;
    if ((expanded_ & kPollMask) == 0 && ShouldStop()) {
        stopped_ = true;
        return false;
    }
    const int childDepth = depth + 1;
    const Around& around = kAround[static_cast<std::size_t>(blank)];
    for (int n = 0; n < around.count; ++n) {
        const int from = around.cells[static_cast<std::size_t>(n)];
        if (from == previous) {
            continue;
        }
        const std::uint8_t tile = at_.tiles[static_cast<std::size_t>(from)];
        const TileSlots& at = kSlots[tile];
        std::uint8_t& normalCell = at_.normal[at.group][at.slot];
        normalCell = static_cast<std::uint8_t>(blank);
        const int normalValue = Lookup(at.group, at_.normal[at.group].data());
        const int normalSum = estimate.normalSum - estimate.normal[at.group] + normalValue;
        if (childDepth + normalSum > bound_) {
            nextBound_ = std::min(nextBound_, childDepth + normalSum);
            normalCell = static_cast<std::uint8_t>(from);
            continue;
        }
        std::uint8_t& mirroredCell = at_.mirrored[at.mirrorGroup][at.mirrorSlot];
        mirroredCell = kTranspose[static_cast<std::size_t>(blank)];
        const int mirroredValue = Lookup(at.mirrorGroup, at_.mirrored[at.mirrorGroup].data());
        const int mirroredSum =
            estimate.mirroredSum - estimate.mirrored[at.mirrorGroup] + mirroredValue;
        const int cost = childDepth + std::max(normalSum, mirroredSum);
        if (cost <= bound_) {
            path_[static_cast<std::size_t>(depth)] = static_cast<std::uint8_t>(from);
            if (normalSum == 0) {
                length_ = childDepth;
                return true;
            }
            Estimate child = estimate;
            child.normal[at.group] = static_cast<std::uint8_t>(normalValue);
            child.normalSum = normalSum;
            child.mirrored[at.mirrorGroup] = static_cast<std::uint8_t>(mirroredValue);
            child.mirroredSum = mirroredSum;
            at_.tiles[static_cast<std::size_t>(blank)] = tile;
            at_.tiles[static_cast<std::size_t>(from)] = 0;
            if (Expand(from, blank, childDepth, child)) {
                return true;
            }
            at_.tiles[static_cast<std::size_t>(from)] = tile;
            at_.tiles[static_cast<std::size_t>(blank)] = 0;
        } else {
            nextBound_ = std::min(nextBound_, cost);
        }
        normalCell = static_cast<std::uint8_t>(from);
        mirroredCell = kTranspose[static_cast<std::size_t>(from)];
        if (stopped_) {
            return false;
        }
    }
    return false;
}

}  // namespace corvella
