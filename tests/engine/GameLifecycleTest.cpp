#include <gtest/gtest.h>

#include <chrono>

#include "GameFixture.h"

namespace corvella {
namespace {

using namespace std::chrono_literals;
using testing::BoardFrom;
using testing::GameFixture;
using testing::kSolvedRows;

// Checks every flag a window shows against the game's state table for `phase`: which tiles show
// and take presses (never the blank), the keys, the pause and undo commands, the clock and Hint.
void ExpectFlags(const Game& game, Phase phase) {
    EXPECT_EQ(game.CurrentPhase(), phase);
    const bool playing = phase == Phase::Running || phase == Phase::Solved;
    for (int i = 0; i < Game::kCells; ++i) {
        SCOPED_TRACE(i);
        const bool blank = i == game.BlankIndex();
        EXPECT_EQ(game.CellVisible(i), phase != Phase::Paused && !blank);
        EXPECT_EQ(game.CellEnabled(i), playing && !blank);
    }
    EXPECT_EQ(game.ClockRunning(), playing);
    EXPECT_EQ(game.KeyInputEnabled(), phase == Phase::Running);
    EXPECT_EQ(game.HintEnabled(), phase == Phase::Running);
    const bool commands = phase == Phase::Running || phase == Phase::Paused;
    EXPECT_EQ(game.PauseEnabled(), commands);
    EXPECT_EQ(game.UndoEnabled(), commands);
}

TEST(GameLifecycleTest, BeforeTheFirstGameNothingRuns) {
    GameFixture f;
    ExpectFlags(f.game, Phase::NotStarted);
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(kSolvedRows));
    EXPECT_EQ(f.game.Moves(), 0);
    EXPECT_EQ(f.game.Seconds(), 0);
    EXPECT_EQ(f.random.Seeds(), 0);
}

TEST(GameLifecycleTest, NewGameStartsRunning) {
    GameFixture f;
    f.game.NewGame();
    ExpectFlags(f.game, Phase::Running);
    EXPECT_EQ(f.game.Moves(), 0);
    EXPECT_EQ(f.game.Seconds(), 0);
    EXPECT_EQ(f.game.BlankIndex(), 15);
    EXPECT_EQ(f.random.Seeds(), 1);
}

TEST(GameLifecycleTest, ClockTicksInWholeSeconds) {
    GameFixture f;
    f.game.NewGame();
    f.clock.Advance(65s + 900ms);
    EXPECT_EQ(f.game.Seconds(), 0);  // only a tick writes the seconds on show
    f.game.Tick();
    EXPECT_EQ(f.game.Seconds(), 65);  // truncated, not rounded
}

TEST(GameLifecycleTest, PauseHidesTheBoardAndKeepsThePausedIntervalOut) {
    GameFixture f;
    f.game.NewGame();
    f.game.TryMove(12);
    f.clock.Advance(10s);
    f.game.Tick();
    f.game.TogglePause();
    ExpectFlags(f.game, Phase::Paused);

    f.clock.Advance(300s);
    f.game.Tick();
    EXPECT_EQ(f.game.TryMove(Direction::Left), MoveResult::Refused);
    EXPECT_EQ(f.game.TryMove(13), MoveResult::Refused);
    f.game.UndoLastMove();  // refused while paused: the board cannot be seen
    EXPECT_EQ(f.game.Seconds(), 10);
    EXPECT_EQ(f.game.Moves(), 1);

    f.game.TogglePause();
    ExpectFlags(f.game, Phase::Running);
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)"));
    f.clock.Advance(5s);
    f.game.Tick();
    EXPECT_EQ(f.game.Seconds(), 15);
}

TEST(GameLifecycleTest, NewGameWhilePausedRunsUnpaused) {
    GameFixture f;
    f.game.NewGame();
    f.game.TogglePause();
    f.game.NewGame();
    ExpectFlags(f.game, Phase::Running);
    f.game.TogglePause();
    ExpectFlags(f.game, Phase::Paused);
}

// The winning move reports the win and stops play at once; the clock runs on while the window
// tells the player, and stops when the window freezes the game.
TEST(GameLifecycleTest, AWinIsReportedThenFrozenByTheWindow) {
    GameFixture f;
    f.game.NewGame();
    EXPECT_EQ(f.game.TryMove(14), MoveResult::Moved);
    EXPECT_EQ(f.game.TryMove(15), MoveResult::Solved);
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(kSolvedRows));
    EXPECT_EQ(f.game.Moves(), 2);
    ExpectFlags(f.game, Phase::Solved);
    f.clock.Advance(7s);
    f.game.Tick();
    EXPECT_EQ(f.game.Seconds(), 7);

    f.game.FreezeWonGame();
    ExpectFlags(f.game, Phase::Won);
    f.clock.Advance(60s);
    f.game.Tick();
    f.game.FreezeWonGame();
    EXPECT_EQ(f.game.Seconds(), 7);
    EXPECT_EQ(f.game.Moves(), 2);
    ExpectFlags(f.game, Phase::Won);

    f.game.NewGame();
    ExpectFlags(f.game, Phase::Running);
    EXPECT_EQ(f.game.Seconds(), 0);
}

TEST(GameLifecycleTest, FreezingAGameThatIsNotSolvedDoesNothing) {
    GameFixture f;
    f.game.FreezeWonGame();
    ExpectFlags(f.game, Phase::NotStarted);
    f.game.NewGame();
    f.game.FreezeWonGame();
    ExpectFlags(f.game, Phase::Running);
    f.game.TogglePause();
    f.game.FreezeWonGame();
    ExpectFlags(f.game, Phase::Paused);
}

TEST(GameLifecycleTest, UndoNeverRunsTheSolvedTest) {
    GameFixture f;
    f.game.NewGame();
    f.game.TryMove(14);
    f.game.UndoLastMove();  // back on the goal
    EXPECT_TRUE(f.game.CurrentBoard().IsSolved());
    ExpectFlags(f.game, Phase::Running);
    EXPECT_EQ(f.game.Moves(), 0);
}

// A whole game through the public interface: keys and presses, undo, a pause, more than an hour
// on the clock, and the win.
TEST(GameLifecycleTest, PlaysAWholeGame) {
    GameFixture f;
    f.game.NewGame();
    f.game.TryMove(Direction::Down);  // 12 down: blank at 11
    f.game.TryMove(8);                // 9, 10, 11 right: blank at 8
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(R"(
 1  2  3  4
 5  6  7  8
 _  9 10 11
13 14 15 12
)"));
    f.game.UndoLastMove();
    EXPECT_EQ(f.game.CurrentBoard(), BoardFrom(R"(
 1  2  3  4
 5  6  7  8
 9 10 11  _
13 14 15 12
)"));
    EXPECT_EQ(f.game.Moves(), 1);

    f.clock.Advance(30min);
    f.game.Tick();
    f.game.TogglePause();
    f.clock.Advance(2h);
    f.game.TogglePause();
    f.clock.Advance(31min + 5s);
    f.game.Tick();
    EXPECT_EQ(f.game.Seconds(), 61 * 60 + 5);

    EXPECT_EQ(f.game.TryMove(Direction::Up), MoveResult::Solved);  // 12 back up
    EXPECT_EQ(f.game.Moves(), 2);
    f.game.FreezeWonGame();
    ExpectFlags(f.game, Phase::Won);
    EXPECT_TRUE(f.game.CurrentBoard().IsSolved());
    EXPECT_EQ(f.game.Seconds(), 61 * 60 + 5);
}

}  // namespace
}  // namespace corvella
