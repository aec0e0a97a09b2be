#pragma once

#include <gtest/gtest.h>

#include <string>

namespace corvella::testing {

// A parameterised case's readable name in the test list: its label.
template <typename Case>
std::string CaseLabel(const ::testing::TestParamInfo<Case>& info) {
    return info.param.label;
}

}  // namespace corvella::testing
