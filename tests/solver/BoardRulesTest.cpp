#include "BoardRules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include "BoardHelpers.h"

namespace corvella::solver {
namespace {

using testing::BoardFrom;
using testing::kSolvedRows;
using testing::OneLine;
using testing::RandomWalk;

struct ParityCase {
    const char* name;
    bool solvable;
    const char* cells;
};

// Shows the board in test listings and failures, on one line.
void PrintTo(const ParityCase& param, std::ostream* out) {
    *out << OneLine(BoardFrom(param.cells));
}

class SolvabilityTest : public ::testing::TestWithParam<ParityCase> {};

TEST_P(SolvabilityTest, MatchesReachability) {
    EXPECT_EQ(BoardRules::IsSolvable(BoardFrom(GetParam().cells)), GetParam().solvable);
}

INSTANTIATE_TEST_SUITE_P(HandBoards, SolvabilityTest,
                         ::testing::Values(ParityCase{"Goal", true, kSolvedRows},
                                           ParityCase{"LastTwoSwapped", false, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 15 14  _
)"},
                                           ParityCase{"BlankOneLeft", true, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14  _ 15
)"},
                                           // A tile swapped with the blank across two cells is no
                                           // slide: odd swap, even distance.
                                           ParityCase{"BlankJumpedTwo", false, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13  _ 15 14
)"},
                                           ParityCase{"BlankTopLeftByWalk", true, R"(
 _  1  2  3
 5  6  7  4
 9 10 11  8
13 14 15 12
)"},
                                           ParityCase{"BlankTopLeftSwappedWithOne", false, R"(
 _  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  1
)"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(BoardRulesTest, RandomWalksAreSolvableAndOneSwapMoreIsNot) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const Board board = RandomWalk(seed, 200 + static_cast<int>(seed));
        EXPECT_TRUE(BoardRules::IsSolvable(board)) << "seed " << seed;
        // Swap the first two tiles (skipping the blank): the parity flips, the blank stays.
        Board::Tiles tiles = board.InRowOrder();
        const std::size_t a = tiles[0] == 0 ? 1 : 0;
        const std::size_t b = tiles[a + 1] == 0 ? a + 2 : a + 1;
        std::swap(tiles[a], tiles[b]);
        EXPECT_FALSE(BoardRules::IsSolvable(Board(tiles))) << "seed " << seed;
    }
}

TEST(BoardRulesTest, ValidBoardsHoldEachValueOnce) {
    EXPECT_TRUE(BoardRules::IsValid(Board()));
    EXPECT_FALSE(BoardRules::IsValid(BoardFrom(R"(
 1  1  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)")));
    EXPECT_FALSE(BoardRules::IsValid(BoardFrom(R"(
16  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)")));
    EXPECT_FALSE(BoardRules::IsValid(BoardFrom(R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  1
)")));
    EXPECT_FALSE(BoardRules::IsSolvable(BoardFrom(R"(
 1  1  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)")));
}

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
}  // namespace corvella::solver
