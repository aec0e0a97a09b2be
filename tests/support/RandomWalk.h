#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "Board.h"

namespace corvella::testing {

// The goal after `slides` random slides of a neighbour of the blank into it (seeded, so always
// the same board): a board that is solvable by construction, with the blank anywhere.
inline Board RandomWalk(std::uint32_t seed, int slides) {
    std::mt19937 random(seed);
    Board board;
    for (int i = 0; i < slides; ++i) {
        std::vector<int> next;
        for (int cell = 0; cell < Board::kCells; ++cell) {
            if (Board::AreNeighbours(cell, board.BlankIndex())) {
                next.push_back(cell);
            }
        }
        board.SlideTiles(next[random() % next.size()]);
    }
    return board;
}

}  // namespace corvella::testing
