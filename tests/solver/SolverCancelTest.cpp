#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stop_token>
#include <thread>

#include "BoardHelpers.h"
#include "Solver.h"

namespace corvella::solver {
namespace {

using namespace std::chrono_literals;
using testing::FromText;

// One of the hardest boards there are (80 moves): its search runs for many seconds, so a stop
// always lands in the middle of it.
constexpr const char* kEightyMoves = R"(
 _ 12  9 13
15 11 10 14
 3  7  5  6
 4  8  2  1
)";

TEST(SolverCancelTest, StopFromAnotherThreadEndsTheSearchPromptly) {
    std::stop_source stop;
    const Cells start = FromText(kEightyMoves);
    auto solving = std::async(std::launch::async, [&start, token = stop.get_token()] {
        return Solver::Solve(start, token);
    });
    std::this_thread::sleep_for(200ms);
    const auto asked = std::chrono::steady_clock::now();
    stop.request_stop();
    ASSERT_EQ(solving.wait_for(10s), std::future_status::ready) << "the search ignored the stop";
    const auto waited = std::chrono::steady_clock::now() - asked;
    const SolveResult result = solving.get();

    EXPECT_LT(waited, 1s);
    EXPECT_EQ(result.status, SolveStatus::kCancelled);
    EXPECT_TRUE(result.moves.empty());
    EXPECT_GT(result.nodesExpanded, 0u);
}

TEST(SolverCancelTest, StopRequestedBeforehandSearchesNothing) {
    std::stop_source stop;
    stop.request_stop();
    const SolveResult result = Solver::Solve(FromText(kEightyMoves), stop.get_token());
    EXPECT_EQ(result.status, SolveStatus::kCancelled);
    EXPECT_EQ(result.nodesExpanded, 0u);
}

}  // namespace
}  // namespace corvella::solver
