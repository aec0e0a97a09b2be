#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <ctime>
#include <future>
#include <stop_token>
#include <thread>

#include "BoardHelpers.h"
#include "Solver.h"

namespace corvella {
namespace {

using namespace std::chrono_literals;
using testing::BoardFrom;

// One of the hardest boards there are (80 moves): its search runs for many seconds, so a stop
// always lands in the middle of it.
constexpr const char* kEightyMoves = R"(
 _ 12  9 13
15 11 10 14
 3  7  5  6
 4  8  2  1
)";

// The processor time a thread has used so far: the calling thread's, or that of `thread`. Unlike
// the wall clock, it does not run on while other work keeps the thread waiting for a core.
std::chrono::nanoseconds CpuTime(clockid_t clock) {
    timespec used{};
    if (clock_gettime(clock, &used) != 0) {
        return {};
    }
    return std::chrono::seconds(used.tv_sec) + std::chrono::nanoseconds(used.tv_nsec);
}

std::chrono::nanoseconds CpuTime(std::thread& thread) {
    clockid_t clock{};
    return pthread_getcpuclockid(thread.native_handle(), &clock) == 0 ? CpuTime(clock)
                                                                      : std::chrono::nanoseconds{};
}

// What the search returned, and the processor time its thread had used when it returned.
struct Outcome {
    SolveResult result;
    std::chrono::nanoseconds cpuAtEnd{};
};

TEST(SolverCancelTest, StopFromAnotherThreadEndsTheSearchPromptly) {
    // A first solve makes the pattern tables ready, so that the search below spends its time
    // expanding nodes from its very start.
    ASSERT_EQ(Solver::Solve(BoardFrom("1 2 3 4 5 6 7 8 9 10 11 12 13 14 0 15")).status,
              SolveStatus::Solved);
    std::stop_source stop;
    const Board start = BoardFrom(kEightyMoves);
    std::packaged_task<Outcome()> task([start, token = stop.get_token()] {
        SolveResult result = Solver::Solve(start, token);
        return Outcome{std::move(result), CpuTime(CLOCK_THREAD_CPUTIME_ID)};
    });
    auto solving = task.get_future();
    std::thread worker(std::move(task));
    // The stop must land in the middle of the search: wait until it has searched for a while.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (CpuTime(worker) < 50ms && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    const bool gotGoing = std::chrono::steady_clock::now() < deadline;
    const auto cpuAtStop = CpuTime(worker);
    stop.request_stop();
    const bool ended = solving.wait_for(30s) == std::future_status::ready;
    if (!ended) {
        worker.detach();  // it may search for minutes yet; the test has failed anyway
        FAIL() << "the search ignored the stop";
    }
    worker.join();
    ASSERT_TRUE(gotGoing) << "the search never got going";
    const auto [result, cpuAtEnd] = solving.get();

    // Promptly: the search polls the stop every few thousand nodes, well under a millisecond of
    // work; even the sanitizers' build stays far below this bound. Processor time, not the wall
    // clock, so that a busy machine cannot fail it.
    EXPECT_LT(cpuAtEnd - cpuAtStop, 250ms);
    EXPECT_EQ(result.status, SolveStatus::Cancelled);
    EXPECT_TRUE(result.moves.empty());
    EXPECT_GT(result.nodesExpanded, 0u);
}

TEST(SolverCancelTest, StopRequestedBeforehandSearchesNothing) {
    std::stop_source stop;
    stop.request_stop();
    const SolveResult result = Solver::Solve(BoardFrom(kEightyMoves), stop.get_token());
    EXPECT_EQ(result.status, SolveStatus::Cancelled);
    EXPECT_EQ(result.nodesExpanded, 0u);
}

}  // namespace
}  // namespace corvella
