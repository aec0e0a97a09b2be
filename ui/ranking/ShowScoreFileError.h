#pragma once

#include "ScoreFileFailure.h"

class QWidget;

namespace corvella {

// Tells the player a save or Clear of the score file failed, naming the file and the reason, in
// a modal message box over `parent`.
void ShowScoreFileError(QWidget* parent, const ScoreFileFailure& failure);

}  // namespace corvella
