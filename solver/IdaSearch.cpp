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

IdaSearch::IdaSearch(const PatternTables& tables, std::stop_token stop) : stop_(std::move(stop)) {
    for (int group = 0; group < kGroups; ++group) {
        tables_[static_cast<std::size_t>(group)] = tables.Table(group);
    }
}

int IdaSearch::Lookup(int group, const std::uint8_t* cells) const {
    const auto g = static_cast<std::size_t>(group);
    return tables_[g][PatternIndex::Rank(cells, kPlaceValues[g])];
}

bool IdaSearch::Run(const Board& start) {
    tiles_ = start.InRowOrder();
    int blank = 0;
    for (int cell = 0; cell < 16; ++cell) {
        const int tile = tiles_[static_cast<std::size_t>(cell)];
        if (tile == 0) {
            blank = cell;
            continue;
        }
        const TileSlots& at = kSlots[static_cast<std::size_t>(tile)];
        normal_[at.group][at.slot] = static_cast<std::uint8_t>(cell);
        mirrored_[at.mirrorGroup][at.mirrorSlot] = kTranspose[static_cast<std::size_t>(cell)];
    }
    Estimate estimate;
    for (int group = 0; group < kGroups; ++group) {
        const auto g = static_cast<std::size_t>(group);
        estimate.normal[g] = static_cast<std::uint8_t>(Lookup(group, normal_[g].data()));
        estimate.mirrored[g] = static_cast<std::uint8_t>(Lookup(group, mirrored_[g].data()));
        estimate.normalSum += estimate.normal[g];
        estimate.mirroredSum += estimate.mirrored[g];
    }
    length_ = 0;
    stopped_ = false;
    if (estimate.normalSum == 0) {
        return true;
    }
    bound_ = std::max(estimate.normalSum, estimate.mirroredSum);
    while (!stop_.stop_requested()) {
        nextBound_ = std::numeric_limits<int>::max();
        if (Expand(blank, -1, 0, estimate)) {
            return true;
        }
        // No solvable board needs kMaxDepth moves; the guard only keeps path_ in bounds.
        if (stopped_ || nextBound_ >= kMaxDepth) {
            return false;
        }
        bound_ = nextBound_;
    }
    return false;
}

bool IdaSearch::Expand(int blank, int previous, int depth, const Estimate& estimate) {
    ++expanded_;
    if ((expanded_ & kPollMask) == 0 && stop_.stop_requested()) {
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
        const std::uint8_t tile = tiles_[static_cast<std::size_t>(from)];
        const TileSlots& at = kSlots[tile];
        std::uint8_t& normalCell = normal_[at.group][at.slot];
        normalCell = static_cast<std::uint8_t>(blank);
        const int normalValue = Lookup(at.group, normal_[at.group].data());
        const int normalSum = estimate.normalSum - estimate.normal[at.group] + normalValue;
        if (childDepth + normalSum > bound_) {
            nextBound_ = std::min(nextBound_, childDepth + normalSum);
            normalCell = static_cast<std::uint8_t>(from);
            continue;
        }
        std::uint8_t& mirroredCell = mirrored_[at.mirrorGroup][at.mirrorSlot];
        mirroredCell = kTranspose[static_cast<std::size_t>(blank)];
        const int mirroredValue = Lookup(at.mirrorGroup, mirrored_[at.mirrorGroup].data());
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
            tiles_[static_cast<std::size_t>(blank)] = tile;
            tiles_[static_cast<std::size_t>(from)] = 0;
            if (Expand(from, blank, childDepth, child)) {
                return true;
            }
            tiles_[static_cast<std::size_t>(from)] = tile;
            tiles_[static_cast<std::size_t>(blank)] = 0;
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
