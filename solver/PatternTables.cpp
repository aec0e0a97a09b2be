#include "PatternTables.h"

#include <stdexcept>

#include "EmbeddedTables.h"
#include "PatternDatabaseBuilder.h"

namespace corvella::solver {

const PatternTables& PatternTables::Instance() {
    // A function-local static: its initialisation is thread-safe and runs once.
    static const PatternTables tables;
    return tables;
}

PatternTables::PatternTables() {
    std::optional<PatternTableFile::Tables> found;
    if (!EmbeddedTables::Bytes().empty()) {
        found = PatternTableFile::Read(EmbeddedTables::Bytes());
        if (!found) {
            throw std::logic_error("the linked-in pattern tables do not match this solver");
        }
    } else {
        std::array<std::vector<std::uint8_t>, PatternPartition::kPatterns> tables;
        PatternTableFile::Tables views;
        for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
            const auto& tiles = PatternPartition::kTiles[group];
            const auto size = static_cast<std::size_t>(PatternPartition::kSizes[group]);
            tables[group] = PatternDatabaseBuilder::Build({tiles.data(), size});
            views[group] = tables[group];
        }
        built_ = PatternTableFile::Write(views);
        found = PatternTableFile::Read(built_);
    }
    for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
        tables_[group] = (*found)[group].data();
    }
}

}  // namespace corvella::solver
