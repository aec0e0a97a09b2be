#pragma once

namespace corvella {

// The best next move for a board: the cell of the tile that a shortest solution slides first, and
// how many moves a perfect player still needs from that board. A cell of -1 names no tile.
struct Hint {
    int cell = -1;
    int movesToGo = 0;

    bool operator==(const Hint&) const = default;
};

}  // namespace corvella
