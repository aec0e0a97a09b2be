#include "WinRanking.h"

#include <utility>
#include <variant>

#include "GameTitle.h"
#include "SaveFailedBox.h"
#include "SaveUntilSettled.h"
#include "ScoreTexts.h"
#include "ShowMessage.h"
#include "frmInputName.h"

namespace corvella {

WinRanking::WinRanking(QWidget* parent, const ScoreStore& file, frmHS::YourScoresSource yourScores,
                       StillWanted wanted)
    : parent_(parent),
      file_(file),
      yourScores_(std::move(yourScores)),
      wanted_(std::move(wanted)) {}

void WinRanking::Run(std::int64_t moves, std::int64_t seconds, bool mayRank) {
    if (!mayRank) {
        ShowMessage(parent_, GameTitle(), ScoreTexts::NotRankedMessage(),
                    QMessageBox::Information);
        ShowScores(file_.LoadScores(busy_));
        return;
    }
    ScoreTable table = file_.LoadScores(busy_);
    if (const Places places = InsertResult(table, moves, seconds); places.Any()) {
        std::optional<ScoreTable> saved = Save(moves, seconds, AskName(places));
        if (!saved) {
            // A game about to close shows nothing more; one given up shows what the file holds,
            // without the game.
            if (!wanted_()) {
                return;
            }
            saved = file_.LoadScores(busy_);
        }
        table = std::move(*saved);
    }
    ShowScores(table);
}

std::string WinRanking::AskName(Places HSPos) {
    if (!wanted_()) {
        return {};
    }
    frmInputName dialog(parent_);
    return dialog.GetName(HSPos);
}

std::optional<ScoreTable> WinRanking::Save(std::int64_t moves, std::int64_t seconds,
                                           const std::string& name) {
    // Another copy of the game may have saved or cleared while the player typed, or between two
    // tries: each try puts the game into the table as the file holds it then, so their entries
    // stay unless it beats them.
    return SaveUntilSettled({
        .attempt = [&] { return file_.SaveResult(moves, seconds, name, busy_); },
        .mayAsk = wanted_,
        .ask =
            [this](const ScoreFileFailure& failure) {
                SaveFailedBox box(parent_, failure);
                return box.Ask();
            },
        .tell = [this](const ScoreFileFailure& failure) { ShowScoreFileError(parent_, failure); },
    });
}

void WinRanking::ShowScores(const ScoreTable& table) {
    if (wanted_()) {
        frmHS window(file_, yourScores_, parent_);
        window.ShowScores(table);
    }
}

}  // namespace corvella
