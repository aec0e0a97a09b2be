#include "RankFinishedGame.h"

#include <optional>

#include "InsertResult.h"
#include "NamePrompt.h"
#include "PlaceHit.h"

namespace corvella {

void RankFinishedGame(const ScoreFile& file, std::string_view movesText, std::string_view timeText,
                      bool mayRank, const RankingCalls& calls) {
    if (!mayRank) {
        calls.reportNotRanked();
    }
    ScoreTable table = file.LoadScores();
    if (mayRank) {
        const ScoreTable old = table;
        table = InsertResult(table, movesText, timeText);
        const PlaceHit movesHit = MovesHit(old, table);
        const PlaceHit timeHit = TimeHit(old, table);
        if (const std::optional<NamePrompt> prompt = PromptFor(movesHit, timeHit)) {
            const std::string name = calls.askName(prompt->HSFor, prompt->HSPos);
            if (timeHit.Found) {
                table.Entry(timeHit.Place + 3).Name = name;
            }
            if (movesHit.Found) {
                table.Entry(movesHit.Place).Name = name;
            }
            if (const std::optional<std::string> error = file.SaveScores(table)) {
                calls.reportError(*error);
            }
        }
    }
    calls.showScores(table);
}

}  // namespace corvella
