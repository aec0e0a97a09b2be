#pragma once

#include <chrono>

namespace corvella {

// Where the game's time comes from. Only differences of readings are used, so any monotonic
// source fits; tests pass a clock they advance by hand.
class Clock {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;
    virtual TimePoint Now() const = 0;
};

// The game's clock: monotonic, so a change of the wall clock never moves a running game's time.
class SteadyClock final : public Clock {
  public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace corvella
