#include <gtest/gtest.h>

#include <QIODevice>

#include <cstdint>
#include <optional>
#include <string>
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

// A number line put in place of entry 2's Moves (the 4th line).
struct NumberLineCase {
    const char* line;
    std::optional<std::int16_t> moves;  // nothing: the whole file reads as the default table
};

class NumberLineTest : public ::testing::TestWithParam<NumberLineCase> {};

TEST_P(NumberLineTest, ConvertsOnlyASignedDecimalIntegerInRangeWithSpacesAround) {
    std::vector<std::string> lines = ValidLines();
    lines[3] = GetParam().line;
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
    [](const auto& row) { return "Line_" + testing::NamePart(row.param.line); });

std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// A name line put in place of entry 1's Name (the 3rd line).
struct NameLineCase {
    std::string line;
    std::optional<std::string> name;  // nothing: the whole file reads as the default table
};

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
                      // Within the line limit as bytes, past it once read as Windows-1252.
                      NameLineCase{std::string(kMaxScoreLineBytes / 2 + 1, '\xe9'),
                                   Repeated("\u00e9", kMaxScoreLineBytes / 2)}),
    [](const auto& row) { return "Line_" + testing::NamePart(row.param.line); });

// A device that never ends: `start`, then `pattern` over and over, unbuffered, counting what was
// taken.
class EndlessDevice : public QIODevice {
  public:
    explicit EndlessDevice(std::string pattern) : EndlessDevice("", std::move(pattern)) {}
    EndlessDevice(const std::string& start, std::string pattern)
        : start_(start), pattern_(std::move(pattern)) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 taken() const { return taken_; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        for (qint64 i = 0; i < maxSize; ++i, ++taken_) {
            const auto at = static_cast<std::size_t>(taken_);
            data[i] =
                at < start_.size() ? start_[at] : pattern_[(at - start_.size()) % pattern_.size()];
        }
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    std::string start_;
    std::string pattern_;
    qint64 taken_ = 0;
};

TEST(ScoreFileReadTest, ReadsEighteenLinesAndNotOneByteMore) {
    EndlessDevice device("7\n");
    EXPECT_EQ(
        ReadScoreTable(device),
        TableOf({{7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}, {7, 7, "7"}}));
    EXPECT_EQ(device.taken(), 36);
}

TEST(ScoreFileReadTest, StopsAtTheLineLimitWhenANumberLineNeverEnds) {
    EndlessDevice device("1");
    EXPECT_EQ(ReadScoreTable(device), ScoreTable::Default());
    EXPECT_LE(device.taken(), static_cast<qint64>(kMaxScoreLineBytes + 3));
}

TEST(ScoreFileReadTest, StopsAtTheReadLimitWhenANameLineNeverEnds) {
    EndlessDevice device("12\n34\n", "x");
    EXPECT_EQ(ReadScoreTable(device), ScoreTable::Default());
    EXPECT_LE(device.taken(), static_cast<qint64>(kMaxScoreFileBytes + (64 << 10)));
}

TEST(ScoreFileReadTest, AnOverlongNameCostsNoEntryItsPlace) {
    // A hand-edited name of 5,000 characters on line 6, entry 2's name.
    std::vector<std::string> lines = ValidLines();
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
                      SanitizeCase{"\U0001F600", "\U0001F600"}, SanitizeCase{"", ""}),
    [](const auto& row) { return testing::NamePart(row.param.name); });

TEST(TrimSpacesTest, RemovesSpaceCharactersOnly) {
    EXPECT_EQ(TrimSpaces("  Ann  "), "Ann");
    EXPECT_EQ(TrimSpaces(" \tAnn\t "), "\tAnn\t");
    EXPECT_EQ(TrimSpaces(" a b "), "a b");
    EXPECT_EQ(TrimSpaces("   "), "");
}

}  // namespace
}  // namespace corvella
