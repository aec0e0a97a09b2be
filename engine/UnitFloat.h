#pragma once

#include <cstdint>

namespace corvella {

// A 32-bit random draw as a uniform float in [0, 1): its top 24 bits on a 2^-24 grid, so every
// result is exact and 1.0 never comes out (std::generate_canonical<float> can round up to 1.0).
float UnitFloat(std::uint32_t draw);

}  // namespace corvella
