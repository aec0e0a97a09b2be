#pragma once

#include <cstdint>
#include <string>

namespace corvella {

// One result on the score table: the moves and the whole seconds of a game and who played it.
// The name is UTF-8 text and may be empty.
struct HSEntry {
    std::int16_t Moves = 0;
    std::int16_t Time = 0;
    std::string Name;

    bool operator==(const HSEntry&) const = default;
};

}  // namespace corvella
