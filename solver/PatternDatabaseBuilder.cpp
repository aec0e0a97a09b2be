#include "PatternDatabaseBuilder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "Board.h"
#include "PatternIndex.h"
#include "PatternPartition.h"
#include "PatternTableLayout.h"

namespace corvella {
namespace {

constexpr std::uint8_t kUnreached = 0xFF;
constexpr std::uint32_t kAllCells = 0xFFFF;
constexpr std::uint32_t kLeftColumn = 0x1111;
constexpr std::uint32_t kRightColumn = 0x8888;

// The cells next to each cell, as the board defines them (Board::Neighbour), as bit masks made at
// compile time, so that the build's inner loop meets the blank's region with one AND.
constexpr std::array<std::uint32_t, Board::kCells> kNeighbours = [] {
    std::array<std::uint32_t, Board::kCells> masks{};
    for (int cell = 0; cell < Board::kCells; ++cell) {
        for (const Direction way :
             {Direction::Up, Direction::Left, Direction::Right, Direction::Down}) {
            const int next = Board::Neighbour(cell, way);
            masks[static_cast<std::size_t>(cell)] |= next >= 0 ? 1u << next : 0u;
        }
    }
    return masks;
}();

// The cells of `cells` and all their neighbours: kNeighbours for all cells at once, as whole-board
// shifts with the side columns masked so that no step wraps into the next row. The build grows a
// region for every placement it reaches, too often for a loop over the cells; the check below
// holds the shifts to the board's neighbours.
constexpr std::uint32_t Spread(std::uint32_t cells) {
    const std::uint32_t spread = cells | (cells << 4) | (cells >> 4) |
                                 ((cells << 1) & ~kLeftColumn) | ((cells >> 1) & ~kRightColumn);
    return spread & kAllCells;
}

static_assert([] {
    for (int cell = 0; cell < Board::kCells; ++cell) {
        const std::uint32_t one = 1u << cell;
        if (Spread(one) != (one | kNeighbours[static_cast<std::size_t>(cell)])) {
            return false;
        }
    }
    return true;
}());

// Every cell the blank can reach from `start` through the cells of `free` (which holds `start`).
std::uint32_t BlankRegion(std::uint32_t start, std::uint32_t free) {
    std::uint32_t region = 1u << start;
    for (;;) {
        const std::uint32_t grown = Spread(region) & free;
        if (grown == region) {
            return region;
        }
        region = grown;
    }
}

// A frontier entry: the group's cells four bits each, then the cell the blank stands on.
std::uint32_t Pack(const std::uint8_t* cells, int count, std::uint32_t blank) {
    std::uint32_t packed = blank;
    for (int i = count - 1; i >= 0; --i) {
        packed = (packed << 4) | cells[i];
    }
    return packed;
}

std::uint32_t Unpack(std::uint32_t packed, std::uint8_t* cells, int count) {
    for (int i = 0; i < count; ++i) {
        cells[i] = static_cast<std::uint8_t>(packed & 15u);
        packed >>= 4;
    }
    return packed;
}

}  // namespace

std::vector<std::uint8_t> PatternDatabaseBuilder::Build(std::span<const std::uint8_t> tiles) {
    const auto count = static_cast<int>(tiles.size());
    if (count < 1 || count > PatternPartition::kMaxTiles) {
        throw std::invalid_argument("pattern group must hold 1 to 6 tiles");
    }
    const std::span<std::uint8_t>::size_type size = tiles.size();
    std::vector<std::uint8_t> distance(PatternPartition::TableSize(count), kUnreached);
    // Per placement, the blank cells already reached; a blank region is a state, not a cell.
    std::vector<std::uint16_t> covered(distance.size(), 0);
    std::vector<std::uint32_t> frontier;
    std::vector<std::uint32_t> next;

    std::array<std::uint8_t, PatternPartition::kMaxTiles> cells{};
    std::uint32_t occupied = 0;
    for (std::size_t i = 0; i < size; ++i) {
        cells[i] = static_cast<std::uint8_t>(tiles[i] - 1);
        occupied |= 1u << cells[i];
    }
    const std::uint32_t goal = PatternIndex::Rank({cells.data(), size});
    distance[goal] = 0;
    covered[goal] = static_cast<std::uint16_t>(BlankRegion(15, ~occupied));
    frontier.push_back(Pack(cells.data(), count, 15));

    for (std::uint8_t level = 1; !frontier.empty(); ++level) {
        next.clear();
        for (const std::uint32_t packed : frontier) {
            const std::uint32_t blank = Unpack(packed, cells.data(), count);
            occupied = 0;
            for (std::size_t i = 0; i < size; ++i) {
                occupied |= 1u << cells[i];
            }
            const std::uint32_t free = ~occupied & kAllCells;
            const std::uint32_t region = BlankRegion(blank, free);
            for (std::size_t i = 0; i < size; ++i) {
                const std::uint8_t from = cells[i];
                for (std::uint32_t targets = kNeighbours[from] & region; targets != 0;
                     targets &= targets - 1) {
                    cells[i] = static_cast<std::uint8_t>(std::countr_zero(targets));
                    const std::uint32_t index = PatternIndex::Rank({cells.data(), size});
                    if ((covered[index] & (1u << from)) == 0) {
                        const std::uint32_t after = (free | (1u << from)) & ~(1u << cells[i]);
                        covered[index] |= static_cast<std::uint16_t>(BlankRegion(from, after));
                        if (distance[index] == kUnreached) {
                            distance[index] = level;
                        }
                        next.push_back(Pack(cells.data(), count, from));
                    }
                }
                cells[i] = from;
            }
        }
        frontier.swap(next);
    }
    if (std::find(distance.begin(), distance.end(), kUnreached) != distance.end()) {
        throw std::logic_error("pattern table left placements unreached");
    }
    return distance;
}

std::vector<std::uint8_t> PatternDatabaseBuilder::BuildTableFile() {
    constexpr auto kOffsets = PatternTableLayout::Offsets();
    constexpr auto kHeader = PatternTableLayout::Header();
    std::vector<std::uint8_t> bytes(kOffsets.back(), 0);
    std::copy(kHeader.begin(), kHeader.end(), bytes.begin());
    for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
        const auto& tiles = PatternPartition::kTiles[group];
        const auto size = static_cast<std::size_t>(PatternPartition::kSizes[group]);
        const std::vector<std::uint8_t> table = Build({tiles.data(), size});
        std::copy(table.begin(), table.end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(kOffsets[group]));
    }
    return bytes;
}

}  // namespace corvella
