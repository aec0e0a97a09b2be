#include <gtest/gtest.h>

#include <optional>

#include "NamePrompt.h"

namespace corvella {
namespace {

struct PromptCase {
    PlaceHit moves;
    PlaceHit time;
    std::optional<NamePrompt> prompt;
    const char* message;
};

class NamePromptTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(NamePromptTest, NamesThePlacesAndWhatTheyWereFor) {
    const std::optional<NamePrompt> prompt = PromptFor(GetParam().moves, GetParam().time);
    EXPECT_EQ(prompt, GetParam().prompt);
    if (prompt) {
        EXPECT_EQ(NameMessage(prompt->HSFor, prompt->HSPos), GetParam().message);
    }
}

constexpr PlaceHit kNone{};

INSTANTIATE_TEST_SUITE_P(
    Places, NamePromptTest,
    ::testing::Values(
        PromptCase{{true, 2},
                   kNone,
                   NamePrompt{"moves", "2nd"},
                   "You got the 2nd place for moves! And your name is..."},
        PromptCase{kNone,
                   {true, 3},
                   NamePrompt{"time", "3rd"},
                   "You got the 3rd place for time! And your name is..."},
        PromptCase{{true, 1},
                   {true, 3},
                   NamePrompt{"moves AND time", "1rst and 3rd"},
                   "You got the 1rst and 3rd place for moves AND time! And your name is..."},
        PromptCase{{true, 3},
                   {true, 2},
                   NamePrompt{"moves AND time", "3rd and 2nd"},
                   "You got the 3rd and 2nd place for moves AND time! And your name is..."},
        PromptCase{kNone, kNone, std::nullopt, ""}));

}  // namespace
}  // namespace corvella
