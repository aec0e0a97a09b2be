#pragma once

#include <functional>
#include <optional>
#include <variant>

#include "ScoreFileFailure.h"
#include "ScoreTable.h"

namespace corvella {

// What the player chose after a won game's save failed.
enum class FailedSaveChoice { TryAgain, GiveUp };

// The steps of a won game's save that SaveUntilSettled puts in order. Without windows of their
// own: the ranking gives the score file's save and its boxes.
struct SaveSteps {
    // One attempt at the save, into the table the file holds at that moment.
    std::function<std::variant<ScoreTable, ScoreFileFailure>()> attempt;
    // Whether the player may still be asked: false once the game is to close.
    std::function<bool()> mayAsk;
    // Tells the player the failure and asks whether to try again.
    std::function<FailedSaveChoice(const ScoreFileFailure&)> ask;
    // Tells the player the failure, with no choice left.
    std::function<void(const ScoreFileFailure&)> tell;
};

// A won game's save, tried until it lands, the player gives up or the game is to close. The game
// stays with the caller, so every attempt saves the same moves, seconds and name. After a failure
// the player is asked while `mayAsk` holds; once it no longer does, the failure is told once and
// nothing more is asked. The table that stands once the save landed; nothing when it never did.
std::optional<ScoreTable> SaveUntilSettled(const SaveSteps& steps);

}  // namespace corvella
