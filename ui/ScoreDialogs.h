#pragma once

#include <string>

#include "RankFinishedGame.h"
#include "ScoreFile.h"
#include "frmHS.h"

class QWidget;

namespace corvella {

// Tells the player a score-file operation failed, in a modal message box over `parent`.
// `message` names the file and the reason and is shown as plain text.
void ShowScoreFileError(QWidget* parent, const std::string& message);

// The real windows for RankFinishedGame: a fresh frmInputName per prompt, a frmHS for the table
// and ShowScoreFileError for a failed save, all over `parent`. `scoreFile` must outlive the calls.
RankingCalls ScoreDialogCalls(QWidget* parent, const ScoreFile& scoreFile,
                              frmHS::YourScoresSource yourScores);

// View Highscores: the table in the score file, shown in a frmHS over `parent` until closed.
void ViewHighscores(QWidget* parent, const ScoreFile& scoreFile,
                    const frmHS::YourScoresSource& yourScores);

}  // namespace corvella
