// RankingFlow, the course of a won game's ranking and of View Highscores, without windows:
// scripted loads, saves, answers and closes, and the steps they lead to, the table shown
// included.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "RankingFlow.h"
#include "TableOf.h"

namespace corvella {
namespace {

using testing::Ladder;
using testing::TableOf;

enum class Flow { Rank, View };

// One case: the flow run; for a ranking, the game (moves, seconds, whether hinted) ranked
// against Ladder(), the table the first load gives; what each save does ('s' saves, 'f' fails:
// past the script, every save fails); the player's answer to each failure asked about ('t' try
// again, 'g' give up; past the script, give up); after how many steps the game is to close (0:
// never); and the steps taken. A load after the first gives the table the file holds later.
struct FlowCase {
    const char* name;
    Flow flow;
    std::int64_t moves;
    std::int64_t seconds;
    bool hinted;
    std::string saves;
    std::string answers;
    std::size_t closeAfter;
    std::vector<std::string> steps;
};

// Shown by name in the test list, not as the struct's bytes.
void PrintTo(const FlowCase& param, std::ostream* out) {
    *out << param.name;
}

const ScoreTable kSaved = TableOf({{30, 20, "Ann"}});
const ScoreTable kLater = TableOf({{10, 10, "Zed"}});

// Which of the script's tables `table` is, as a step shows it.
std::string Shown(const ScoreTable& table) {
    if (table == Ladder()) {
        return "show loaded";
    }
    if (table == kSaved) {
        return "show saved";
    }
    return table == kLater ? "show later" : "show another";
}

class RankingFlowTest : public ::testing::TestWithParam<FlowCase> {
  protected:
    // Records a step; the game is to close once closeAfter steps have been taken.
    void Step(std::string step) {
        steps_.push_back(std::move(step));
        closed_ = closed_ || steps_.size() == GetParam().closeAfter;
    }
    RankingFlow::Steps Script();

    std::vector<std::string> steps_;
    bool closed_ = false;
    std::size_t loads_ = 0;
    std::size_t saves_ = 0;
    std::size_t answers_ = 0;
};

RankingFlow::Steps RankingFlowTest::Script() {
    const FlowCase& test = GetParam();
    const ScoreFileFailure full{ScoreFileFailure::Operation::Save,
                                "Corvella.ini",
                                {FailureReason::Kind::System, ENOSPC, {}}};
    return {
        .load =
            [this] {
                Step("load");
                return loads_++ == 0 ? Ladder() : kLater;
            },
        .save = [this, &test, full](
                    std::int64_t moves, std::int64_t seconds,
                    const std::string& name) -> std::variant<ScoreTable, ScoreFileFailure> {
            Step("save " + std::to_string(moves) + " " + std::to_string(seconds) + " '" + name +
                 "'");
            const bool lands = saves_ < test.saves.size() && test.saves[saves_] == 's';
            ++saves_;
            if (lands) {
                return kSaved;
            }
            return full;
        },
        .wanted = [this] { return !closed_; },
        .tellNotRanked = [this] { Step("tell not ranked"); },
        .askName =
            [this](Places places) {
                Step("ask name " + std::to_string(places.moves) + " " +
                     std::to_string(places.time));
                return std::string("Ann");
            },
        .askAfterFailure =
            [this, &test, full](const ScoreFileFailure& failure) {
                EXPECT_EQ(failure, full);
                Step("ask again");
                const char given = answers_ < test.answers.size() ? test.answers[answers_] : 'g';
                ++answers_;
                return given == 't' ? FailedSaveChoice::TryAgain : FailedSaveChoice::GiveUp;
            },
        .tellFailure =
            [this, full](const ScoreFileFailure& failure) {
                EXPECT_EQ(failure, full);
                Step("tell failure");
            },
        .show = [this](const ScoreTable& table) { Step(Shown(table)); },
    };
}

TEST_P(RankingFlowTest, TakesTheStepsTheGameAndThePlayerLeadTo) {
    const FlowCase& test = GetParam();
    const RankingFlow flow(Script());
    if (test.flow == Flow::Rank) {
        flow.RankGame(test.moves, test.seconds, test.hinted);
    } else {
        flow.ViewScores();
    }
    EXPECT_EQ(steps_, test.steps);
}

// Against Ladder() (moves 40, 60, 80; times 30, 40, 50 seconds) 30 moves and 20 seconds are
// first in both halves, 80 and 50 a tie with both thirds.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankingFlowTest,
    ::testing::Values(
        FlowCase{"APlaceAsksOnceSavesAndShowsTheTableSaved",
                 Flow::Rank,
                 30,
                 20,
                 false,
                 "s",
                 "",
                 0,
                 {"load", "ask name 1 1", "save 30 20 'Ann'", "show saved"}},
        FlowCase{"NoPlaceAsksNothingSavesNothingAndShowsTheTableLoaded",
                 Flow::Rank,
                 80,
                 50,
                 false,
                 "s",
                 "",
                 0,
                 {"load", "show loaded"}},
        FlowCase{"AHintedGameIsToldFirstThenShownTheTableLoaded",
                 Flow::Rank,
                 30,
                 20,
                 true,
                 "s",
                 "",
                 0,
                 {"tell not ranked", "load", "show loaded"}},
        FlowCase{"AGivenUpSaveShowsWhatTheFileHoldsThen",
                 Flow::Rank,
                 30,
                 20,
                 false,
                 "f",
                 "g",
                 0,
                 {"load", "ask name 1 1", "save 30 20 'Ann'", "ask again", "load", "show later"}},
        FlowCase{"ATriedAgainSaveThatLandsShowsTheTableSaved",
                 Flow::Rank,
                 30,
                 20,
                 false,
                 "fs",
                 "t",
                 0,
                 {"load", "ask name 1 1", "save 30 20 'Ann'", "ask again", "save 30 20 'Ann'",
                  "show saved"}},
        FlowCase{"ClosingBeforeTheNameSavesAnEmptyNameAndShowsNothing",
                 Flow::Rank,
                 30,
                 20,
                 false,
                 "s",
                 "",
                 1,
                 {"load", "save 30 20 ''"}},
        FlowCase{"ClosingDuringAFailedSaveTellsItOnceAndShowsNothing",
                 Flow::Rank,
                 30,
                 20,
                 false,
                 "f",
                 "t",
                 3,
                 {"load", "ask name 1 1", "save 30 20 'Ann'", "tell failure"}},
        FlowCase{"ClosingWhenGivenUpLoadsAndShowsNothing",
                 Flow::Rank,
                 30,
                 20,
                 false,
                 "f",
                 "g",
                 4,
                 {"load", "ask name 1 1", "save 30 20 'Ann'", "ask again"}},
        FlowCase{"ClosingWhileTheFilesTableLoadsShowsNothing",
                 Flow::Rank,
                 30,
                 20,
                 false,
                 "f",
                 "g",
                 5,
                 {"load", "ask name 1 1", "save 30 20 'Ann'", "ask again", "load"}},
        FlowCase{"ClosingWhileAHintedGamesTableLoadsShowsNothing",
                 Flow::Rank,
                 30,
                 20,
                 true,
                 "s",
                 "",
                 2,
                 {"tell not ranked", "load"}},
        FlowCase{"ClosingWhileNoPlacesTableLoadsShowsNothing",
                 Flow::Rank,
                 80,
                 50,
                 false,
                 "s",
                 "",
                 1,
                 {"load"}},
        FlowCase{"ViewingShowsTheTableLoaded",
                 Flow::View,
                 0,
                 0,
                 false,
                 "",
                 "",
                 0,
                 {"load", "show loaded"}},
        FlowCase{
            "ClosingWhileAViewLoadsShowsNothing", Flow::View, 0, 0, false, "", "", 1, {"load"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace corvella
