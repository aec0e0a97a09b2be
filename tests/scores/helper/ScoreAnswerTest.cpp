#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "CaseLabel.h"
#include "ScoreAnswer.h"
#include "TableOf.h"

namespace corvella {
namespace {

using testing::CaseLabel;

using testing::Ladder;
using testing::TableOf;
using Kind = FailureReason::Kind;
using Answer = std::optional<std::variant<ScoreTable, FailureReason>>;

TEST(ScoreAnswerTest, ATableReadsBackWholeWithNegativeCountsAndOddNames) {
    const ScoreTable table = TableOf({{-32768, 32767, ""},
                                      {1, -5, "  spaced  "},
                                      {3, 4, "tab\there"},
                                      {5, 6, "\xE3\x81\x82"},
                                      {7, 8, std::string(4096, 'n')},
                                      {9, 10, "cr\rin"}});
    EXPECT_EQ(ParseScoreAnswer(TableAnswerBytes(table)), Answer(table));
}

TEST(ScoreAnswerTest, ALineBreakInANameIsSentAsASpace) {
    ScoreTable table = Ladder();
    table.Entry(2).Name = "two\nlines";
    ScoreTable sent = Ladder();
    sent.Entry(2).Name = "two lines";
    EXPECT_EQ(ParseScoreAnswer(TableAnswerBytes(table)), Answer(sent));
}

TEST(ScoreAnswerTest, EveryFailureReadsBackWithItsErrnoAndFile) {
    for (const FailureReason& reason :
         {FailureReason{Kind::System, 28, ""}, FailureReason{Kind::Busy, 0, ""},
          FailureReason{Kind::NotRegularFile, 0, ""}, FailureReason{Kind::CannotLock, 37, ""},
          FailureReason{Kind::LeftoverInTheWay, 13, "/var/games/corvella/Corvella.ini.new"},
          FailureReason{Kind::LinkNotFollowed, 0, "/x/Corvella.ini"},
          FailureReason{Kind::HardLinked, 0, ""}}) {
        EXPECT_EQ(ParseScoreAnswer(FailureAnswerBytes(reason)), Answer(reason));
    }
}

// Answers that are not whole: each is refused rather than read in part.
struct BadAnswerCase {
    const char* label;
    std::string bytes;
};

void PrintTo(const BadAnswerCase& param, std::ostream* out) {
    *out << param.label;
}

class BadAnswerTest : public ::testing::TestWithParam<BadAnswerCase> {};

TEST_P(BadAnswerTest, IsNoAnswer) {
    EXPECT_EQ(ParseScoreAnswer(GetParam().bytes), std::nullopt);
}

std::string Cut(std::string bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    return bytes.replace(bytes.find(from), from.size(), to);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BadAnswerTest,
    ::testing::Values(
        BadAnswerCase{"Nothing", ""}, BadAnswerCase{"Refused", "refused\n"},
        BadAnswerCase{"OkAlone", "ok\n"},
        BadAnswerCase{"FiveEntries",
                      Cut(TableAnswerBytes(Ladder()), TableAnswerBytes(Ladder()).rfind("99 50"))},
        BadAnswerCase{"LastLineUnended",
                      Cut(TableAnswerBytes(Ladder()), TableAnswerBytes(Ladder()).size() - 1)},
        BadAnswerCase{"SomethingAfter", TableAnswerBytes(Ladder()) + "x\n"},
        BadAnswerCase{"CountPastInt16",
                      Replaced(TableAnswerBytes(Ladder()), "40 100", "32768 100")},
        BadAnswerCase{"CountNotANumber", Replaced(TableAnswerBytes(Ladder()), "40 100", "4O 100")},
        BadAnswerCase{"CountsWithoutSpace", Replaced(TableAnswerBytes(Ladder()), "40 100", "40")},
        BadAnswerCase{"UnknownKind", "failed worse 1\n\n"},
        BadAnswerCase{"FailureWithoutFileLine", "failed busy 0\n"},
        BadAnswerCase{"FailureErrnoNotANumber", "failed system x\n\n"},
        BadAnswerCase{"FailureNegativeErrno", "failed system -1\n\n"},
        BadAnswerCase{"Huge", "ok\n" + std::string(kMaxScoreAnswerBytes + 1, '1')}),
    CaseLabel<BadAnswerCase>);

}  // namespace
}  // namespace corvella
