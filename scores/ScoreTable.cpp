/*
 * Ranks a finished game in two independent halves of one six-entry array, the first three slots by
 * moves and the last three by time. InsertResult clamps both counts once, then runs the same
 * insertion on each half with its own comparison, so one game can appear in both. Every entry is
 * reached through a range check that turns the 1-based number into an array slot.
 */
#include "ScoreTable.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace corvella {

namespace {

// The array slot of a 1-based entry number.
std::size_t Slot(int index) {
    if (index < 1 || index > ScoreTable::kEntries) {
        throw std::out_of_range("score table entry " + std::to_string(index));
    }
    return static_cast<std::size_t>(index - 1);
}

// Inserts the game into the half of entries first..first+2 above the first entry for which
// `beats` holds. Returns the place it took there, 1 to 3, or 0.
template <typename Beats>
std::uint8_t InsertIntoHalf(ScoreTable& table, int first, std::int16_t moves, std::int16_t seconds,
                            Beats beats) {
    const int last = first + 2;
    for (int i = first; i <= last; ++i) {
        if (beats(table.Entry(i))) {
            // Copying runs from the bottom up so that no entry is overwritten before it has moved
            // down; the half's last entry drops out. Equal results do not beat: with 100, 120 and
            // 150 moves held, a game of 120 takes place 3.
            for (int k = last; k > i; --k) {
                table.Entry(k) = table.Entry(k - 1);
            }
            table.Entry(i).Moves = moves;
            table.Entry(i).Time = seconds;
            return static_cast<std::uint8_t>(i - first + 1);
        }
    }
    return 0;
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

std::int16_t ClampToInt16(std::int64_t value) {
    // The clamp works on 64 bits before narrowing: 40000 becomes 32767, where a bare cast would
    // give -25536.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

Places InsertResult(ScoreTable& table, std::int64_t moves, std::int64_t seconds) {
    const std::int16_t heldMoves = ClampToInt16(moves);
    const std::int16_t heldSeconds = ClampToInt16(seconds);
    Places places;
    places.moves =
        InsertIntoHalf(table, 1, heldMoves, heldSeconds,
                       [heldMoves](const HSEntry& entry) { return heldMoves < entry.Moves; });
    places.time =
        InsertIntoHalf(table, 4, heldMoves, heldSeconds,
                       [heldSeconds](const HSEntry& entry) { return heldSeconds < entry.Time; });
    return places;
}

}  // namespace corvella
