#pragma once

#include <cstdint>

#include "ScoreTable.h"

namespace corvella {

// The place a finished game took in one half of the table, if any.
struct PlaceHit {
    bool Found = false;
    std::uint8_t Place = 0;  // 1, 2 or 3 when Found

    bool operator==(const PlaceHit&) const = default;
};

// The first of entries 1 to 3 whose Moves differ between `before` and `after`.
PlaceHit MovesHit(const ScoreTable& before, const ScoreTable& after);
// The first of entries 4 to 6 whose Time differs between `before` and `after`, as place 1 to 3.
PlaceHit TimeHit(const ScoreTable& before, const ScoreTable& after);

}  // namespace corvella
