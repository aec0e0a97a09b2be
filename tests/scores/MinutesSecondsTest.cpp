#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "MinutesSeconds.h"
#include "NamePart.h"

namespace corvella {
namespace {

struct TimeCase {
    std::int64_t seconds;
    const char* text;
};

class MinutesSecondsTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(MinutesSecondsTest, ShowsWholeMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(MinutesSeconds(GetParam().seconds), GetParam().text);
}

std::string SecondsName(const ::testing::TestParamInfo<TimeCase>& row) {
    return "Seconds" + testing::NamePart(row.param.seconds);
}

INSTANTIATE_TEST_SUITE_P(Times, MinutesSecondsTest,
                         ::testing::Values(TimeCase{600, "10:00"}, TimeCase{65, "1:05"},
                                           TimeCase{59, "0:59"}, TimeCase{3, "0:03"},
                                           TimeCase{0, "0:00"}, TimeCase{3600, "60:00"},
                                           TimeCase{3665, "61:05"}, TimeCase{32767, "546:07"},
                                           TimeCase{7500, "125:00"}),
                         SecondsName);

// Only an edited score file holds a negative time; it reads as the high-score window has always
// shown it, each part truncated toward zero.
INSTANTIATE_TEST_SUITE_P(EditedFiles, MinutesSecondsTest,
                         ::testing::Values(TimeCase{-5, "0:-5"}, TimeCase{-60, "-1:00"},
                                           TimeCase{-65, "-1:-5"}, TimeCase{-119, "-1:-59"},
                                           TimeCase{-32768, "-546:-8"}),
                         SecondsName);

}  // namespace
}  // namespace corvella
