#include "BoardRules.h"

#include <gtest/gtest.h>

#include "BoardHelpers.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::kSolvedRows;

TEST(BoardRulesTest, OnlyTilesNextToTheBlankSlide) {
    Board board = BoardFrom(kSolvedRows);
    EXPECT_EQ(BoardRules::SlideFrom(board, 11), (Move{12, 11, 15}));
    EXPECT_EQ(BoardRules::SlideFrom(board, 14), (Move{15, 14, 15}));
    EXPECT_FALSE(BoardRules::SlideFrom(board, 10).has_value());  // diagonal
    EXPECT_FALSE(BoardRules::SlideFrom(board, 12).has_value());  // same row, not adjacent
    EXPECT_FALSE(BoardRules::SlideFrom(board, 15).has_value());  // the blank itself

    // Board 3 and 4 are neighbours in reading order but sit on different rows.
    Board wrap = BoardFrom(R"(
 1  2  3  _
 4  5  6  7
 8  9 10 11
12 13 14 15
)");
    EXPECT_FALSE(BoardRules::Apply(wrap, Move{4, 4, 3}));
    EXPECT_FALSE(BoardRules::Apply(board, Move{11, 11, 15}));  // wrong tile named
    EXPECT_TRUE(BoardRules::Apply(board, Move{12, 11, 15}));
    EXPECT_EQ(board, BoardFrom(R"(
 1  2  3  4
 5  6  7  8
 9 10 11  _
13 14 15 12
)"));
}

}  // namespace
}  // namespace corvella
