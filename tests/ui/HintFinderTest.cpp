// FindHint on the game's boards, and how it honours a request to stop.
#include <gtest/gtest.h>

#include <stop_token>

#include "BoardText.h"
#include "HintFinder.h"

namespace corvella {
namespace {

using testing::BoardFrom;

// 64 moves to go; the search expands millions of nodes, most of a second in an optimised build.
constexpr const char* kSixtyFourMoves = "4 11 14 9|15 8 3 1|5 2 7 13|12 10 6 _";

TEST(HintFinderTest, NamesTheFirstSlideOfAShortestSolution) {
    const Board board = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|_ 13 14 15");
    const auto hint = FindHint(board);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->cell, 13);
    EXPECT_EQ(hint->movesToGo, 3);
}

TEST(HintFinderTest, ASolvedBoardHasNoHint) {
    const Board board = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|13 14 15 _");
    EXPECT_FALSE(FindHint(board));
}

// The window asks a search it no longer needs to stop and then waits for its thread; a search
// that did not pass the request on to the solver would go on to the end.
TEST(HintFinderTest, AStopAskedBeforehandSearchesNothing) {
    const Board board = BoardFrom(kSixtyFourMoves);
    // A board the solver would solve: nothing comes back only because of the stop.
    ASSERT_TRUE(board.IsValid());
    ASSERT_TRUE(board.IsSolvable());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(FindHint(board, stop.get_token()));
}

}  // namespace
}  // namespace corvella
