#include "SearchTeam.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BoardHelpers.h"
#include "PatternTables.h"

namespace corvella {
namespace {

using testing::BoardFrom;

// Three of Korf's 100 boards whose last iterations are large enough to be shared among threads,
// each with many shortest solutions to choose from.
struct TeamCase {
    const char* name;
    int length;
    const char* cells;
};

// Shows the case in test listings and failures by its name.
void PrintTo(const TeamCase& param, std::ostream* out) {
    *out << param.name;
}

class SearchTeamTest : public ::testing::TestWithParam<TeamCase> {};

// The moves' cells and the node count a team of `threads` finds.
struct Found {
    std::vector<int> cells;
    std::uint64_t nodes = 0;
};

Found SolveWith(const Board& start, int threads) {
    SearchTeam team(PatternTables::Instance(), start, {}, threads);
    Found found;
    if (team.Run()) {
        for (int step = 0; step < team.Length(); ++step) {
            found.cells.push_back(team.SlidFrom(step));
        }
        found.nodes = team.Expanded();
    }
    return found;
}

TEST_P(SearchTeamTest, EveryTeamFindsWhatOneThreadFinds) {
    const Board start = BoardFrom(GetParam().cells);
    const Found alone = SolveWith(start, 1);
    ASSERT_EQ(static_cast<int>(alone.cells.size()), GetParam().length);
    for (const int threads : {2, 3, 4}) {
        for (int run = 0; run < 2; ++run) {
            const Found team = SolveWith(start, threads);
            EXPECT_EQ(team.cells, alone.cells) << threads << " threads, run " << run;
            EXPECT_EQ(team.nodes, alone.nodes) << threads << " threads, run " << run;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    KorfBoards, SearchTeamTest,
    ::testing::Values(TeamCase{"Instance15", 62, "0 6 13 9 14 2 11 10 1 7 8 15 4 12 5 3"},
                      TeamCase{"Instance26", 58, "5 14 12 15 10 7 6 0 8 2 3 1 4 13 9 11"},
                      TeamCase{"Instance17", 66, "4 6 14 13 7 8 11 9 3 10 15 5 12 0 2 1"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(SearchTeamTest, SolvedBoardNeedsNoSearch) {
    SearchTeam team(PatternTables::Instance(), Board(), {}, 2);
    ASSERT_TRUE(team.Run());
    EXPECT_EQ(team.Length(), 0);
    EXPECT_EQ(team.Expanded(), 0u);
}

}  // namespace
}  // namespace corvella
