#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"

namespace corvella {
namespace {

using testing::GameFixture;
using testing::Grid;

constexpr const char* kStart = R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14 15  _
)";

// One input: a press on a tile ("p12"), an arrow key ("k37") or an undo ("u").
void Apply(Game& game, const std::string& input) {
    if (input == "u") {
        game.UndoLastMove();
    } else if (input[0] == 'p') {
        game.PressTile(std::stoi(input.substr(1)));
    } else {
        game.KeyDown(std::stoi(input.substr(1)));
    }
}

struct MoveCase {
    const char* name;
    std::vector<std::string> inputs;
    const char* moves;
    int blank;
    const char* grid;
};

class GameMovesTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(GameMovesTest, SlidesCountsAndUndoes) {
    GameFixture f;
    f.game.NewGame();
    ASSERT_EQ(Grid(f.game), kStart);
    for (const std::string& input : GetParam().inputs) {
        Apply(f.game, input);
    }
    EXPECT_EQ(Grid(f.game), GetParam().grid);
    EXPECT_EQ(f.game.MovesText(), GetParam().moves);
    EXPECT_EQ(f.game.BlankIndex(), GetParam().blank);
    EXPECT_TRUE(f.host.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, GameMovesTest,
    ::testing::Values(
        MoveCase{"ThreeTilesInARowCountOnce", {"p12"}, "Moves: 1", 12, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)"},
        MoveCase{"ThreeTilesInAColumn", {"p3"}, "Moves: 1", 3, R"(
 1  2  3  _
 5  6  7  4
 9 10 11  8
13 14 15 12
)"},
        MoveCase{"OutOfLineDoesNothing", {"p5", "p10", "p0"}, "Moves: 0", 15, kStart},
        MoveCase{"SlideEndingAtCellZero", {"p12", "p0"}, "Moves: 2", 0, R"(
 _  2  3  4
 1  6  7  8
 5 10 11 12
 9 13 14 15
)"},
        MoveCase{"RightArrowMovesTheLeftNeighbour", {"k39"}, "Moves: 1", 14, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13 14  _ 15
)"},
        MoveCase{"DownArrowMovesTheTileAbove", {"k40"}, "Moves: 1", 11, R"(
 1  2  3  4
 5  6  7  8
 9 10 11  _
13 14 15 12
)"},
        MoveCase{"LeftAndUpAtTheBottomRightDoNothing", {"k37", "k38"}, "Moves: 0", 15, kStart},
        MoveCase{"LeftArrowMovesTheRightNeighbour", {"p12", "k37"}, "Moves: 2", 13, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
13  _ 14 15
)"},
        MoveCase{"UpArrowMovesTheTileBelow", {"p3", "k38"}, "Moves: 2", 7, R"(
 1  2  3  4
 5  6  7  _
 9 10 11  8
13 14 15 12
)"},
        // An arrow whose target would wrap into the next or previous row does nothing.
        MoveCase{"RightArrowAtTheLeftEdgeDoesNothing", {"p12", "k39"}, "Moves: 1", 12, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)"},
        MoveCase{"LeftAndDownInTheTopRightCornerDoNothing", {"p3", "k37", "k40"}, "Moves: 1", 3, R"(
 1  2  3  _
 5  6  7  4
 9 10 11  8
13 14 15 12
)"},
        MoveCase{"OtherKeysDoNothing", {"k36", "k41", "k65", "k13"}, "Moves: 0", 15, kStart},
        MoveCase{"UndoAfterNewGameDoesNothing", {"u"}, "Moves: 0", 15, kStart},
        MoveCase{"UndoPutsAThreeTileSlideBack", {"p12", "u"}, "Moves: 0", 15, kStart},
        MoveCase{"SecondUndoInARowDoesNothing", {"p12", "p0", "u", "u"}, "Moves: 1", 12, R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)"},
        MoveCase{
            "UndoWorksAgainAfterTheNextMove", {"p3", "u", "p12", "u"}, "Moves: 0", 15, kStart}),
    [](const ::testing::TestParamInfo<MoveCase>& param) { return param.param.name; });

TEST(GameMovesTest, HiddenTileTakesNoPress) {
    GameFixture f;
    f.game.NewGame();
    f.game.PressTile(15);  // the blank itself
    f.game.PressTile(-1);
    f.game.PressTile(16);
    EXPECT_EQ(f.game.MovesText(), "Moves: 0");
}

TEST(GameMovesTest, TryMoveRejectsIndicesOutsideTheGrid) {
    GameFixture f;
    f.game.NewGame();
    for (int index : {-4, -1, 16, 19, 32767}) {
        f.game.TryMove(index);
    }
    EXPECT_EQ(Grid(f.game), kStart);
    EXPECT_EQ(f.game.MovesText(), "Moves: 0");
}

TEST(GameMovesTest, BlankCellReadsSixteenAfterASlide) {
    GameFixture f;
    f.game.NewGame();
    EXPECT_EQ(f.game.Cells()[15].caption, "16");
    f.game.PressTile(12);
    EXPECT_EQ(f.game.Cells()[12].caption, "16");
    EXPECT_EQ(f.game.Cells()[15].caption, "15");
    EXPECT_EQ(f.game.LastBlank(), 15);
}

TEST(GameMovesTest, LastBlankSurvivesANewGameButUndoWaitsForAMove) {
    GameFixture f;
    f.game.NewGame();
    f.game.PressTile(3);
    f.game.PressTile(0);
    f.game.NewGame();
    EXPECT_EQ(f.game.LastBlank(), 3);
    f.game.UndoLastMove();
    EXPECT_EQ(Grid(f.game), kStart);
    EXPECT_EQ(f.game.MovesText(), "Moves: 0");
}

TEST(GameMovesTest, MovesTextKeepsCountingPastSixteenBits) {
    GameFixture f;
    f.game.NewGame();
    f.game.PressTile(3);
    for (int i = 0; i < 16400; ++i) {
        f.game.PressTile(7);
        f.game.PressTile(3);
    }
    EXPECT_EQ(f.game.MovesText(), "Moves: 32801");
    f.game.UndoLastMove();
    EXPECT_EQ(f.game.MovesText(), "Moves: 32800");
}

}  // namespace
}  // namespace corvella
