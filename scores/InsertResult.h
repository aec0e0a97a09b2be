#pragma once

#include <string_view>

#include "ScoreTable.h"

namespace corvella {

// `table` with a finished game put in its places. The game is read back from the main window's
// texts: the moves from the moves text, the seconds from the time text (every minute digit),
// each held to the signed 16-bit range. In each half the game goes above the first entry it
// beats strictly, pushing the entries below it down one place; at that place only Moves and Time
// are written, so the Name there is still the pushed-down entry's until the player names it.
ScoreTable InsertResult(ScoreTable table, std::string_view movesText, std::string_view timeText);

}  // namespace corvella
