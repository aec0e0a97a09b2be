#pragma once

#include <array>

#include "HSEntry.h"

namespace corvella {

// The six high scores: entries 1 to 3 are the best games by moves (1 is first place), entries 4
// to 6 the best by time (4 is first place). A plain value, copied in and out of every operation.
class ScoreTable {
  public:
    static constexpr int kEntries = 6;

    // The table of a fresh installation: 250 moves, 600 seconds and "Not me" in every place.
    static ScoreTable Default();

    // Entry `index`, counted from 1 to 6; throws std::out_of_range outside that.
    HSEntry& Entry(int index);
    const HSEntry& Entry(int index) const;

    bool operator==(const ScoreTable&) const = default;

  private:
    std::array<HSEntry, kEntries> entries_{};
};

}  // namespace corvella
