#include "GameTexts.h"

#include <gtest/gtest.h>

#include <chrono>

namespace corvella {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

TEST(GameTextsTest, MovesTextRoundTrips) {
    EXPECT_EQ(MovesText(0), "Moves: 0");
    EXPECT_EQ(MovesText(40000), "Moves: 40000");
    EXPECT_EQ(MoveCountOf("Moves: 17"), 17);
    EXPECT_EQ(MoveCountOf("Moves: 40000"), 40000);
    EXPECT_EQ(MoveCountOf("Moves:5"), 5);  // read from the 7th character on, not after "Moves: "
    EXPECT_EQ(MoveCountOf("Moves"), 0);
    EXPECT_EQ(MoveCountOf(""), 0);
}

struct TimeCase {
    std::chrono::nanoseconds elapsed;
    const char* text;
    std::int64_t secondsBack;
};

class TimeTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeTextTest, ShowsWholeMinutesAndTwoDigitSecondsAndReadsBack) {
    EXPECT_EQ(TimeText(GetParam().elapsed), GetParam().text);
    EXPECT_EQ(SecondsOf(GetParam().text), GetParam().secondsBack);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, TimeTextTest,
    ::testing::Values(
        TimeCase{seconds(0), "Time: 0:00", 0},
        TimeCase{milliseconds(999), "Time: 0:00", 0},  // truncated, not rounded
        TimeCase{seconds(59), "Time: 0:59", 59}, TimeCase{seconds(65), "Time: 1:05", 65},
        TimeCase{seconds(600), "Time: 10:00", 600}, TimeCase{seconds(3599), "Time: 59:59", 3599},
        // Past the hour the minutes keep counting instead of starting again.
        TimeCase{seconds(61 * 60 + 5), "Time: 61:05", 3665},
        TimeCase{seconds(125 * 60), "Time: 125:00", 7500}, TimeCase{seconds(-5), "Time: 0:00", 0}));

TEST(GameTextsTest, SecondsOfOddTextsDoNotFail) {
    EXPECT_EQ(SecondsOf(""), 0);
    EXPECT_EQ(SecondsOf("Time"), 0);
    EXPECT_EQ(SecondsOf("Time: 5"), 0);
}

}  // namespace
}  // namespace corvella
