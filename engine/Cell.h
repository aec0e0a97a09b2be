#pragma once

#include <string>

namespace corvella {

// One cell of the tile grid as the player sees it: the tile button's caption and its flags.
struct Cell {
    std::string caption;
    bool visible = true;
    bool enabled = true;

    bool operator==(const Cell&) const = default;
};

}  // namespace corvella
