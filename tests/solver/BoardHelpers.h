#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "BoardRules.h"
#include "BoardText.h"
#include "Solver.h"

namespace corvella::solver::testing {

using corvella::testing::BoardFrom;
using corvella::testing::kSolvedRows;

// The board as one line of sixteen numbers, 0 for the blank: how test listings name a case.
inline std::string OneLine(const Board& board) {
    std::string text;
    for (const std::uint8_t tile : board.InRowOrder()) {
        text += (text.empty() ? "" : " ") + std::to_string(tile);
    }
    return text;
}

// The goal after `slides` random legal slides of the blank (seeded, so always the same board).
inline Board RandomWalk(std::uint32_t seed, int slides) {
    std::mt19937 random(seed);
    Board board;
    int blank = Board::kCells - 1;
    for (int i = 0; i < slides; ++i) {
        std::vector<int> next;
        for (int cell = 0; cell < Board::kCells; ++cell) {
            if (BoardRules::AreAdjacent(cell, blank)) {
                next.push_back(cell);
            }
        }
        const int from = next[random() % next.size()];
        BoardRules::Apply(board, *BoardRules::SlideFrom(board, from));
        blank = from;
    }
    return board;
}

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

}  // namespace corvella::solver::testing
