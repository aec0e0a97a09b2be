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
        built_ = PatternDatabaseBuilder::BuildTableFile();
        found = PatternTableFile::Read(built_);
    }
    for (std::size_t group = 0; group < PatternPartition::kPatterns; ++group) {
        tables_[group] = (*found)[group].data();
    }
}

}  // namespace corvella::solver
