#include "Board.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "BoardText.h"
#include "NamePart.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::kSolvedRows;

// The board every slide below starts from: the blank in the middle, at cell 5.
constexpr const char* kMiddle = R"(
 1  2  3  4
 5  _  7  8
 9 10 11 12
13 14 15  6
)";

struct SlideCase {
    const char* name;
    int target;
    bool slid;
    const char* after;
};

void PrintTo(const SlideCase& param, std::ostream* out) {
    *out << param.name;
}

class BoardSlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(BoardSlideTest, MovesEveryTileBetweenTheBlankAndTheTarget) {
    Board board = BoardFrom(kMiddle);
    EXPECT_EQ(board.SlideTiles(GetParam().target), GetParam().slid);
    EXPECT_EQ(board, BoardFrom(GetParam().after));
    EXPECT_EQ(board.BlankIndex(), GetParam().slid ? GetParam().target : 5);
}

INSTANTIATE_TEST_SUITE_P(Targets, BoardSlideTest,
                         ::testing::Values(SlideCase{"OneToTheLeft", 4, true, R"(
 1  2  3  4
 _  5  7  8
 9 10 11 12
13 14 15  6
)"},
                                           SlideCase{"TwoToTheRight", 7, true, R"(
 1  2  3  4
 5  7  8  _
 9 10 11 12
13 14 15  6
)"},
                                           SlideCase{"OneFromAbove", 1, true, R"(
 1  _  3  4
 5  2  7  8
 9 10 11 12
13 14 15  6
)"},
                                           SlideCase{"TwoFromBelow", 13, true, R"(
 1  2  3  4
 5 10  7  8
 9 14 11 12
13  _ 15  6
)"},
                                           SlideCase{"TheBlankItself", 5, false, kMiddle},
                                           SlideCase{"OutOfLine", 10, false, kMiddle},
                                           SlideCase{"BeforeTheBoard", -1, false, kMiddle},
                                           SlideCase{"PastTheBoard", 16, false, kMiddle}),
                         [](const ::testing::TestParamInfo<SlideCase>& slide) {
                             return slide.param.name;
                         });

TEST(BoardTest, StartsSolvedAndKnowsItsBlank) {
    const Board solved;
    EXPECT_EQ(solved, BoardFrom(kSolvedRows));
    EXPECT_TRUE(solved.IsSolved());
    EXPECT_EQ(solved.BlankIndex(), 15);
    EXPECT_FALSE(BoardFrom(kMiddle).IsSolved());
    EXPECT_EQ(BoardFrom(kMiddle).BlankIndex(), 5);
}

TEST(BoardTest, ABoardWithoutABlankTakesNoSlide) {
    Board full = BoardFrom("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 15");
    EXPECT_EQ(full.BlankIndex(), -1);
    EXPECT_FALSE(full.SlideTiles(14));
    EXPECT_FALSE(full.SlideTiles(11));
}

struct NeighbourCase {
    int cell;
    Direction direction;
    int neighbour;
};

class BoardNeighbourTest : public ::testing::TestWithParam<NeighbourCase> {};

std::string NeighbourName(const ::testing::TestParamInfo<NeighbourCase>& row) {
    constexpr const char* kWays[] = {"Left", "Up", "Right", "Down"};
    return "Cell" + testing::NamePart(row.param.cell) +
           kWays[static_cast<int>(row.param.direction)];
}

TEST_P(BoardNeighbourTest, StopsAtTheEdge) {
    EXPECT_EQ(Board::Neighbour(GetParam().cell, GetParam().direction), GetParam().neighbour);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, BoardNeighbourTest,
    ::testing::Values(NeighbourCase{5, Direction::Left, 4}, NeighbourCase{5, Direction::Right, 6},
                      NeighbourCase{5, Direction::Up, 1}, NeighbourCase{5, Direction::Down, 9},
                      // Never wrapping into the row before or after.
                      NeighbourCase{4, Direction::Left, -1}, NeighbourCase{3, Direction::Right, -1},
                      NeighbourCase{2, Direction::Up, -1}, NeighbourCase{13, Direction::Down, -1},
                      NeighbourCase{-1, Direction::Right, -1},
                      NeighbourCase{16, Direction::Left, -1}),
    NeighbourName);

struct BetweenCase {
    int from;
    int to;
    std::optional<Direction> direction;
};

class BoardDirectionTest : public ::testing::TestWithParam<BetweenCase> {};

TEST_P(BoardDirectionTest, NamesTheWayAlongARowOrColumn) {
    EXPECT_EQ(Board::DirectionBetween(GetParam().from, GetParam().to), GetParam().direction);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, BoardDirectionTest,
    ::testing::Values(BetweenCase{13, 12, Direction::Left}, BetweenCase{12, 15, Direction::Right},
                      BetweenCase{7, 3, Direction::Up}, BetweenCase{3, 15, Direction::Down},
                      BetweenCase{3, 4, std::nullopt},  // next in row order, but a row apart
                      BetweenCase{5, 10, std::nullopt}, BetweenCase{5, 5, std::nullopt},
                      BetweenCase{-1, 3, std::nullopt}, BetweenCase{12, 16, std::nullopt}),
    [](const auto& row) {
        return "From" + testing::NamePart(row.param.from) + "To" + testing::NamePart(row.param.to);
    });

struct PairCase {
    int cellA;
    int cellB;
    bool neighbours;
};

class BoardNeighboursTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(BoardNeighboursTest, ShareASide) {
    EXPECT_EQ(Board::AreNeighbours(GetParam().cellA, GetParam().cellB), GetParam().neighbours);
    EXPECT_EQ(Board::AreNeighbours(GetParam().cellB, GetParam().cellA), GetParam().neighbours);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, BoardNeighboursTest,
    ::testing::Values(PairCase{5, 6, true}, PairCase{5, 1, true}, PairCase{11, 15, true},
                      PairCase{3, 4, false},  // next in row order, but a row apart
                      PairCase{5, 10, false}, PairCase{12, 14, false}, PairCase{1, 9, false},
                      PairCase{5, 5, false}, PairCase{-1, 0, false}, PairCase{15, 16, false}),
    [](const auto& row) {
        return "Cells" + testing::NamePart(row.param.cellA) + "And" +
               testing::NamePart(row.param.cellB);
    });

TEST(DirectionTest, OppositeGoesBack) {
    EXPECT_EQ(Opposite(Direction::Left), Direction::Right);
    EXPECT_EQ(Opposite(Direction::Right), Direction::Left);
    EXPECT_EQ(Opposite(Direction::Up), Direction::Down);
    EXPECT_EQ(Opposite(Direction::Down), Direction::Up);
}

}  // namespace
}  // namespace corvella
