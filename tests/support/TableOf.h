#pragma once

#include <initializer_list>

#include "ScoreTable.h"

namespace corvella::testing {

// A table holding `entries` as entries 1 to 6: the three for moves, then the three for time.
inline ScoreTable TableOf(std::initializer_list<HSEntry> entries) {
    ScoreTable table;
    int index = 1;
    for (const HSEntry& entry : entries) {
        table.Entry(index++) = entry;
    }
    return table;
}

// Moves 40, 60, 80 (names A, B, C) and times 30, 40, 50 seconds (names D, E, F).
inline ScoreTable Ladder() {
    return TableOf({{40, 100, "A"},
                    {60, 110, "B"},
                    {80, 120, "C"},
                    {90, 30, "D"},
                    {95, 40, "E"},
                    {99, 50, "F"}});
}

}  // namespace corvella::testing
