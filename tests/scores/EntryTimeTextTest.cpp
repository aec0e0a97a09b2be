#include <gtest/gtest.h>

#include <cstdint>

#include "EntryTimeText.h"

namespace corvella {
namespace {

struct TimeCase {
    std::int16_t seconds;
    const char* text;
};

class EntryTimeTextTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(EntryTimeTextTest, ShowsMinutesAndTwoDigitSeconds) {
    EXPECT_EQ(EntryTimeText(GetParam().seconds), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Times, EntryTimeTextTest,
                         ::testing::Values(TimeCase{600, "10:00"}, TimeCase{65, "1:05"},
                                           TimeCase{59, "0:59"}, TimeCase{3, "0:03"},
                                           TimeCase{0, "0:00"}, TimeCase{3600, "60:00"},
                                           TimeCase{32767, "546:07"},
                                           TimeCase{-5, "0:-5"}));  // from an edited file

}  // namespace
}  // namespace corvella
