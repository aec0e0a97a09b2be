// Which boards read from outside hold the sixteen values once each, and which of them slides can
// bring to the solved board.
#include "Board.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "BoardText.h"
#include "RandomWalk.h"

namespace corvella {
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
    EXPECT_EQ(BoardFrom(GetParam().cells).IsSolvable(), GetParam().solvable);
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

TEST(BoardSolvabilityTest, RandomWalksAreSolvableAndOneSwapMoreIsNot) {
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const Board board = RandomWalk(seed, 200 + static_cast<int>(seed));
        EXPECT_TRUE(board.IsSolvable()) << "seed " << seed;
        // Swap the first two tiles (skipping the blank): the parity flips, the blank stays.
        Board::Tiles tiles = board.InRowOrder();
        const std::size_t a = tiles[0] == 0 ? 1 : 0;
        const std::size_t b = tiles[a + 1] == 0 ? a + 2 : a + 1;
        std::swap(tiles[a], tiles[b]);
        EXPECT_FALSE(Board(tiles).IsSolvable()) << "seed " << seed;
    }
}

struct ValueCase {
    const char* name;
    bool valid;
    const char* cells;
};

void PrintTo(const ValueCase& param, std::ostream* out) {
    *out << OneLine(BoardFrom(param.cells));
}

class BoardValidityTest : public ::testing::TestWithParam<ValueCase> {};

// Only the sixteen values once each make a board, and a board that is none is never solvable.
TEST_P(BoardValidityTest, HoldsEachValueOnce) {
    const Board board = BoardFrom(GetParam().cells);
    EXPECT_EQ(board.IsValid(), GetParam().valid);
    if (!GetParam().valid) {
        EXPECT_FALSE(board.IsSolvable());
    }
}

INSTANTIATE_TEST_SUITE_P(HandBoards, BoardValidityTest,
                         ::testing::Values(ValueCase{"Goal", true, kSolvedRows},
                                           ValueCase{"ATileTwice", false, R"(
 1  1  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)"},
                                           ValueCase{"SixteenInsteadOfOne", false, R"(
16  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)"},
                                           ValueCase{"NoBlank", false, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  1
)"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace corvella
