#include "WinRanking.h"

#include <utility>
#include <variant>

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
        ShowMessage(parent_, QStringLiteral("Corvella"), ScoreTexts::NotRankedMessage(),
                    QMessageBox::Information);
        ShowScores(file_.LoadScores(busy_));
        return;
    }
    ScoreTable table = file_.LoadScores(busy_);
    if (const Places places = InsertResult(table, moves, seconds); places.Any()) {
        table = Save(moves, seconds, AskName(places));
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

ScoreTable WinRanking::Save(std::int64_t moves, std::int64_t seconds, const std::string& name) {
    // Another copy of the game may have saved or cleared while the player typed: the game goes
    // into the table as the file holds it now, so their entries stay unless it beats them.
    std::variant<ScoreTable, ScoreFileFailure> saved =
        file_.SaveResult(moves, seconds, name, busy_);
    if (const auto* failure = std::get_if<ScoreFileFailure>(&saved)) {
        // The message is the only account of the game: the window shows what the file holds.
        ShowScoreFileError(parent_, *failure);
        return file_.LoadScores(busy_);
    }
    return std::get<ScoreTable>(std::move(saved));
}

void WinRanking::ShowScores(const ScoreTable& table) {
    if (wanted_()) {
        frmHS window(file_, yourScores_, parent_);
        window.ShowScores(table);
    }
}

}  // namespace corvella
