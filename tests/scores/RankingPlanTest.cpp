// PlanRanking, what a won game takes once the table is loaded: its places, and whether the name
// is asked (and the game saved), against tables written out entry by entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "RankingPlan.h"
#include "TableOf.h"

namespace corvella {
namespace {

using testing::Ladder;

struct PlanCase {
    const char* name;
    ScoreTable loaded;
    std::int64_t moves;
    std::int64_t seconds;
    bool hinted;
    // What the plan must say: the places the game takes, and whether the name is asked.
    struct {
        Places places;
        bool askName = false;
    } plan;
};

// Shown by name in the test list, not as the struct's bytes.
void PrintTo(const PlanCase& param, std::ostream* out) {
    *out << param.name;
}

class RankingPlanTest : public ::testing::TestWithParam<PlanCase> {};

TEST_P(RankingPlanTest, TakesThePlacesTheGameBeatsAndAsksANameOnlyForOne) {
    const PlanCase& test = GetParam();
    const RankingPlan plan = PlanRanking(test.loaded, test.moves, test.seconds, test.hinted);
    EXPECT_EQ(plan.places.moves, test.plan.places.moves);
    EXPECT_EQ(plan.places.time, test.plan.places.time);
    EXPECT_EQ(plan.AskName(), test.plan.askName);
}

// Ladder(): moves 40, 60, 80 and times 30, 40, 50 seconds.
INSTANTIATE_TEST_SUITE_P(
    Cases, RankingPlanTest,
    ::testing::Values(
        PlanCase{"FirstInBothHalvesOfTheDefaultTable",
                 ScoreTable::Default(),
                 30,
                 20,
                 false,
                 {{1, 1}, true}},
        PlanCase{"ATieWithTheThirdOfEachHalfTakesNoPlace", Ladder(), 80, 50, false, {}},
        PlanCase{"BeatingTheSecondMovesEntryOnly", Ladder(), 50, 60, false, {{2, 0}, true}},
        PlanCase{"ThirdByTimeOnly", Ladder(), 100, 45, false, {{0, 3}, true}},
        PlanCase{"AHintedGameTakesNoPlaceWhateverItBeat", ScoreTable::Default(), 30, 20, true, {}},
        PlanCase{"AHintedGameThatBeatsNothingTakesNone", Ladder(), 100, 60, true, {}},
        PlanCase{"MovesBeyond32767AreHeldThereAndBeatNothing",
                 ScoreTable::Default(),
                 40000,
                 700,
                 false,
                 {}},
        PlanCase{"MovesBeyond32767StillLeaveTheTimePlace",
                 ScoreTable::Default(),
                 40000,
                 20,
                 false,
                 {{0, 1}, true}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace corvella
