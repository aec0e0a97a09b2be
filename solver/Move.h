#pragma once

namespace corvella {

// One slide: the tile numbered `tile` moves from cell `from` into the blank at the adjacent cell
// `to`, which leaves the blank on `from`. Cells count 0..15 in row order.
struct Move {
    int tile = 0;
    int from = 0;
    int to = 0;

    bool operator==(const Move&) const = default;
};

}  // namespace corvella
