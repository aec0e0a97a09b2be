#pragma once

#include <cstdint>

#include "BusyWhileWaiting.h"
#include "RankingFlow.h"
#include "ScoreStore.h"
#include "frmHS.h"

class QWidget;

namespace corvella {

// The windows of the two flows that end in the high-score window, the ranking at the end of a
// won game and View Highscores, over `parent`: the name prompt (frmInputName), the message that
// a hinted game is not ranked, a failed save's choice to try again (SaveFailedBox) or its plain
// message, and the high-score window (frmHS). Their order and every decision are RankingFlow's.
// Every wait for the score file's lock goes through BusyWhileWaiting.
class WinRanking {
  public:
    // `file` must outlive the ranking. Where `wanted` says no (the player has asked to close the
    // game), neither the name prompt (the name is left empty, as when it is closed) nor the
    // high-score window opens, and a failed save is told once, without offering to try again.
    WinRanking(QWidget* parent, const ScoreStore& file, frmHS::YourScoresSource yourScores,
               StillWanted wanted);

    // Ranks a won game of `moves` and whole seconds, the numbers the main window's two texts
    // show, as RankingFlow::RankGame does: the name is asked only for a place taken, the game is
    // saved into the table the file holds at that moment (ScoreFile::SaveResult) and may be tried
    // again as often as the player likes; a game that may not rank (`mayRank` false: a hint was
    // used) takes no place, and the player is told so.
    void Run(std::int64_t moves, std::int64_t seconds, bool mayRank);
    // View Highscores: the table in the score file, shown until closed.
    void ViewHighscores();

  private:
    // The steps RankingFlow takes, bound to the score file and the windows.
    RankingFlow Flow();

    QWidget* parent_;
    const ScoreStore& file_;
    frmHS::YourScoresSource yourScores_;
    StillWanted wanted_;
    LockWaitSign busy_ = BusyWhileWaiting();
};

}  // namespace corvella
