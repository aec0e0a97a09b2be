#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "GameFixture.h"

namespace corvella {
namespace {

using testing::GameFixture;

// A game brought to a phase in which no tile may move, with tiles in line with the blank.
struct StoppedCase {
    std::string name;
    std::function<void(Game&)> setUp;
    Phase phase;
};

void PrintTo(const StoppedCase& stopped, std::ostream* out) {
    *out << stopped.name;
}

class GameGuardTest : public ::testing::TestWithParam<StoppedCase> {};

TEST_P(GameGuardTest, NoInputMovesATileOrCountsAMove) {
    GameFixture f;
    GetParam().setUp(f.game);
    ASSERT_EQ(f.game.CurrentPhase(), GetParam().phase);
    const Board board = f.game.CurrentBoard();
    const std::int64_t moves = f.game.Moves();
    for (int index = -1; index <= Game::kCells; ++index) {
        EXPECT_EQ(f.game.TryMove(index), MoveResult::Refused) << index;
    }
    for (Direction toward : {Direction::Left, Direction::Up, Direction::Right, Direction::Down}) {
        EXPECT_EQ(f.game.TryMove(toward), MoveResult::Refused);
    }
    f.game.UndoLastMove();
    EXPECT_EQ(f.game.CurrentBoard(), board);
    EXPECT_EQ(f.game.Moves(), moves);
    EXPECT_EQ(f.game.CurrentPhase(), GetParam().phase);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, GameGuardTest,
    ::testing::Values(StoppedCase{"BeforeTheFirstGame", [](Game&) {}, Phase::NotStarted},
                      StoppedCase{"Paused",
                                  [](Game& g) {
                                      g.NewGame();
                                      g.TryMove(12);
                                      g.TogglePause();
                                  },
                                  Phase::Paused},
                      StoppedCase{"SolvedAndNotYetFrozen",
                                  [](Game& g) {
                                      g.NewGame();
                                      g.TryMove(14);
                                      g.TryMove(15);
                                  },
                                  Phase::Solved},
                      StoppedCase{"Won",
                                  [](Game& g) {
                                      g.NewGame();
                                      g.TryMove(14);
                                      g.TryMove(15);
                                      g.FreezeWonGame();
                                  },
                                  Phase::Won}),
    [](const ::testing::TestParamInfo<StoppedCase>& stopped) { return stopped.param.name; });

// Pause and resume keep to the phases where they mean something.
TEST(GameGuardTest, PauseActsOnlyOnARunningOrPausedGame) {
    GameFixture f;
    f.game.TogglePause();
    EXPECT_EQ(f.game.CurrentPhase(), Phase::NotStarted);
    f.game.NewGame();
    f.game.TryMove(14);
    f.game.TryMove(15);
    f.game.TogglePause();
    EXPECT_EQ(f.game.CurrentPhase(), Phase::Solved);
    f.game.FreezeWonGame();
    f.game.TogglePause();
    EXPECT_EQ(f.game.CurrentPhase(), Phase::Won);
}

}  // namespace
}  // namespace corvella
