#include "ScoreDialogs.h"

#include <QApplication>

#include <memory>

#include "BusyInputFilter.h"
#include "GameTitle.h"
#include "ScoreTexts.h"
#include "ShowMessage.h"

namespace corvella {

void ShowScoreFileError(QWidget* parent, const ScoreFileFailure& failure) {
    ShowMessage(parent, GameTitle(), ScoreTexts::FailureMessage(failure),
                QMessageBox::Warning);
}

LockWaitSign BusyWhileWaiting() {
    // Shared by the copies of the sign, which one wait at a time goes through.
    auto filter = std::make_shared<std::unique_ptr<BusyInputFilter>>();
    return [filter](LockWait stage) {
        if (stage == LockWait::Ended) {
            filter->reset();
            QApplication::restoreOverrideCursor();
            return;
        }
        if (stage == LockWait::Began) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            *filter = std::make_unique<BusyInputFilter>();
        }
        QCoreApplication::processEvents();
    };
}

void ViewHighscores(QWidget* parent, const ScoreStore& scoreFile,
                    const frmHS::YourScoresSource& yourScores, const StillWanted& wanted) {
    const ScoreTable table = scoreFile.LoadScores(BusyWhileWaiting());
    if (wanted()) {
        frmHS window(scoreFile, yourScores, parent);
        window.ShowScores(table);
    }
}

}  // namespace corvella
