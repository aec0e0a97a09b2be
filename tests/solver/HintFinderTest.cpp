// The hint rule on the game's boards: the first slide of a shortest solution, the hints along the
// whole of it, and how the search honours a request to stop.
#include <gtest/gtest.h>

#include <stop_token>
#include <vector>

#include "BoardText.h"
#include "HintFinder.h"

namespace corvella {
namespace {

using testing::BoardFrom;

// 64 moves to go; the search expands millions of nodes, most of a second in an optimised build.
constexpr const char* kSixtyFourMoves = "4 11 14 9|15 8 3 1|5 2 7 13|12 10 6 _";

TEST(HintFinderTest, NamesTheFirstSlideOfAShortestSolution) {
    const Board board = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|_ 13 14 15");
    const auto hint = HintFinder::FindHint(board);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->cell, 13);
    EXPECT_EQ(hint->movesToGo, 3);
}

TEST(HintFinderTest, ASolvedBoardHasNoHint) {
    const Board board = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|13 14 15 _");
    EXPECT_FALSE(HintFinder::FindHint(board));
    EXPECT_TRUE(HintFinder::FindWay(board).empty());
}

// Following the way's hints one by one solves the board, each hint counting the moves left, and
// each is the hint the rule gives the board it is for.
TEST(HintFinderTest, TheWayHoldsTheHintForEveryBoardAlongIt) {
    Board board = BoardFrom("5 1 2 4|9 6 3 8|13 10 7 11|14 15 _ 12");
    const HintWay way = HintFinder::FindWay(board);
    ASSERT_EQ(way.size(), 11U);
    for (std::size_t i = 0; i < way.size(); ++i) {
        EXPECT_EQ(way[i].movesToGo, static_cast<int>(way.size() - i)) << "hint " << i;
        const std::optional<Hint> alone = HintFinder::FindHint(board);
        ASSERT_TRUE(alone) << "hint " << i;
        EXPECT_EQ(alone->movesToGo, way[i].movesToGo) << "hint " << i;
        ASSERT_TRUE(Board::AreNeighbours(way[i].cell, board.BlankIndex())) << "hint " << i;
        ASSERT_TRUE(board.SlideTiles(way[i].cell));
    }
    EXPECT_TRUE(board.IsSolved());
}

TEST(HintFinderTest, AnUnsolvableBoardHasNoWay) {
    const Board board = BoardFrom("1 2 3 4|5 6 7 8|9 10 11 12|13 15 14 _");
    EXPECT_TRUE(HintFinder::FindWay(board).empty());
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
    EXPECT_FALSE(HintFinder::FindHint(board, stop.get_token()));
    EXPECT_TRUE(HintFinder::FindWay(board, stop.get_token()).empty());
}

}  // namespace
}  // namespace corvella
