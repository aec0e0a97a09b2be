#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ScoreFile.h"
#include "ScoreTable.h"

namespace corvella {

// What the name dialog is told about the places a game took: HSFor is "moves", "time" or
// "moves AND time"; HSPos the place word ("1rst", "2nd", "3rd"), in the combined case followed by
// " and " and the time place's word.
struct NamePrompt {
    std::string HSFor;
    std::string HSPos;

    bool operator==(const NamePrompt&) const = default;
};

// The prompt for the places found, or nothing when the game took no place.
std::optional<NamePrompt> PromptFor(PlaceHit movesHit, PlaceHit timeHit);

// The name dialog's message: "You got the " HSPos " place for " HSFor "! And your name is...".
std::string NameMessage(const std::string& HSFor, const std::string& HSPos);

// The windows the ranking of a finished game talks to; the main window passes the real dialogs,
// tests pass fakes.
struct RankingCalls {
    // Asks the player for a name once (the name dialog's GetName); returns it, "" when closed.
    std::function<std::string(const std::string& HSFor, const std::string& HSPos)> askName;
    // Shows the table in the high-score window and returns when the player has closed it.
    std::function<void(const ScoreTable& table)> showScores;
    // Tells the player a save failed; `message` names the file and the reason.
    std::function<void(const std::string& message)> reportError;
    // Tells the player this game took no place because it may not rank (a hint was used).
    std::function<void()> reportNotRanked;
    // Told while the score file's lock is awaited (see LockWaitSign); may be empty.
    LockWaitSign lockWait;
};

// The end of a won game: loads the table, inserts the game (its moves and whole seconds, the
// numbers the main window's two texts show), and when it took a place asks once for a name
// (worded from the table as loaded). Then,
// under the score file's lock, inserts the game into the table as the file holds it at that
// moment, names the places it takes there and saves (reporting a failed save). Always ends by
// showing the table in memory. With `mayRank` false the game takes no place: the player is told
// so, then the table is loaded and shown.
void RankFinishedGame(const ScoreFile& file, std::int64_t moves, std::int64_t seconds, bool mayRank,
                      const RankingCalls& calls);

}  // namespace corvella
