#pragma once

#include <cstdint>

namespace corvella {

// The places a finished game took: 1, 2 or 3 in each half of the table, 0 in a half where it took
// none. With both set, the places were earned for moves AND time.
struct Places {
    std::uint8_t moves = 0;
    std::uint8_t time = 0;

    bool Any() const { return moves != 0 || time != 0; }
    bool operator==(const Places&) const = default;
};

}  // namespace corvella
