#include "ScoreDialogs.h"

#include <QApplication>
#include <QMessageBox>

#include <memory>
#include <utility>

#include "BusyInputFilter.h"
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

RankingCalls ScoreDialogCalls(QWidget* parent, const ScoreFile& scoreFile,
                              frmHS::YourScoresSource yourScores, StillWanted wanted) {
    return {
        [parent, wanted](Places HSPos) {
            if (!wanted()) {
                return std::string();
            }
            frmInputName dialog(parent);
            return dialog.GetName(HSPos);
        },
        [parent, &scoreFile, yourScores = std::move(yourScores), wanted](const ScoreTable& table) {
            if (wanted()) {
                frmHS window(scoreFile, yourScores, parent);
                window.ShowScores(table);
            }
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
                    const frmHS::YourScoresSource& yourScores, const StillWanted& wanted) {
    const ScoreTable table = scoreFile.LoadScores(BusyWhileWaiting());
    if (wanted()) {
        frmHS window(scoreFile, yourScores, parent);
        window.ShowScores(table);
    }
}

}  // namespace corvella
