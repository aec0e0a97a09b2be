#include "RankFinishedGame.h"

#include <array>

namespace corvella {

namespace {

std::string PlaceWord(std::uint8_t place) {
    static constexpr std::array<const char*, 3> kWords = {"1rst", "2nd", "3rd"};
    return kWords.at(place - 1u);
}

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
    if (movesHit.Found && timeHit.Found) {
        return NamePrompt{"moves AND time",
                          PlaceWord(movesHit.Place) + " and " + PlaceWord(timeHit.Place)};
    }
    if (movesHit.Found) {
        return NamePrompt{"moves", PlaceWord(movesHit.Place)};
    }
    if (timeHit.Found) {
        return NamePrompt{"time", PlaceWord(timeHit.Place)};
    }
    return std::nullopt;
}

std::string NameMessage(const std::string& HSFor, const std::string& HSPos) {
    return "You got the " + HSPos + " place for " + HSFor + "! And your name is...";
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
        const std::optional<std::string> error = file.UpdateScores(
            [&](const ScoreTable& current) -> std::optional<ScoreTable> {
                table = WithGame(current, moves, seconds, name);
                return table == current ? std::nullopt : std::optional<ScoreTable>(table);
            },
            calls.lockWait);
        if (error) {
            calls.reportError(*error);
        }
    }
    calls.showScores(table);
}

}  // namespace corvella
