#include "InsertResult.h"

#include <cstdint>

#include "GameTexts.h"

namespace corvella {

namespace {

// Inserts the game into the half of entries first..first+2 above the first entry for which
// `beats` holds.
template <typename Beats>
void InsertIntoHalf(ScoreTable& table, int first, std::int16_t moves, std::int16_t seconds,
                    Beats beats) {
    const int last = first + 2;
    for (int i = first; i <= last; ++i) {
        if (beats(table.Entry(i))) {
            for (int k = last; k > i; --k) {
                table.Entry(k) = table.Entry(k - 1);
            }
            table.Entry(i).Moves = moves;
            table.Entry(i).Time = seconds;
            return;
        }
    }
}

}  // namespace

ScoreTable InsertResult(ScoreTable table, std::string_view movesText, std::string_view timeText) {
    const std::int16_t moves = ClampToInt16(MoveCountOf(movesText));
    const std::int16_t seconds = ClampToInt16(SecondsOf(timeText));
    InsertIntoHalf(table, 1, moves, seconds,
                   [moves](const HSEntry& entry) { return moves < entry.Moves; });
    InsertIntoHalf(table, 4, moves, seconds,
                   [seconds](const HSEntry& entry) { return seconds < entry.Time; });
    return table;
}

}  // namespace corvella
