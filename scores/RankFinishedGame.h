#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ScoreFile.h"
#include "ScoreTable.h"

namespace corvella {

// The windows the ranking of a finished game talks to; the main window passes the real dialogs,
// tests pass fakes.
struct RankingCalls {
    // Asks the player for a name once (the name dialog's GetName); returns it, "" when closed.
    std::function<std::string(Places HSPos)> askName;
    // Shows the table in the high-score window and returns when the player has closed it.
    std::function<void(const ScoreTable& table)> showScores;
    // Tells the player a save failed: the file and the reason.
    std::function<void(const ScoreFileFailure& failure)> reportError;
    // Tells the player this game took no place because it may not rank (a hint was used).
    std::function<void()> reportNotRanked;
    // Told while the score file's lock is awaited (see LockWaitSign); may be empty.
    LockWaitSign lockWait;
};

// The end of a won game: loads the table, inserts the game (its moves and whole seconds, the
// numbers the main window's two texts show), and when it took a place asks once for a name
// (worded from the table as loaded). Then, under the score file's lock, inserts the game into the
// table as the file holds it at that moment, names the places it takes there and saves. Always
// ends by showing a table: the one saved (or, for a game that took no place, the one loaded); after
// a failed save, which is reported, the one the file holds, without the game. With `mayRank` false
// the game takes no place: the player is told so, then the table is loaded and shown.
void RankFinishedGame(const ScoreFile& file, std::int64_t moves, std::int64_t seconds, bool mayRank,
                      const RankingCalls& calls);

}  // namespace corvella
