#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BoardHelpers.h"
#include "Solver.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::ReachesGoal;

// Twelve of Korf's 100 random instances with their published optimal lengths, in the goal used
// here (1..15 in row order, blank bottom-right): id, length, sixteen cells. Chosen among the
// quicker ones so the suite stays fast in the sanitizer build.
constexpr const char* kInstances[] = {
    "2 55 10 5 1 0 15 9 13 14 2 8 4 7 6 12 11 3",  "6 52 3 12 0 6 11 14 5 8 1 10 13 4 7 15 9 2",
    "12 45 1 3 5 6 0 13 14 9 11 4 8 12 10 7 15 2", "42 42 6 1 15 8 5 10 13 0 3 4 2 7 14 9 11 12",
    "47 47 4 5 7 12 9 14 0 3 11 13 8 1 2 15 6 10", "55 41 5 10 14 4 6 12 11 1 9 0 15 7 13 2 8 3",
    "57 50 2 13 9 15 6 1 14 8 0 4 3 12 7 10 5 11", "73 49 3 5 7 4 0 14 12 13 15 9 8 1 11 6 2 10",
    "74 56 11 4 6 14 15 13 9 0 7 10 8 1 5 12 3 2", "81 53 9 14 2 12 6 15 8 1 11 13 10 5 4 7 0 3",
    "94 53 14 12 15 10 1 13 4 6 3 7 2 0 8 5 9 11", "97 44 13 5 0 4 10 3 12 6 14 15 1 8 9 11 2 7",
};

class KorfInstancesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(KorfInstancesTest, SolvesInThePublishedLength) {
    std::istringstream line(GetParam());
    int id = 0;
    int published = 0;
    line >> id >> published;
    std::string cells;
    std::getline(line, cells);
    const Board start = BoardFrom(cells);

    const SolveResult result = Solver::Solve(start);
    ASSERT_EQ(result.status, SolveStatus::Solved) << "instance " << id;
    EXPECT_EQ(static_cast<int>(result.moves.size()), published) << "instance " << id;
    EXPECT_TRUE(ReachesGoal(start, result.moves)) << "instance " << id;
}

// Names the case after the instance id, the first number of the line.
std::string InstanceName(const ::testing::TestParamInfo<const char*>& test) {
    const std::string line = test.param;
    return "Instance" + line.substr(0, line.find(' '));
}

INSTANTIATE_TEST_SUITE_P(Korf, KorfInstancesTest, ::testing::ValuesIn(kInstances), InstanceName);

}  // namespace
}  // namespace corvella
