#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "NamePart.h"
#include "ScoreFileFormat.h"
#include "ScoreTables.h"

namespace corvella {
namespace {

using testing::CrLfLines;
using testing::ReadBytes;
using testing::TableOf;
using testing::ValidLines;
using testing::ValidTable;
using testing::ValidTableWith;

// Repeats a whole string because std::string(count, char) cannot repeat a character such as é,
// which takes two bytes in UTF-8.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// A number line put in place of entry 2's Moves (the 4th line).
struct NumberLineCase {
    const char* line;
    std::optional<std::int16_t> moves;  // nothing: the whole file reads as the default table
};
void PrintTo(const NumberLineCase& line, std::ostream* out) {
    *out << testing::NamePart(line.line);
}

class NumberLineTest : public ::testing::TestWithParam<NumberLineCase> {};

TEST_P(NumberLineTest, ConvertsOnlyASignedDecimalIntegerInRangeWithSpacesAround) {
    std::vector<std::string> lines = ValidLines();
    lines[3] = GetParam().line;
    // Lines count from 0 and entries from 1, so lines[3], right after entry 1's three lines, is
    // entry 2's first number; 96 and Bob are what the valid file already holds there.
    const ScoreTable expected = GetParam().moves ? ValidTableWith(2, {*GetParam().moves, 96, "Bob"})
                                                 : ScoreTable::Default();
    EXPECT_EQ(ReadBytes(CrLfLines(lines)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NumberLineTest,
    ::testing::Values(
        NumberLineCase{"57", 57}, NumberLineCase{"  57  ", 57}, NumberLineCase{"+57", 57},
        NumberLineCase{"-57", -57}, NumberLineCase{"0057", 57}, NumberLineCase{"-0", 0},
        NumberLineCase{"32767", 32767}, NumberLineCase{"-32768", -32768},
        NumberLineCase{"32768", std::nullopt}, NumberLineCase{"-32769", std::nullopt},
        NumberLineCase{"99999999999999999999", std::nullopt}, NumberLineCase{"", std::nullopt},
        NumberLineCase{"   ", std::nullopt}, NumberLineCase{"-", std::nullopt},
        NumberLineCase{"- 57", std::nullopt}, NumberLineCase{"5 7", std::nullopt},
        NumberLineCase{"\t57", std::nullopt}, NumberLineCase{"57\t", std::nullopt},
        NumberLineCase{"57\r", std::nullopt},  // only the CR right before the LF is dropped
        NumberLineCase{"57.0", std::nullopt}, NumberLineCase{"5e1", std::nullopt},
        NumberLineCase{"0x39", std::nullopt}, NumberLineCase{"57x", std::nullopt},
        NumberLineCase{"\xa0"
                       "57",
                       std::nullopt}),
    [](const ::testing::TestParamInfo<NumberLineCase>& test) {
        return "Line_" + testing::NamePart(test.param.line);
    });

// A name line put in place of entry 1's Name (the 3rd line).
struct NameLineCase {
    // A std::string rather than a const char*, since one case holds a NUL byte and needs its
    // explicit length of 3 to keep the B behind it.
    std::string line;
    std::optional<std::string> name;  // nothing: the whole file reads as the default table
};
void PrintTo(const NameLineCase& line, std::ostream* out) {
    *out << testing::NamePart(line.line);
}

class NameLineTest : public ::testing::TestWithParam<NameLineCase> {};

TEST_P(NameLineTest, KeepsTheLineExactlyAsText) {
    std::vector<std::string> lines = ValidLines();
    lines[2] = GetParam().line;
    const ScoreTable expected =
        GetParam().name ? ValidTableWith(1, {41, 130, *GetParam().name}) : ScoreTable::Default();
    EXPECT_EQ(ReadBytes(CrLfLines(lines)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, NameLineTest,
    ::testing::Values(NameLineCase{"", ""}, NameLineCase{"A\rB", "A\rB"},
                      NameLineCase{"Ann\r", "Ann\r"},
                      NameLineCase{std::string("A\0B", 3), std::string("A\0B", 3)},
                      NameLineCase{"Zo\xc3\xab", "Zo\u00eb"},    // UTF-8
                      NameLineCase{"Zo\xc3", "Zo\u00c3"},        // cut UTF-8: Windows-1252
                      NameLineCase{"\x81\x9f", "\u0081\u0178"},  // an undefined byte and Ÿ
                      NameLineCase{"\xed\xa0\x80", "\u00ed\u00a0\u20ac"},  // no UTF-8 surrogates
                      NameLineCase{"\xc0\x80", "\u00c0\u20ac"},            // no overlong forms
                      NameLineCase{"\xf4\x90\x80\x80", "\u00f4\u0090\u20ac\u20ac"},  // > U+10FFFF
                      NameLineCase{"\xf0\x9f\x98\x80", "\U0001F600"},                // four bytes
                      NameLineCase{"\xe0\x80\x80", "\u00e0\u20ac\u20ac"},  // overlong, 3 bytes
                      NameLineCase{"\xf0\x80\x80\x80", "\u00f0\u20ac\u20ac\u20ac"},  // and 4
                      NameLineCase{"A\x80", "A\u20ac"},          // a lone continuation byte
                      NameLineCase{"\xc1\xbf", "\u00c1\u00bf"},  // a lead byte never used
                      NameLineCase{"\xf5\x80\x80\x80", "\u00f5\u20ac\u20ac\u20ac"},
                      NameLineCase{"\xe2\x82", "\u00e2\u201a"},  // an uncut line's last char
                      NameLineCase{"\xef\xbb\xbf"
                                   "Ann",
                                   "\ufeffAnn"},  // not a byte-order mark
                      NameLineCase{std::string(kMaxScoreLineBytes, 'a'),
                                   std::string(kMaxScoreLineBytes, 'a')},
                      // Longer lines are cut to the limit, never inside a character.
                      NameLineCase{std::string(kMaxScoreLineBytes + 1, 'a'),
                                   std::string(kMaxScoreLineBytes, 'a')},
                      NameLineCase{std::string(kMaxScoreLineBytes - 1, 'a') + "\xc3\xa9"
                                                                              "b",
                                   std::string(kMaxScoreLineBytes - 1, 'a')},
                      NameLineCase{std::string(kMaxScoreLineBytes - 3, 'a') + "\xf0\x9f\x98\x80",
                                   std::string(kMaxScoreLineBytes - 3, 'a')},
                      // A fault before the cut still makes it Windows-1252.
                      NameLineCase{"\xe9" + std::string(kMaxScoreLineBytes - 2, 'a') + "\xc3\xa9",
                                   "\u00e9" + std::string(kMaxScoreLineBytes - 2, 'a')},
                      // Within the line limit as bytes, past it once read as Windows-1252.
                      NameLineCase{std::string(kMaxScoreLineBytes / 2 + 1, '\xe9'),
                                   Repeated("\u00e9", kMaxScoreLineBytes / 2)}),
    [](const ::testing::TestParamInfo<NameLineCase>& test) {
        return "Line_" + testing::NamePart(test.param.line);
    });

// The 18 lines "7" and what follows them in the file.
struct AfterCase {
    const char* name;
    std::string after;
};
void PrintTo(const AfterCase& file, std::ostream* out) {
    *out << file.name;
}

class AfterTheTableTest : public ::testing::TestWithParam<AfterCase> {};

TEST_P(AfterTheTableTest, ReadsEighteenLinesAndNothingAfterThem) {
    EXPECT_EQ(
        ReadBytes(Repeated("7\n", 18) + GetParam().after),
        TableOf({{7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, AfterTheTableTest,
    ::testing::Values(AfterCase{"Nothing", ""}, AfterCase{"ALineOfLetters", "letters\r\n"},
                      AfterCase{"BinaryBytes", std::string("\0\xff\xfe\n\x80", 5)},
                      // Past the read limit, without a line end.
                      AfterCase{"ALineThatNeverEnds", std::string(kMaxScoreFileBytes, 'x')}),
    [](const ::testing::TestParamInfo<AfterCase>& test) { return std::string(test.param.name); });

TEST(ScoreFileReadTest, StopsAtTheLineLimitWhenANumberLineNeverEnds) {
    EXPECT_EQ(ReadBytes(std::string(kMaxScoreFileBytes * 2, '1')), ScoreTable::Default());
}

// A file whose last name line is long enough for the file to take `bytes` bytes in all, and
// whether the table it holds is read.
struct ReadLimitCase {
    const char* name;
    std::size_t bytes;
    const char* lineEnd;
    bool read;
};
void PrintTo(const ReadLimitCase& file, std::ostream* out) {
    *out << file.name;
}

std::string FileOfBytes(const ReadLimitCase& file) {
    std::vector<std::string> lines = ValidLines();
    lines.pop_back();
    const std::string start = CrLfLines(lines);
    return start + std::string(file.bytes - start.size() - std::strlen(file.lineEnd), 'F') +
           file.lineEnd;
}

class ReadLimitTest : public ::testing::TestWithParam<ReadLimitCase> {};

TEST_P(ReadLimitTest, StopsAtTheReadLimitWhenANameLineNeverEnds) {
    const std::string bytes = FileOfBytes(GetParam());
    const ScoreTable expected =
        GetParam().read ? ValidTableWith(6, {100, 99, std::string(kMaxScoreLineBytes, 'F')})
                        : ScoreTable::Default();
    EXPECT_EQ(ReadBytes(bytes), expected);
    // The start the file reader takes gives the same table.
    EXPECT_EQ(ReadBytes(std::string_view(bytes).substr(0, kMaxScoreFileBytes + 1)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadLimitTest,
    ::testing::Values(ReadLimitCase{"CrLfEndingAtTheLimit", kMaxScoreFileBytes, "\r\n", true},
                      ReadLimitCase{"LfEndingAtTheLimit", kMaxScoreFileBytes, "\n", true},
                      ReadLimitCase{"NoLineEndAtTheLimit", kMaxScoreFileBytes, "", true},
                      ReadLimitCase{"LfOneBytePastTheLimit", kMaxScoreFileBytes + 1, "\n", false},
                      ReadLimitCase{"NoLineEndOneBytePastTheLimit", kMaxScoreFileBytes + 1, "",
                                    false},
                      ReadLimitCase{"LfFarPastTheLimit", kMaxScoreFileBytes * 8, "\n", false}),
    [](const ::testing::TestParamInfo<ReadLimitCase>& test) {
        return std::string(test.param.name);
    });

TEST(ScoreFileReadTest, AnOverlongNameCostsNoEntryItsPlace) {
    // A hand-edited name of 5,000 characters on line 6, entry 2's name.
    std::vector<std::string> lines = ValidLines();
    // The tail beyond the limit has to be skipped up to the line end. Taken as a line of its own,
    // it would land where entry 3's first number belongs and spoil the table.
    lines[5] = std::string(5000, 'B');
    EXPECT_EQ(ReadBytes(CrLfLines(lines)),
              ValidTableWith(2, {57, 96, std::string(kMaxScoreLineBytes, 'B')}));
    // A number line that long is still no number.
    lines = ValidLines();
    lines[4] = std::string(5000, '9');
    EXPECT_EQ(ReadBytes(CrLfLines(lines)), ScoreTable::Default());
}

struct SanitizeCase {
    std::string name;
    std::string safe;
};
void PrintTo(const SanitizeCase& line, std::ostream* out) {
    *out << testing::NamePart(line.name);
}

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
                      SanitizeCase{"\U0001F600", "\U0001F600"}, SanitizeCase{"", ""},
                      // Bytes that are no UTF-8 character each stand for one.
                      SanitizeCase{"a\xff"
                                   "b\xc3",
                                   "a\ufffdb\ufffd"}),
    [](const ::testing::TestParamInfo<SanitizeCase>& test) {
        return "Name_" + testing::NamePart(test.param.name);
    });

TEST(TrimSpacesTest, RemovesSpaceCharactersOnly) {
    EXPECT_EQ(TrimSpaces("  Ann  "), "Ann");
    // The tab stops the trimming, so only the space outside it goes.
    EXPECT_EQ(TrimSpaces(" \tAnn\t "), "\tAnn\t");
    EXPECT_EQ(TrimSpaces(" a b "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
}

}  // namespace
}  // namespace corvella
