#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "BoardRules.h"
#include "Solver.h"

namespace corvella::solver::testing {

// The goal as tests write boards.
inline constexpr const char* kGoal = R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)";

// Sixteen cells in row order, separated by any blanks and line breaks: numbers, and "_" or 0 for
// the blank. Tests write boards as four-row grids in raw string literals.
inline Cells FromText(const std::string& text) {
    Cells cells{};
    std::istringstream in(text);
    for (auto& cell : cells) {
        std::string token;
        in >> token;
        cell = static_cast<std::uint8_t>(token == "_" || token.empty() ? 0 : std::stoi(token));
    }
    return cells;
}

// The board as one line of sixteen numbers, 0 for the blank: how test listings name a case.
inline std::string OneLine(const Cells& cells) {
    std::string text;
    for (const std::uint8_t cell : cells) {
        text += (text.empty() ? "" : " ") + std::to_string(cell);
    }
    return text;
}

// The goal after `slides` random legal slides of the blank (seeded, so always the same board).
inline Cells RandomWalk(std::uint32_t seed, int slides) {
    std::mt19937 random(seed);
    Cells cells = BoardRules::Goal();
    int blank = BoardRules::kCells - 1;
    for (int i = 0; i < slides; ++i) {
        std::vector<int> next;
        for (int cell = 0; cell < BoardRules::kCells; ++cell) {
            if (BoardRules::AreAdjacent(cell, blank)) {
                next.push_back(cell);
            }
        }
        const int from = next[random() % next.size()];
        BoardRules::Apply(cells, *BoardRules::SlideFrom(cells, from));
        blank = from;
    }
    return cells;
}

// Success when every move is a legal slide from `start` and the last one leaves the goal.
inline ::testing::AssertionResult ReachesGoal(const Cells& start, const std::vector<Move>& moves) {
    Cells board = start;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!BoardRules::Apply(board, moves[i])) {
            return ::testing::AssertionFailure()
                   << "move " << i << " (tile " << moves[i].tile << " from " << moves[i].from
                   << " to " << moves[i].to << ") is not a legal slide";
        }
    }
    if (board != BoardRules::Goal()) {
        return ::testing::AssertionFailure() << "the moves stop short of the goal";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace corvella::solver::testing
