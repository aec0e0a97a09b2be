#pragma once

#include <functional>

#include "ScoreStore.h"
#include "frmHS.h"

class QWidget;

namespace corvella {

// Tells the player a save or Clear of the score file failed, naming the file and the reason, in
// a modal message box over `parent`.
void ShowScoreFileError(QWidget* parent, const ScoreFileFailure& failure);

// For a score-file operation on the window thread: while it waits for another copy of the game
// (or anything else) to let go of the file, the busy cursor shows, the windows keep painting and
// ticking and take no input (BusyInputFilter), and a request to close a window reaches it, to be
// carried out once the window's work is done.
LockWaitSign BusyWhileWaiting();

// Whether the windows that follow a score-file operation are still wanted: false once the player
// has asked to close the game while the operation waited.
using StillWanted = std::function<bool()>;

// View Highscores: the table in the score file, shown in a frmHS over `parent` until closed, if
// still `wanted` once it is loaded.
void ViewHighscores(QWidget* parent, const ScoreStore& scoreFile,
                    const frmHS::YourScoresSource& yourScores, const StillWanted& wanted);

}  // namespace corvella
