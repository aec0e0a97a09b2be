#include "ClockSeededRandom.h"

#include <chrono>
#include <cstdint>

#include "UnitFloat.h"

namespace corvella {

void ClockSeededRandom::Seed() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seq);
}

float ClockSeededRandom::Next() {
    return UnitFloat(static_cast<std::uint32_t>(engine_()));
}

}  // namespace corvella
