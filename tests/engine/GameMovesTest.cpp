#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::GameFixture;
using testing::kSolvedRows;

// One input: a press on a tile ("p12"), an arrow key by its name ("kLeft") or an undo ("u").
void Apply(Game& game, const std::string& input) {
    if (input == "u") {
        game.UndoLastMove();
    } else if (input[0] == 'p') {
        game.TryMove(std::stoi(input.substr(1)));
    } else if (input == "kLeft") {
        game.TryMove(Direction::Left);
    } else if (input == "kUp") {
        game.TryMove(Direction::Up);
    } else if (input == "kRight") {
        game.TryMove(Direction::Right);
    } else {
        ASSERT_EQ(input, "kDown");
        game.TryMove(Direction::Down);
    }
}

struct MoveCase {
    const char* name;
    std::vector<std::string> inputs;
    std::int64_t moves;
    int blank;
    const char* board;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const MoveCase& param, std::ostream* out) {
    *out << param.name;
}

class GameMovesTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(GameMovesTest, SlidesCountsAndUndoes) {
    GameFixture f;
    f.game.NewGame();
    ASSERT_EQ(f.game.CurrentBoard(), BoardFrom(kSolvedRows));
    for (const std::string& input : GetParam().inputs) {
        Apply(f.game, input);
    }
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(GetParam().board));
    EXPECT_EQ(f.game.Moves(), GetParam().moves);
    EXPECT_EQ(f.game.BlankIndex(), GetParam().blank);
    EXPECT_EQ(f.game.CurrentPhase(), Phase::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, GameMovesTest,
    ::testing::Values(
        MoveCase{"ThreeTilesInARowCountOnce", {"p12"}, 1, 12, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)"},
        MoveCase{"ThreeTilesInAColumn", {"p3"}, 1, 3, R"(
 1  2  3  _
 5  6  7  4
 9 10 11  8
13 14 15 12
)"},
        MoveCase{"OutOfLineDoesNothing", {"p5", "p10", "p0"}, 0, 15, kSolvedRows},
        MoveCase{"SlideEndingAtCellZero", {"p12", "p0"}, 2, 0, R"(
 _  2  3  4
 1  6  7  8
 5 10 11 12
 9 13 14 15
)"},
        MoveCase{"RightArrowMovesTheLeftNeighbour", {"kRight"}, 1, 14, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14  _ 15
)"},
        MoveCase{"DownArrowMovesTheTileAbove", {"kDown"}, 1, 11, R"(
 1  2  3  4
 5  6  7  8
 9 10 11  _
13 14 15 12
)"},
        MoveCase{"LeftAndUpAtTheBottomRightDoNothing", {"kLeft", "kUp"}, 0, 15, kSolvedRows},
        MoveCase{"LeftArrowMovesTheRightNeighbour", {"p12", "kLeft"}, 2, 13, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13  _ 14 15
)"},
        MoveCase{"UpArrowMovesTheTileBelow", {"p3", "kUp"}, 2, 7, R"(
 1  2  3  4
 5  6  7  _
 9 10 11  8
13 14 15 12
)"},
        // An arrow whose tile would have to come from the next or previous row does nothing.
        MoveCase{"RightArrowAtTheLeftEdgeDoesNothing", {"p12", "kRight"}, 1, 12, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)"},
        MoveCase{"LeftAndDownInTheTopRightCornerDoNothing", {"p3", "kLeft", "kDown"}, 1, 3, R"(
 1  2  3  _
 5  6  7  4
 9 10 11  8
13 14 15 12
)"},
        MoveCase{"UndoAfterNewGameDoesNothing", {"u"}, 0, 15, kSolvedRows},
        MoveCase{"UndoPutsAThreeTileSlideBack", {"p12", "u"}, 0, 15, kSolvedRows},
        MoveCase{"SecondUndoInARowDoesNothing", {"p12", "p0", "u", "u"}, 1, 12, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)"},
        MoveCase{"UndoWorksAgainAfterTheNextMove", {"p3", "u", "p12", "u"}, 0, 15, kSolvedRows},
        // The blank itself, a cell out of line, one off the board and an arrow past the edge:
        // none of them is a move, so undo still takes back the first.
        MoveCase{"RefusedMovesLeaveUndoAsItWas",
                 {"p12", "p12", "p5", "p16", "kRight", "u"},
                 0,
                 15,
                 kSolvedRows}),
    [](const ::testing::TestParamInfo<MoveCase>& param) { return param.param.name; });

TEST(GameMovesTest, TheBlankAndCellsOffTheBoardTakeNoMove) {
    GameFixture f;
    f.game.NewGame();
    for (int index : {15, -4, -1, 16, 19, 32767}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(f.game.TryMove(index), MoveResult::Refused);
    }
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(kSolvedRows));
    EXPECT_EQ(f.game.Moves(), 0);
}

// A new game keeps the blank's cell from before the last move, here 3, which is in line with the
// new blank: only the move count of 0 keeps undo from sliding column 3 down.
TEST(GameMovesTest, UndoAfterANewGameWaitsForItsFirstMove) {
    GameFixture f;
    f.game.NewGame();
    f.game.TryMove(3);
    f.game.TryMove(0);
    f.game.NewGame();
    f.game.UndoLastMove();
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(kSolvedRows));
    EXPECT_EQ(f.game.Moves(), 0);
    f.game.TryMove(12);
    f.game.UndoLastMove();
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(kSolvedRows));
    EXPECT_EQ(f.game.Moves(), 0);
}

TEST(GameMovesTest, MovesKeepCountingPastSixteenBits) {
    GameFixture f;
    f.game.NewGame();
    f.game.TryMove(3);
    for (int i = 0; i < 16400; ++i) {
        f.game.TryMove(7);
        f.game.TryMove(3);
    }
    EXPECT_EQ(f.game.Moves(), 32801);
    f.game.UndoLastMove();
    EXPECT_EQ(f.game.Moves(), 32800);
}

}  // namespace
}  // namespace corvella
