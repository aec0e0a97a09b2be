#include <gtest/gtest.h>

#include <string>

#include "NameText.h"

namespace corvella {
namespace {

struct SanitizeCase {
    std::string name;
    std::string safe;
};

class SanitizeNameTest : public ::testing::TestWithParam<SanitizeCase> {};

TEST_P(SanitizeNameTest, TurnsEveryControlCharacterIntoOneSpace) {
    EXPECT_EQ(SanitizeName(GetParam().name), GetParam().safe);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SanitizeNameTest,
    ::testing::Values(SanitizeCase{"Bob\n250", "Bob 250"}, SanitizeCase{"Bob\r\n", "Bob  "},
                      SanitizeCase{"a\tb", "a b"}, SanitizeCase{std::string("a\0b", 3), "a b"},
                      SanitizeCase{"a\x7f"
                                   "b",
                                   "a b"},
                      SanitizeCase{"a\u0085b\u2028c\u2029d", "a b c d"},
                      SanitizeCase{"  Jos\u00e9 \u20ac ", "  Jos\u00e9 \u20ac "},
                      SanitizeCase{"\U0001F600", "\U0001F600"}, SanitizeCase{"", ""}));

TEST(TrimSpacesTest, RemovesSpaceCharactersOnly) {
    EXPECT_EQ(TrimSpaces("  Ann  "), "Ann");
    EXPECT_EQ(TrimSpaces(" \tAnn\t "), "\tAnn\t");
    EXPECT_EQ(TrimSpaces(" a b "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
}

struct FitCase {
    const char* name;
    NameEdit edit;
    NameEdit fitted;
};

class FitNameEditTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitNameEditTest, RefusesWhatDoesNotFitWithoutSplittingACharacter) {
    EXPECT_EQ(FitNameEdit(GetParam().edit, 5), GetParam().fitted);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FitNameEditTest,
    ::testing::Values(
        FitCase{"FitsAsItIs", {u"abcde", 5}, {u"abcde", 5}},
        FitCase{"SixthTypedAtTheEnd", {u"abcdef", 6}, {u"abcde", 5}},
        FitCase{"SixthTypedInTheMiddle", {u"abXcde", 3}, {u"abcde", 2}},
        FitCase{"PasteIsCut", {u"aWXYZbc", 5}, {u"aWXbc", 3}},
        // A surrogate pair is one character and goes whole.
        FitCase{
            "PairsCountAsOne", {u"ab\U0001F600\U0001F600e", 6}, {u"ab\U0001F600\U0001F600e", 6}},
        FitCase{"PairIsNotSplit", {u"abcd\U0001F600\U0001F600", 8}, {u"abcd\U0001F600", 6}},
        FitCase{"CursorInsideAPairMovesPastIt", {u"abcd\U0001F600f", 5}, {u"abcdf", 4}},
        FitCase{"TooLongBeforeTheCursorCutsTheEnd", {u"abcdefg", 1}, {u"bcdef", 0}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace corvella
