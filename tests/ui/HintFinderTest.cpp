// FindHint on boards as the window shows them, and how it honours a request to stop.
#include <gtest/gtest.h>

#include <stop_token>

#include "BoardRules.h"
#include "HintFinder.h"
#include "ShownBoard.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::ShownBoard;

// 64 moves to go; the search expands millions of nodes, most of a second in an optimised build.
constexpr const char* kSixtyFourMoves = "4 11 14 9|15 8 3 1|5 2 7 13|12 10 6 _";

solver::Cells SolverCells(const ShownBoard& board) {
    solver::Cells cells{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = static_cast<int>(i) == board.blank
                       ? 0
                       : static_cast<std::uint8_t>(std::stoi(board.cells[i].caption));
    }
    return cells;
}

TEST(HintFinderTest, NamesTheFirstSlideOfAShortestSolution) {
    const ShownBoard board = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|_ 13 14 15");
    const auto hint = FindHint(board.cells, board.blank);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->cell, 13);
    EXPECT_EQ(hint->movesToGo, 3);
}

TEST(HintFinderTest, ASolvedBoardHasNoHint) {
    const ShownBoard board = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|13 14 15 _");
    EXPECT_FALSE(FindHint(board.cells, board.blank));
}

// The window asks a search it no longer needs to stop and then waits for its thread; a search
// that did not pass the request on to the solver would go on to the end.
TEST(HintFinderTest, AStopAskedBeforehandSearchesNothing) {
    const ShownBoard board = BoardFrom(kSixtyFourMoves);
    // A board the solver would solve: nothing comes back only because of the stop.
    ASSERT_TRUE(solver::BoardRules::IsValid(SolverCells(board)));
    ASSERT_TRUE(solver::BoardRules::IsSolvable(SolverCells(board)));
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(FindHint(board.cells, board.blank, stop.get_token()));
}

}  // namespace
}  // namespace corvella
