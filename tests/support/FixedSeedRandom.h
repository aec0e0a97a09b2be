#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "RandomSource.h"
#include "UnitFloat.h"

namespace corvella::testing {

// The game's own kind of random source with fixed seeds instead of the clock: the n-th Seed()
// seeds a Mersenne Twister with the n-th of `seeds` (starting over after the last), so every run
// deals the same boards. Draws become floats by the game's own UnitFloat. Counts its draws.
class FixedSeedRandom final : public RandomSource {
  public:
    explicit FixedSeedRandom(std::vector<std::uint32_t> seeds) : seeds_(std::move(seeds)) {}

    void Seed() override {
        engine_.seed(seeds_.at(next_));
        next_ = (next_ + 1) % seeds_.size();
    }
    float Next() override {
        ++draws_;
        return UnitFloat(static_cast<std::uint32_t>(engine_()));
    }
    long Draws() const { return draws_; }

  private:
    std::vector<std::uint32_t> seeds_;
    std::size_t next_ = 0;
    std::mt19937 engine_;
    long draws_ = 0;
};

}  // namespace corvella::testing
