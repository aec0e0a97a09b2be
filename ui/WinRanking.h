#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ScoreDialogs.h"
#include "ScoreStore.h"
#include "frmHS.h"

class QWidget;

namespace corvella {

// The ranking at the end of a won game, run by the main window once the board has frozen, with
// the real windows over `parent`: the name prompt (frmInputName), a failed save's choice to try
// again (SaveFailedBox) and the high-score window (frmHS). Every wait for the score file's lock
// goes through BusyWhileWaiting.
class WinRanking {
  public:
    // `file` must outlive the ranking. Where `wanted` says no (the player has asked to close the
    // game), neither the name prompt (the name is left empty, as when it is closed) nor the
    // high-score window opens, and a failed save is told once, without offering to try again.
    WinRanking(QWidget* parent, const ScoreStore& file, frmHS::YourScoresSource yourScores,
               StillWanted wanted);

    // Loads the table and inserts the game: its moves and whole seconds, the numbers the main
    // window's two texts show. When it took a place, asks once for a name, worded from the table
    // as loaded, then saves the game into the table the file holds at that moment
    // (ScoreFile::SaveResult). A save that fails may be tried again, as often as the player
    // likes, with the same moves, seconds and name, each try into the table the file holds then
    // (SaveUntilSettled). Ends by showing a table: the one saved, or the one loaded when the game
    // took no place; after the player gave up, the one the file holds. A game that may not rank
    // (`mayRank` false: a hint was used) takes no place: the player is told so, and the table is
    // loaded and shown.
    void Run(std::int64_t moves, std::int64_t seconds, bool mayRank);

  private:
    std::string AskName(Places HSPos);
    // The table that stands once the save landed, after as many tries as the player wanted;
    // nothing when it never did.
    std::optional<ScoreTable> Save(std::int64_t moves, std::int64_t seconds,
                                   const std::string& name);
    void ShowScores(const ScoreTable& table);

    QWidget* parent_;
    const ScoreStore& file_;
    frmHS::YourScoresSource yourScores_;
    StillWanted wanted_;
    LockWaitSign busy_ = BusyWhileWaiting();
};

}  // namespace corvella
