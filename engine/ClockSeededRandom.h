#pragma once

#include <random>

#include "RandomSource.h"

namespace corvella {

// The game's random source: a Mersenne Twister seeded afresh from the high-resolution clock on
// every Seed(), so two games started within the same second still differ.
class ClockSeededRandom final : public RandomSource {
  public:
    void Seed() override;
    float Next() override;

  private:
    std::mt19937 engine_;
};

}  // namespace corvella
