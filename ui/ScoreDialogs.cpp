#include "ScoreDialogs.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

#include "ScoreTexts.h"
#include "frmInputName.h"

namespace corvella {

void ShowScoreFileError(QWidget* parent, const ScoreFileFailure& failure) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Corvella"),
                    ScoreTexts::FailureMessage(failure), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

LockWaitSign BusyWhileWaiting() {
    return [](LockWait stage) {
        if (stage == LockWait::Ended) {
            QApplication::restoreOverrideCursor();
            return;
        }
        if (stage == LockWait::Began) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

RankingCalls ScoreDialogCalls(QWidget* parent, const ScoreFile& scoreFile,
                              frmHS::YourScoresSource yourScores) {
    return {
        [parent](PlaceFor HSFor, PlacesTaken HSPos) {
            frmInputName dialog(parent);
            return dialog.GetName(HSFor, HSPos);
        },
        [parent, &scoreFile, yourScores = std::move(yourScores)](const ScoreTable& table) {
            frmHS window(scoreFile, yourScores, parent);
            window.ShowScores(table);
        },
        [parent](const ScoreFileFailure& failure) { ShowScoreFileError(parent, failure); },
        [parent] {
            QMessageBox box(QMessageBox::Information, QStringLiteral("Corvella"),
                            ScoreTexts::NotRankedMessage(), QMessageBox::Ok, parent);
            box.exec();
        },
        BusyWhileWaiting(),
    };
}

void ViewHighscores(QWidget* parent, const ScoreFile& scoreFile,
                    const frmHS::YourScoresSource& yourScores) {
    frmHS window(scoreFile, yourScores, parent);
    window.ShowScores(scoreFile.LoadScores(BusyWhileWaiting()));
}

}  // namespace corvella
