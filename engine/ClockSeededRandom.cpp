#include "ClockSeededRandom.h"

#include <chrono>
#include <cstdint>

namespace corvella {

void ClockSeededRandom::Seed() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seq);
}

float ClockSeededRandom::Next() {
    // The top 24 bits of a draw give every float in [0, 1) on a 2^-24 grid, and never 1.0
    // (std::generate_canonical<float> can round up to 1.0).
    return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace corvella
