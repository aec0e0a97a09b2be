#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace corvella {

// The most characters (code points) a name typed or pasted into the name box may have.
inline constexpr std::size_t kMaxNameCharacters = 18;

// One result on the score table: the moves and the whole seconds of a game and who played it.
// The name is UTF-8 text and may be empty.
struct HSEntry {
    std::int16_t Moves = 0;
    std::int16_t Time = 0;
    std::string Name;

    bool operator==(const HSEntry&) const = default;
};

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

// The places a finished game took: 1, 2 or 3 in each half of the table, 0 in a half where it took
// none. With both set, the places were earned for moves AND time.
struct Places {
    std::uint8_t moves = 0;
    std::uint8_t time = 0;

    bool Any() const { return moves != 0 || time != 0; }
    bool operator==(const Places&) const = default;
};

// Puts a finished game into `table`: its moves and whole seconds as the main window's two texts
// show them, each held to the signed 16-bit range. In each half the game goes above the first
// entry it beats strictly, pushing the entries below it down one place; at that place only Moves
// and Time are written, so the Name there is still the pushed-down entry's until the player names
// it. Returns the places the game took.
Places InsertResult(ScoreTable& table, std::int64_t moves, std::int64_t seconds);

}  // namespace corvella
