#include "UnitFloat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace corvella {
namespace {

struct DrawCase {
    std::uint32_t draw;
    float expected;
};

class UnitFloatTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(UnitFloatTest, TakesTheTop24BitsOfTheDraw) {
    EXPECT_EQ(UnitFloat(GetParam().draw), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, UnitFloatTest,
    ::testing::Values(DrawCase{0x00000000u, 0.0f},
                      DrawCase{0x000000FFu, 0.0f},  // the low eight bits never count
                      DrawCase{0x00000100u, 5.9604644775390625e-08f},  // 2^-24, the grid step
                      DrawCase{0x40000000u, 0.25f}, DrawCase{0x7FFFFFFFu, 0.49999994f},
                      DrawCase{0x80000000u, 0.5f}, DrawCase{0xC0000000u, 0.75f},
                      DrawCase{0xD1910D5Cu, 0.818619549f},
                      // The largest draw stays below 1: 1 - 2^-24.
                      DrawCase{0xFFFFFFFFu, 0.99999994f}),
    [](const auto& row) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "Draw%08X", row.param.draw);
        return std::string(hex);
    });

}  // namespace
}  // namespace corvella
