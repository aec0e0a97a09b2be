#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "BoardRules.h"
#include "BoardText.h"
#include "RandomWalk.h"
#include "Solver.h"

namespace corvella::testing {

// Success when every move is a legal slide from `start` and the last one leaves the goal.
inline ::testing::AssertionResult ReachesGoal(const Board& start, const std::vector<Move>& moves) {
    Board board = start;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!BoardRules::Apply(board, moves[i])) {
            return ::testing::AssertionFailure()
                   << "move " << i << " (tile " << moves[i].tile << " from " << moves[i].from
                   << " to " << moves[i].to << ") is not a legal slide";
        }
    }
    if (board != Board()) {
        return ::testing::AssertionFailure() << "the moves stop short of the goal";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace corvella::testing
