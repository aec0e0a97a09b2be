#pragma once

#include <cstdint>

#include "ScoreTable.h"

namespace corvella {

// What the ranking of a won game does once the table is loaded: the places the game takes, and
// whether the player is asked for a name, which is also whether the game is saved. A game that
// takes no place leaves the table as loaded, and that table is the one shown.
struct RankingPlan {
    Places places;

    bool AskName() const { return places.Any(); }

    bool operator==(const RankingPlan&) const = default;
};

// Plans the ranking of a game of `moves` and whole `seconds` against `loaded`, the table as the
// file held it (InsertResult, on a copy). A `hinted` game takes no place, whatever it beat.
RankingPlan PlanRanking(const ScoreTable& loaded, std::int64_t moves, std::int64_t seconds,
                        bool hinted);

}  // namespace corvella
