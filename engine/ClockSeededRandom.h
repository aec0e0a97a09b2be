#pragma once

#include <random>

#include "RandomSource.h"

namespace corvella {

// The game's random source: a Mersenne Twister seeded afresh from the clock on every Seed(), which
// the shuffle calls once per game. Each board thus depends only on the moment its game started,
// never on how many draws the games before it took, and nothing carries over between games. The
// clock is the high-resolution one so that two games started within the same second still
// differ; a seed in whole seconds would deal them the same board.
class ClockSeededRandom final : public RandomSource {
  public:
    void Seed() override;
    float Next() override;

  private:
    std::mt19937 engine_;
};

}  // namespace corvella
