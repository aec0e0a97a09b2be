#include "RankingPlan.h"

namespace corvella {

RankingPlan PlanRanking(const ScoreTable& loaded, std::int64_t moves, std::int64_t seconds,
                        bool hinted) {
    // The tables record unaided play only.
    if (hinted) {
        return {};
    }
    ScoreTable table = loaded;
    return {.places = InsertResult(table, moves, seconds)};
}

}  // namespace corvella
