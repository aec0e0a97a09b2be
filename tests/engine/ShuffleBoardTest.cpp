#include "ShuffleBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "BoardText.h"
#include "ClockSeededRandom.h"
#include "FixedSeedRandom.h"
#include "NamePart.h"
#include "SequenceRandom.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::FixedSeedRandom;
using testing::Rows;
using testing::SequenceRandom;

// The fifteen cells other than the bottom-right one hold 1 to 15 once each; the blank is there.
void ExpectFifteenTilesOnce(const Board& board) {
    std::multiset<int> values;
    for (int cell = 0; cell < 15; ++cell) {
        values.insert(board.At(cell));
    }
    EXPECT_EQ(values, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}))
        << Rows(board);
    EXPECT_EQ(board.BlankIndex(), 15);
}

// With the blank in the corner, a board is reachable from the solved one exactly when the
// fifteen tiles in reading order form an even permutation.
bool Solvable(const Board& board) {
    int tiles[15];
    for (int cell = 0; cell < 15; ++cell) {
        tiles[cell] = board.At(cell);
    }
    int inversions = 0;
    for (int i = 0; i < 15; ++i) {
        for (int j = i + 1; j < 15; ++j) {
            inversions += tiles[i] > tiles[j] ? 1 : 0;
        }
    }
    return inversions % 2 == 0;
}

// Every slide is vertical with k = 1: the first takes the blank up the last column to row 1, and
// from then on it goes between rows 1 and 2 there. Most tiles stay home, so all 50 passes run, and
// the walk down to the corner leaves the goal.
TEST(ShuffleBoardTest, AllZeroDrawsGiveTheSolvedBoard) {
    SequenceRandom zeros;
    const Board board = ShuffleBoard(zeros);
    EXPECT_EQ(board, BoardFrom(testing::kSolvedRows));
    EXPECT_EQ(zeros.Seeds(), 1);
}

// One real shuffle, pinned: any change to the walk, to how the draws are used or to when it stops
// moves some tile. Seed 79's first draws slide the blank from (4, 4) along row 4 to column 2
// (r = 0.5007 is above 0.5, s = 0.399), up column 2 to row 2 (r = 0.468, s = 0.462), then along
// row 2 to column 4 (r = 0.5008, s = 0.814), which leaves
//    1  2  3  4
//    5  7  8  _
//    9  6 11 12
//   13 10 14 15
// The first pass of 500 slides ends with the blank on (1, 2), no tile at home, but 5, the home
// tile of the blank's cell, the last to leave it: that counts as at home, so a second pass runs;
// it leaves no cell at home.
TEST(ShuffleBoardTest, FixedDrawsGiveOneExactBoard) {
    FixedSeedRandom random({79});
    const Board board = ShuffleBoard(random);
    EXPECT_EQ(board, BoardFrom(R"(
11  1 12 13
 6  3  8  9
 4  7 15  2
 5 10 14  _
)"));
    EXPECT_EQ(random.Draws(), 2L * 500L * 2L);  // two passes of 500 slides, two draws each
    ExpectFifteenTilesOnce(board);
    EXPECT_TRUE(Solvable(board));
}

// A source counting its draws: 50 passes of 500 slides, two draws each, when no pass ever
// leaves every tile away from home.
class CountingZeros final : public RandomSource {
  public:
    void Seed() override {}
    float Next() override {
        ++draws;
        return 0.0f;
    }
    long draws = 0;
};

TEST(ShuffleBoardTest, StopsAfterFiftyPassesWhenTilesStayHome) {
    CountingZeros zeros;
    ShuffleBoard(zeros);
    EXPECT_EQ(zeros.draws, 50L * 500L * 2L);
}

struct TargetCase {
    float s;
    int current;
    int target;
};

class ShuffleSlideTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ShuffleSlideTargetTest, PicksOneOfTheOtherThreePositions) {
    EXPECT_EQ(ShuffleSlideTarget(GetParam().s, GetParam().current), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ShuffleSlideTargetTest,
    ::testing::Values(TargetCase{0.0f, 4, 1}, TargetCase{std::nextafter(0.25f, 0.0f), 4, 1},
                      TargetCase{0.25f, 4, 2}, TargetCase{0.5f, 4, 2}, TargetCase{0.75f, 4, 2},
                      TargetCase{std::nextafter(0.75f, 1.0f), 4, 3},
                      TargetCase{std::nextafter(1.0f, 0.0f), 4, 3},
                      // Positions at or past the blank's own shift one further.
                      TargetCase{0.0f, 1, 2}, TargetCase{0.5f, 2, 3}, TargetCase{0.9f, 3, 4},
                      TargetCase{0.5f, 3, 2}),
    [](const auto& row) {
        return "Draw" + testing::NamePart(row.param.s) + "At" +
               testing::NamePart(row.param.current);
    });

TEST(ShuffleBoardTest, EverySeedGivesAFullSolvableBoard) {
    // A seeded generator standing in for the clock, so a failure can be replayed.
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        FixedSeedRandom random({seed});
        const Board board = ShuffleBoard(random);
        ExpectFifteenTilesOnce(board);
        EXPECT_TRUE(Solvable(board)) << Rows(board);
    }
}

TEST(ShuffleBoardTest, GamesStartedOneAfterAnotherDiffer) {
    ClockSeededRandom random;
    const Board first = ShuffleBoard(random);
    const Board second = ShuffleBoard(random);
    EXPECT_NE(first, second);
    ExpectFifteenTilesOnce(first);
    EXPECT_TRUE(Solvable(second));
}

TEST(ClockSeededRandomTest, DrawsStayInTheUnitInterval) {
    ClockSeededRandom random;
    random.Seed();
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.Next();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
}

}  // namespace
}  // namespace corvella
