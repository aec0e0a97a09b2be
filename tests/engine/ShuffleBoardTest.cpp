#include "ShuffleBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "ClockSeededRandom.h"
#include "SequenceRandom.h"

namespace corvella {
namespace {

using testing::SequenceRandom;

// A board in row order as text, for readable expectations.
std::string Rows(const Board& board) {
    std::string text;
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 4; ++x) {
            text += std::to_string(board.At(x, y)) + (x < 4 ? " " : "\n");
        }
    }
    return text;
}

// The fifteen cells other than (4, 4) hold 1 to 15 once each, and (4, 4) a copy of one of them.
void ExpectFifteenTilesOnce(const Board& board) {
    std::multiset<int> values;
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 4; ++x) {
            if (x != 4 || y != 4) {
                values.insert(board.At(x, y));
            }
        }
    }
    EXPECT_EQ(values, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}))
        << Rows(board);
    EXPECT_GE(board.At(4, 4), 1);
    EXPECT_LE(board.At(4, 4), 15);
}

// With the blank in the corner, a board is reachable from the solved one exactly when the
// fifteen tiles in reading order form an even permutation.
bool Solvable(const Board& board) {
    int tiles[15];
    int n = 0;
    for (int y = 1; y <= 4; ++y) {
        for (int x = 1; x <= 4; ++x) {
            if (x != 4 || y != 4) {
                tiles[n++] = board.At(x, y);
            }
        }
    }
    int inversions = 0;
    for (int i = 0; i < 15; ++i) {
        for (int j = i + 1; j < 15; ++j) {
            inversions += tiles[i] > tiles[j] ? 1 : 0;
        }
    }
    return inversions % 2 == 0;
}

TEST(ShuffleBoardTest, AllZeroDrawsGiveTheSolvedArrangementWithAStaleTwelve) {
    SequenceRandom zeros;
    const Board board = ShuffleBoard(zeros);
    EXPECT_EQ(Rows(board),
              "1 2 3 4\n"
              "5 6 7 8\n"
              "9 10 11 12\n"
              "13 14 15 12\n");
    EXPECT_EQ(zeros.Seeds(), 1);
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
                      TargetCase{0.5f, 3, 2}));

TEST(ShuffleBoardTest, EverySeedGivesAFullSolvableBoard) {
    // A seeded generator standing in for the clock, so a failure can be replayed.
    class SeededRandom final : public RandomSource {
      public:
        explicit SeededRandom(unsigned seed) : engine_(seed) {}
        void Seed() override {}
        float Next() override { return static_cast<float>(engine_() >> 8) / 16777216.0f; }

      private:
        std::mt19937 engine_;
    };
    for (unsigned seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom random(seed);
        const Board board = ShuffleBoard(random);
        ExpectFifteenTilesOnce(board);
        EXPECT_TRUE(Solvable(board)) << Rows(board);
    }
}

TEST(ShuffleBoardTest, GamesStartedOneAfterAnotherDiffer) {
    const Board first = ShuffleBoard();
    const Board second = ShuffleBoard();
    EXPECT_NE(Rows(first), Rows(second));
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
