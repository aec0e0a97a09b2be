#include "RankingFlow.h"

#include <utility>

#include "RankingPlan.h"

namespace corvella {

RankingFlow::RankingFlow(Steps steps) : steps_(std::move(steps)) {}

void RankingFlow::RankGame(std::int64_t moves, std::int64_t seconds, bool hinted) const {
    // Told before the load, so the table shown is the file's once the player has read it.
    if (hinted) {
        steps_.tellNotRanked();
    }
    const ScoreTable loaded = steps_.load();
    const RankingPlan plan = PlanRanking(loaded, moves, seconds, hinted);
    if (!plan.AskName()) {
        ShowIfWanted(loaded);
        return;
    }
    const std::string name = steps_.wanted() ? steps_.askName(plan.places) : std::string();
    if (const std::optional<ScoreTable> saved = Save(moves, seconds, name)) {
        ShowIfWanted(*saved);
        return;
    }
    // A game about to close shows nothing more; one given up shows what the file holds, without
    // the game.
    if (steps_.wanted()) {
        ShowIfWanted(steps_.load());
    }
}

void RankingFlow::ViewScores() const {
    ShowIfWanted(steps_.load());
}

std::optional<ScoreTable> RankingFlow::Save(std::int64_t moves, std::int64_t seconds,
                                            const std::string& name) const {
    // Another copy of the game may have saved or cleared while the player typed, or between two
    // tries: each try puts the game into the table as the file holds it then, so their entries
    // stay unless it beats them.
    return SaveUntilSettled({
        .attempt = [&] { return steps_.save(moves, seconds, name); },
        .mayAsk = steps_.wanted,
        .ask = steps_.askAfterFailure,
        .tell = steps_.tellFailure,
    });
}

void RankingFlow::ShowIfWanted(const ScoreTable& table) const {
    if (steps_.wanted()) {
        steps_.show(table);
    }
}

}  // namespace corvella
