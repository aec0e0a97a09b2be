#include "ShowScoreFileError.h"

#include "GameTitle.h"
#include "ScoreTexts.h"
#include "ShowMessage.h"

namespace corvella {

void ShowScoreFileError(QWidget* parent, const ScoreFileFailure& failure) {
    ShowMessage(parent, GameTitle(), ScoreTexts::FailureMessage(failure), QMessageBox::Warning);
}

}  // namespace corvella
