#include "UnitFloat.h"

namespace corvella {

float UnitFloat(std::uint32_t draw) {
    return static_cast<float>(draw >> 8) * (1.0f / 16777216.0f);
}

}  // namespace corvella
