#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "RandomSource.h"

namespace corvella::testing {

// Plays back a fixed list of draws, over and over; counts the seedings. An empty list draws 0.
class SequenceRandom final : public RandomSource {
  public:
    explicit SequenceRandom(std::vector<float> draws = {}) : draws_(std::move(draws)) {}

    void Seed() override { ++seeds_; }
    float Next() override {
        if (draws_.empty()) {
            return 0.0f;
        }
        const float value = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return value;
    }
    int Seeds() const { return seeds_; }

  private:
    std::vector<float> draws_;
    std::size_t next_ = 0;
    int seeds_ = 0;
};

}  // namespace corvella::testing
