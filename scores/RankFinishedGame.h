#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ScoreFile.h"
#include "ScoreTable.h"

namespace corvella {

// What the places a game took were earned for.
enum class PlaceFor { Moves, Time, MovesAndTime };

// The places a game took, 1 to 3 in each half of the table; 0 where it took none.
struct PlacesTaken {
    std::uint8_t moves = 0;
    std::uint8_t time = 0;

    bool operator==(const PlacesTaken&) const = default;
};

// What the name dialog is told about the places a game took; the dialog puts it into words.
struct NamePrompt {
    PlaceFor HSFor = PlaceFor::Moves;
    PlacesTaken HSPos;

    bool operator==(const NamePrompt&) const = default;
};

// The prompt for the places found, or nothing when the game took no place.
std::optional<NamePrompt> PromptFor(PlaceHit movesHit, PlaceHit timeHit);

// The windows the ranking of a finished game talks to; the main window passes the real dialogs,
// tests pass fakes.
struct RankingCalls {
    // Asks the player for a name once (the name dialog's GetName); returns it, "" when closed.
    std::function<std::string(PlaceFor HSFor, PlacesTaken HSPos)> askName;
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
