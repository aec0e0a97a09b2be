#pragma once

#include <chrono>

#include "Clock.h"

namespace corvella::testing {

// A clock that stands still until the test moves it.
class FakeClock final : public Clock {
  public:
    TimePoint Now() const override { return now_; }
    void Advance(std::chrono::nanoseconds by) { now_ += by; }

  private:
    TimePoint now_{std::chrono::hours(1000)};
};

}  // namespace corvella::testing
