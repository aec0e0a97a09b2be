#pragma once

#include "RankFinishedGame.h"
#include "ScoreFile.h"
#include "frmHS.h"

class QWidget;

namespace corvella {

// Tells the player a save or Clear of the score file failed, naming the file and the reason, in
// a modal message box over `parent`.
void ShowScoreFileError(QWidget* parent, const ScoreFileFailure& failure);

// For a score-file operation on the window thread: while it waits for another copy of the game
// to let go of the file, the busy cursor shows and the windows keep painting and ticking (input
// waits until the end).
LockWaitSign BusyWhileWaiting();

// The real windows for RankFinishedGame: a fresh frmInputName per prompt, a frmHS for the table,
// ShowScoreFileError for a failed save, all over `parent`, and BusyWhileWaiting. `scoreFile` must
// outlive the calls.
RankingCalls ScoreDialogCalls(QWidget* parent, const ScoreFile& scoreFile,
                              frmHS::YourScoresSource yourScores);

// View Highscores: the table in the score file, shown in a frmHS over `parent` until closed.
void ViewHighscores(QWidget* parent, const ScoreFile& scoreFile,
                    const frmHS::YourScoresSource& yourScores);

}  // namespace corvella
