#include "PlaceHit.h"

namespace corvella {

PlaceHit MovesHit(const ScoreTable& before, const ScoreTable& after) {
    for (int i = 1; i <= 3; ++i) {
        if (before.Entry(i).Moves != after.Entry(i).Moves) {
            return PlaceHit{true, static_cast<std::uint8_t>(i)};
        }
    }
    return {};
}

PlaceHit TimeHit(const ScoreTable& before, const ScoreTable& after) {
    for (int i = 4; i <= 6; ++i) {
        if (before.Entry(i).Time != after.Entry(i).Time) {
            return PlaceHit{true, static_cast<std::uint8_t>(i - 3)};
        }
    }
    return {};
}

}  // namespace corvella
