#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "GameFixture.h"

namespace corvella {
namespace {

using testing::GameFixture;

// A running game one move in, with a hint asked for and shown:
//   1  2  3  4
//   5  6  7  8
//   9 10 11 12
//   _ 13 14 15     the hint: 13 (cell 13) slides first, 3 moves to go
struct HintedGame : GameFixture {
    HintedGame() {
        game.NewGame();
        game.TryMove(12);
        game.AskHint();
        game.ShowHint({13, 3});
    }
};

struct Step {
    std::string name;
    std::function<void(Game&)> act;
    bool dropsTheHint;
};

// Names the step in test output instead of dumping its bytes.
void PrintTo(const Step& step, std::ostream* out) {
    *out << step.name;
}

class GameHintStepTest : public ::testing::TestWithParam<Step> {};

TEST_P(GameHintStepTest, AHintShowsUntilTheBoardOrThePauseChanges) {
    HintedGame f;
    ASSERT_TRUE(f.game.HintOnShow());
    ASSERT_EQ(f.game.HintOnShow()->cell, 13);
    ASSERT_EQ(f.game.HintOnShow()->movesToGo, 3);
    const Board before = f.game.CurrentBoard();
    GetParam().act(f.game);
    if (GetParam().dropsTheHint) {
        EXPECT_EQ(f.game.HintOnShow(), std::nullopt);
    } else {
        EXPECT_EQ(f.game.CurrentBoard(), before);
        ASSERT_TRUE(f.game.HintOnShow());
        EXPECT_EQ(f.game.HintOnShow()->cell, 13);
        EXPECT_EQ(f.game.HintOnShow()->movesToGo, 3);
    }
    // Only a new game starts unhinted again.
    EXPECT_EQ(f.game.HintUsed(), GetParam().name != "NewGame");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, GameHintStepTest,
    ::testing::Values(Step{"PressThatMoves", [](Game& g) { g.TryMove(13); }, true},
                      Step{"KeyThatMoves", [](Game& g) { g.TryMove(Direction::Left); }, true},
                      Step{"Undo", [](Game& g) { g.UndoLastMove(); }, true},
                      Step{"Pause", [](Game& g) { g.TogglePause(); }, true},
                      Step{"NewGame", [](Game& g) { g.NewGame(); }, true},
                      Step{"PressOutOfLine", [](Game& g) { g.TryMove(5); }, false},
                      Step{"KeyThatMovesNothing", [](Game& g) { g.TryMove(Direction::Right); },
                           false},
                      Step{"ClockTick", [](Game& g) { g.Tick(); }, false},
                      Step{"AskingAgain", [](Game& g) { g.AskHint(); }, false}),
    [](const ::testing::TestParamInfo<Step>& step) { return step.param.name; });

TEST(GameHintTest, AnAnswerShowsOnlyForTheBoardItWasAskedFor) {
    GameFixture f;
    f.game.NewGame();
    f.game.TryMove(12);
    f.game.ShowHint({13, 3});  // never asked
    EXPECT_EQ(f.game.HintOnShow(), std::nullopt);
    EXPECT_FALSE(f.game.HintUsed());

    f.game.AskHint();
    EXPECT_TRUE(f.game.HintAsked());
    f.game.TryMove(13);  // the board changes before the answer
    EXPECT_FALSE(f.game.HintAsked());
    f.game.ShowHint({13, 3});
    EXPECT_EQ(f.game.HintOnShow(), std::nullopt);
    EXPECT_FALSE(f.game.HintUsed());

    f.game.AskHint();
    f.game.WithdrawHint();
    f.game.ShowHint({14, 2});
    EXPECT_EQ(f.game.HintOnShow(), std::nullopt);
    EXPECT_FALSE(f.game.HintUsed());

    f.game.AskHint();
    f.game.ShowHint({14, 2});
    ASSERT_TRUE(f.game.HintOnShow());
    EXPECT_EQ(f.game.HintOnShow()->cell, 14);
    EXPECT_FALSE(f.game.HintAsked());
    EXPECT_TRUE(f.game.HintUsed());
}

TEST(GameHintTest, NoHintIsAskedForWhilePausedOrAfterAWin) {
    GameFixture f;
    f.game.AskHint();  // before the first game
    EXPECT_FALSE(f.game.HintAsked());
    f.game.NewGame();
    f.game.TogglePause();
    f.game.AskHint();
    EXPECT_FALSE(f.game.HintAsked());
    f.game.TogglePause();
    f.game.TryMove(14);
    f.game.TryMove(15);  // the win, not yet frozen
    f.game.AskHint();
    EXPECT_FALSE(f.game.HintAsked());
    f.game.FreezeWonGame();
    f.game.AskHint();
    EXPECT_FALSE(f.game.HintAsked());
}

// A hinted game stays marked to its end, and the next game starts unmarked.
TEST(GameHintTest, AShownHintMarksTheGameUntilTheNextOne) {
    GameFixture f;
    f.game.NewGame();
    f.game.TogglePause();
    f.game.AskHint();
    f.game.ShowHint({13, 3});  // no request could be made while paused
    EXPECT_FALSE(f.game.HintUsed());
    f.game.TogglePause();
    f.game.TryMove(14);
    f.game.AskHint();
    f.game.ShowHint({15, 1});
    EXPECT_TRUE(f.game.HintUsed());
    f.game.TryMove(15);  // the win
    f.game.FreezeWonGame();
    EXPECT_TRUE(f.game.HintUsed());
    f.game.NewGame();
    EXPECT_FALSE(f.game.HintUsed());
}

}  // namespace
}  // namespace corvella
