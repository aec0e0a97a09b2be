#include "WinRanking.h"

#include <string>
#include <utility>

#include "GameTitle.h"
#include "SaveFailedBox.h"
#include "ScoreTexts.h"
#include "ShowMessage.h"
#include "ShowScoreFileError.h"
#include "frmInputName.h"

namespace corvella {

WinRanking::WinRanking(QWidget* parent, const ScoreStore& file, frmHS::YourScoresSource yourScores,
                       StillWanted wanted)
    : parent_(parent),
      file_(file),
      yourScores_(std::move(yourScores)),
      wanted_(std::move(wanted)) {}

void WinRanking::Run(std::int64_t moves, std::int64_t seconds, bool mayRank) {
    Flow().RankGame(moves, seconds, !mayRank);
}

void WinRanking::ViewHighscores() {
    Flow().ViewScores();
}

RankingFlow WinRanking::Flow() {
    return RankingFlow({
        .load = [this] { return file_.LoadScores(busy_); },
        .save =
            [this](std::int64_t moves, std::int64_t seconds, const std::string& name) {
                return file_.SaveResult(moves, seconds, name, busy_);
            },
        .wanted = wanted_,
        .tellNotRanked =
            [this] {
                ShowMessage(parent_, GameTitle(), ScoreTexts::NotRankedMessage(),
                            QMessageBox::Information);
            },
        .askName =
            [this](Places places) {
                frmInputName dialog(parent_);
                return dialog.GetName(places);
            },
        .askAfterFailure =
            [this](const ScoreFileFailure& failure) {
                SaveFailedBox box(parent_, failure);
                return box.Ask();
            },
        .tellFailure =
            [this](const ScoreFileFailure& failure) { ShowScoreFileError(parent_, failure); },
        .show =
            [this](const ScoreTable& table) {
                frmHS window(file_, yourScores_, parent_);
                window.ShowScores(table);
            },
    });
}

}  // namespace corvella
