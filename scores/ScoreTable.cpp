#include "ScoreTable.h"

#include <stdexcept>
#include <string>

namespace corvella {

namespace {

// The array slot of a 1-based entry number.
std::size_t Slot(int index) {
    if (index < 1 || index > ScoreTable::kEntries) {
        throw std::out_of_range("score table entry " + std::to_string(index));
    }
    return static_cast<std::size_t>(index - 1);
}

}  // namespace

ScoreTable ScoreTable::Default() {
    ScoreTable table;
    for (HSEntry& entry : table.entries_) {
        entry = HSEntry{250, 600, "Not me"};
    }
    return table;
}

HSEntry& ScoreTable::Entry(int index) {
    return entries_[Slot(index)];
}

const HSEntry& ScoreTable::Entry(int index) const {
    return entries_[Slot(index)];
}

}  // namespace corvella
