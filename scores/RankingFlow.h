#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "SaveUntilSettled.h"
#include "ScoreFileFailure.h"
#include "ScoreTable.h"

namespace corvella {

// Whether the windows that follow a score-file operation are still wanted: false once the player
// has asked to close the game while the operation waited.
using StillWanted = std::function<bool()>;

// The two flows that end in the high-score window, in order and with every decision, but with no
// window of their own: the ranking of a won game and View Highscores. The caller gives the steps:
// the score file's load and save, and the windows that tell, ask and show. No window opens once
// the game is to close (`wanted` false), and the high-score window only opens if still wanted
// once its table is at hand.
class RankingFlow {
  public:
    struct Steps {
        // The table the file holds at that moment.
        std::function<ScoreTable()> load;
        // One attempt at a won game's save into the table the file holds at that moment.
        std::function<std::variant<ScoreTable, ScoreFileFailure>(
            std::int64_t moves, std::int64_t seconds, const std::string& name)>
            save;
        StillWanted wanted;
        // Tells the player that a hinted game takes no place.
        std::function<void()> tellNotRanked;
        // Asks the player's name for the places taken; the prompt closed gives an empty name.
        std::function<std::string(Places places)> askName;
        // A failed save: asked whether to try again, or only told once the game is to close.
        std::function<FailedSaveChoice(const ScoreFileFailure&)> askAfterFailure;
        std::function<void(const ScoreFileFailure&)> tellFailure;
        // Shows the high-score window with `table` until it is closed.
        std::function<void(const ScoreTable& table)> show;
    };

    explicit RankingFlow(Steps steps);

    // A won game of `moves` and whole `seconds`: a hinted one is told it takes no place. Loads
    // the table and plans the game's ranking (PlanRanking). With a place taken, asks once for a
    // name (empty, asking nothing, once the game is to close), then saves until the save lands,
    // the player gives up or the game is to close (SaveUntilSettled). Ends by showing a table:
    // the one loaded when the game took no place, the one saved, or after the player gave up,
    // the one the file holds then; nothing once a failed save's game is to close.
    void RankGame(std::int64_t moves, std::int64_t seconds, bool hinted) const;
    // View Highscores: loads the table and shows it.
    void ViewScores() const;

  private:
    // The table that stands once the save landed, after as many tries as the player wanted;
    // nothing when it never did.
    std::optional<ScoreTable> Save(std::int64_t moves, std::int64_t seconds,
                                   const std::string& name) const;
    void ShowIfWanted(const ScoreTable& table) const;

    Steps steps_;
};

}  // namespace corvella
