#include "RankFinishedGame.h"

namespace corvella {

namespace {

// `table` with the game inserted and `name` written into every place the game took there.
ScoreTable WithGame(ScoreTable table, std::int64_t moves, std::int64_t seconds,
                    const std::string& name) {
    const Places places = InsertResult(table, moves, seconds);
    if (places.time != 0) {
        table.Entry(places.time + 3).Name = name;
    }
    if (places.moves != 0) {
        table.Entry(places.moves).Name = name;
    }
    return table;
}

}  // namespace

void RankFinishedGame(const ScoreFile& file, std::int64_t moves, std::int64_t seconds, bool mayRank,
                      const RankingCalls& calls) {
    if (!mayRank) {
        calls.reportNotRanked();
        calls.showScores(file.LoadScores(calls.lockWait));
        return;
    }
    ScoreTable table = file.LoadScores(calls.lockWait);
    if (const Places places = InsertResult(table, moves, seconds); places.Any()) {
        const std::string name = calls.askName(places);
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
