#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "HSEntry.h"
#include "Places.h"

namespace corvella {

// The most characters (code points) a name typed or pasted into the name box may have.
inline constexpr std::size_t kMaxNameCharacters = 18;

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

// A count as it must be stored in a signed 16-bit field: held at 32767 (and at -32768) instead of
// wrapping, so an outsize game can never outrank a real one.
std::int16_t ClampToInt16(std::int64_t value);

// Puts a finished game into `table`: its moves and whole seconds as the main window's two texts
// show them, each held to the signed 16-bit range. In each half the game goes above the first
// entry it beats strictly, pushing the entries below it down one place; at that place only Moves
// and Time are written, so the Name there is still the pushed-down entry's until the player names
// it. Returns the places the game took.
Places InsertResult(ScoreTable& table, std::int64_t moves, std::int64_t seconds);

}  // namespace corvella
