#include "LeadingNumber.h"

#include <gtest/gtest.h>

namespace corvella {
namespace {

struct Case {
    const char* text;
    double expected;
};

class LeadingNumberTest : public ::testing::TestWithParam<Case> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextStartsWith) {
    EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         ::testing::Values(Case{"12", 12}, Case{" 12", 12}, Case{"  -7x", -7},
                                           Case{"+3", 3}, Case{"2.5 moves", 2.5}, Case{"1e3", 1},
                                           Case{"0x1F", 0}, Case{"inf", 0}, Case{"nan", 0},
                                           Case{"", 0}, Case{"abc", 0}, Case{"-", 0},
                                           Case{"16", 16}, Case{"05", 5}, Case{"3:07", 3},
                                           Case{".5", 0.5}));

}  // namespace
}  // namespace corvella
