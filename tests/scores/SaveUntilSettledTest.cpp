// SaveUntilSettled, the order of a won game's save and its retries, without windows: scripted
// attempts, answers and closes, and the steps they lead to.
#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <vector>

#include "SaveUntilSettled.h"
#include "TableOf.h"

namespace corvella {
namespace {

using testing::TableOf;

// One case: what each attempt does ('s' saves, 'f' fails), what the player answers to each
// failure asked about ('t' try again, 'g' give up), after which attempt the game is to close
// (0: never; past the answers, the player gives up), and the steps taken as "attempt", "ask",
// "tell", and whether the save landed.
struct SettleCase {
    const char* name;
    std::string attempts;
    std::string answers;
    int closeAfter;
    std::vector<std::string> steps;
    bool landed;
};

// Shown by name in the test list, not as the struct's bytes.
void PrintTo(const SettleCase& param, std::ostream* out) {
    *out << param.name;
}

class SaveUntilSettledTest : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SaveUntilSettledTest, TriesAsAskedAndAsksNothingOnceTheGameIsToClose) {
    const SettleCase& test = GetParam();
    const ScoreTable saved = TableOf({{30, 20, "Ann"}});
    const ScoreFileFailure full{ScoreFileFailure::Operation::Save,
                                "Corvella.ini",
                                {FailureReason::Kind::System, ENOSPC, {}}};
    std::vector<std::string> steps;
    std::size_t attempt = 0;
    std::size_t answer = 0;
    const std::optional<ScoreTable> outcome = SaveUntilSettled({
        .attempt = [&]() -> std::variant<ScoreTable, ScoreFileFailure> {
            steps.emplace_back("attempt");
            // Past the script, every attempt fails.
            const bool saves = attempt < test.attempts.size() && test.attempts[attempt] == 's';
            ++attempt;
            if (saves) {
                return saved;
            }
            return full;
        },
        .mayAsk =
            [&] { return test.closeAfter == 0 || static_cast<int>(attempt) < test.closeAfter; },
        .ask =
            [&](const ScoreFileFailure& failure) {
                EXPECT_EQ(failure, full);
                steps.emplace_back("ask");
                const char given = answer < test.answers.size() ? test.answers[answer] : 'g';
                ++answer;
                return given == 't' ? FailedSaveChoice::TryAgain : FailedSaveChoice::GiveUp;
            },
        .tell =
            [&](const ScoreFileFailure& failure) {
                EXPECT_EQ(failure, full);
                steps.emplace_back("tell");
            },
    });
    EXPECT_EQ(steps, test.steps);
    ASSERT_EQ(outcome.has_value(), test.landed);
    if (outcome) {
        EXPECT_EQ(*outcome, saved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveUntilSettledTest,
    ::testing::Values(
        SettleCase{"LandsAtOnceAskingNothing", "s", "", 0, {"attempt"}, true},
        SettleCase{"TriedAgainLands", "fs", "t", 0, {"attempt", "ask", "attempt"}, true},
        SettleCase{"TriedAgainFailsAgainAndIsAskedAgain",
                   "ffs",
                   "tt",
                   0,
                   {"attempt", "ask", "attempt", "ask", "attempt"},
                   true},
        SettleCase{"GivenUpAtOnceTriesNoMore", "f", "g", 0, {"attempt", "ask"}, false},
        SettleCase{"GivenUpAfterATryAgainThatFailed",
                   "ff",
                   "tg",
                   0,
                   {"attempt", "ask", "attempt", "ask"},
                   false},
        SettleCase{
            "ClosingDuringTheSaveTellsOnceAndAsksNothing", "f", "t", 1, {"attempt", "tell"}, false},
        SettleCase{"ClosingDuringATryAgainTellsItsFailureOnce",
                   "ff",
                   "tt",
                   2,
                   {"attempt", "ask", "attempt", "tell"},
                   false},
        SettleCase{"ClosingDuringATryAgainThatLandsStillLands",
                   "fs",
                   "t",
                   2,
                   {"attempt", "ask", "attempt"},
                   true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace corvella
