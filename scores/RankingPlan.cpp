#include "RankingPlan.h"

namespace corvella {

RankingPlan PlanRanking(const ScoreTable& loaded, std::int64_t moves, std::int64_t seconds,
                        bool hinted) {
    // The tables record unaided play only.
    if (hinted) {
        return {};
    }
    ScoreTable table = loaded;
    const Places places = InsertResult(table, moves, seconds);
    return {.places = places, .askName = places.Any()};
}

}  // namespace corvella
