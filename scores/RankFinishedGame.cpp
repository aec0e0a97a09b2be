#include "RankFinishedGame.h"

namespace corvella {

namespace {

// `table` with the game inserted and `name` written into every place the game took there.
ScoreTable WithGame(const ScoreTable& table, std::int64_t moves, std::int64_t seconds,
                    const std::string& name) {
    ScoreTable placed = InsertResult(table, moves, seconds);
    if (const PlaceHit timeHit = TimeHit(table, placed); timeHit.Found) {
        placed.Entry(timeHit.Place + 3).Name = name;
    }
    if (const PlaceHit movesHit = MovesHit(table, placed); movesHit.Found) {
        placed.Entry(movesHit.Place).Name = name;
    }
    return placed;
}

}  // namespace

std::optional<NamePrompt> PromptFor(PlaceHit movesHit, PlaceHit timeHit) {
    const PlacesTaken places{movesHit.Found ? movesHit.Place : std::uint8_t{0},
                             timeHit.Found ? timeHit.Place : std::uint8_t{0}};
    if (movesHit.Found && timeHit.Found) {
        return NamePrompt{PlaceFor::MovesAndTime, places};
    }
    if (movesHit.Found) {
        return NamePrompt{PlaceFor::Moves, places};
    }
    if (timeHit.Found) {
        return NamePrompt{PlaceFor::Time, places};
    }
    return std::nullopt;
}

void RankFinishedGame(const ScoreFile& file, std::int64_t moves, std::int64_t seconds, bool mayRank,
                      const RankingCalls& calls) {
    if (!mayRank) {
        calls.reportNotRanked();
        calls.showScores(file.LoadScores(calls.lockWait));
        return;
    }
    const ScoreTable old = file.LoadScores(calls.lockWait);
    ScoreTable table = InsertResult(old, moves, seconds);
    const std::optional<NamePrompt> prompt = PromptFor(MovesHit(old, table), TimeHit(old, table));
    if (prompt) {
        const std::string name = calls.askName(prompt->HSFor, prompt->HSPos);
        table = WithGame(old, moves, seconds, name);
        // Another copy of the game may have saved or cleared while the player typed: the game
        // goes into the table as the file holds it now, so their entries stay unless it beats
        // them. If it no longer takes a place there, the file is left alone.
        const std::optional<ScoreFileFailure> error = file.UpdateScores(
            [&](const ScoreTable& current) -> std::optional<ScoreTable> {
                table = WithGame(current, moves, seconds, name);
                return table == current ? std::nullopt : std::optional<ScoreTable>(table);
            },
            calls.lockWait);
        if (error) {
            // The message is the only account of the game: the window shows what the file holds.
            calls.reportError(*error);
            table = file.LoadScores(calls.lockWait);
        }
    }
    calls.showScores(table);
}

}  // namespace corvella
