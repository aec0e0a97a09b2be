#include "SaveUntilSettled.h"

#include <utility>

namespace corvella {

std::optional<ScoreTable> SaveUntilSettled(const SaveSteps& steps) {
    for (;;) {
        std::variant<ScoreTable, ScoreFileFailure> outcome = steps.attempt();
        if (auto* saved = std::get_if<ScoreTable>(&outcome)) {
            return std::move(*saved);
        }
        const ScoreFileFailure& failure = std::get<ScoreFileFailure>(outcome);
        // A game about to close asks nothing more: the failure is its last word.
        if (!steps.mayAsk()) {
            steps.tell(failure);
            return std::nullopt;
        }
        if (steps.ask(failure) == FailedSaveChoice::GiveUp) {
            return std::nullopt;
        }
    }
}

}  // namespace corvella
