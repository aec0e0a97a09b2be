#pragma once

#include "BoardText.h"
#include "FakeClock.h"
#include "Game.h"
#include "SequenceRandom.h"

namespace corvella::testing {

// A game on a frozen clock whose shuffle draws only zeros: every new game starts on the goal
// itself (no solved test runs until a move), so two presses win it:
//   1  2  3  4
//   5  6  7  8
//   9 10 11 12
//  13 14 15  _
struct GameFixture {
    FakeClock clock;
    SequenceRandom random;
    Game game{clock, random};
};

}  // namespace corvella::testing
