#include <gtest/gtest.h>
#include <sched.h>

#include <cstddef>
#include <thread>

#include "Solver.h"

namespace corvella {
namespace {

// What SearchThreads says on a thread that may run on the first `cores` cores it may run on now;
// 0 when there are not that many. Only that thread's own affinity changes, and it ends with it.
int ThreadsOnCores(int cores) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0 || CPU_COUNT(&allowed) < cores) {
        return 0;
    }
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    int taken = 0;
    for (std::size_t cpu = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++taken;
        }
    }
    int threads = -1;
    std::thread probe([&chosen, &threads] {
        if (sched_setaffinity(0, sizeof chosen, &chosen) == 0) {
            threads = Solver::SearchThreads();
        }
    });
    probe.join();
    return threads;
}

TEST(SearchThreadsTest, SecondThreadOnlyWhereASecondCoreIsFree) {
    EXPECT_EQ(ThreadsOnCores(1), 1);
    const int onTwo = ThreadsOnCores(2);
    if (onTwo == 0) {
        GTEST_SKIP() << "this machine lets the test run on one core only";
    }
    EXPECT_EQ(onTwo, 2);
    const int onThree = ThreadsOnCores(3);
    if (onThree != 0) {
        EXPECT_EQ(onThree, 2);
    }
}

}  // namespace
}  // namespace corvella
