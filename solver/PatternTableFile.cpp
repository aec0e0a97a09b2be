#include "PatternTableFile.h"

#include <algorithm>
#include <stdexcept>

namespace corvella::solver {
namespace {

constexpr std::size_t kAlignment = 64;
constexpr std::array<std::uint8_t, 8> kTag = {'C', 'V', 'P', 'D', 'B', 0, 0, 1};

std::size_t AlignUp(std::size_t offset) {
    return (offset + kAlignment - 1) / kAlignment * kAlignment;
}

// The header: the tag, then the group tiles, zero-padded to the alignment.
std::array<std::uint8_t, kAlignment> Header() {
    std::array<std::uint8_t, kAlignment> header{};
    std::copy(kTag.begin(), kTag.end(), header.begin());
    auto out = header.begin() + kTag.size();
    for (const auto& group : PatternPartition::kTiles) {
        out = std::copy(group.begin(), group.end(), out);
    }
    return header;
}

// Where each group's table starts, and the end of the file.
std::array<std::size_t, PatternPartition::kPatterns + 1> Offsets() {
    std::array<std::size_t, PatternPartition::kPatterns + 1> offsets{};
    std::size_t offset = kAlignment;
    for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
        offsets[group] = offset;
        offset = AlignUp(offset + PatternPartition::TableSize(PatternPartition::kSizes[group]));
    }
    offsets.back() = offset;
    return offsets;
}

}  // namespace

std::vector<std::uint8_t> PatternTableFile::Write(const Tables& tables) {
    const auto offsets = Offsets();
    std::vector<std::uint8_t> bytes(offsets.back(), 0);
    const auto header = Header();
    std::copy(header.begin(), header.end(), bytes.begin());
    for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
        const auto size = PatternPartition::TableSize(PatternPartition::kSizes[group]);
        if (tables[group].size() != size) {
            throw std::invalid_argument("pattern table of the wrong size");
        }
        std::copy(tables[group].begin(), tables[group].end(),
                  bytes.begin() + static_cast<std::ptrdiff_t>(offsets[group]));
    }
    return bytes;
}

std::optional<PatternTableFile::Tables> PatternTableFile::Read(
    std::span<const std::uint8_t> bytes) {
    const auto offsets = Offsets();
    const auto header = Header();
    if (bytes.size() != offsets.back() ||
        !std::equal(header.begin(), header.end(), bytes.begin())) {
        return std::nullopt;
    }
    Tables tables;
    for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
        tables[group] = bytes.subspan(offsets[group],
                                      PatternPartition::TableSize(PatternPartition::kSizes[group]));
    }
    return tables;
}

}  // namespace corvella::solver
