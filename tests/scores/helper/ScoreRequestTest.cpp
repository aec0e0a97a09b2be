#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "CaseLabel.h"
#include "ScoreRequest.h"

namespace corvella {
namespace {

using testing::CaseLabel;

using Kind = ScoreRequest::Kind;

// One input to the helper and the request it holds, if any.
struct RequestCase {
    const char* label;
    std::string bytes;
    std::optional<ScoreRequest> request;
};

void PrintTo(const RequestCase& param, std::ostream* out) {
    *out << param.label;
}

ScoreRequest Save(std::int64_t moves, std::int64_t seconds, std::string name) {
    return {Kind::Save, moves, seconds, std::move(name)};
}

// Hiragana A, three bytes in UTF-8, and `count` of `text` in a row.
constexpr const char* kA = "\xE3\x81\x82";
std::string Repeat(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

class ParseRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(ParseRequestTest, TakesOnlyAWholeRequestInBounds) {
    EXPECT_EQ(ParseScoreRequest(GetParam().bytes), GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(
    Good, ParseRequestTest,
    ::testing::Values(RequestCase{"Load", "load\n", ScoreRequest{Kind::Load, 0, 0, {}}},
                      RequestCase{"Clear", "clear\n", ScoreRequest{Kind::Clear, 0, 0, {}}},
                      RequestCase{"Save", "save 62 75\nAda\n", Save(62, 75, "Ada")},
                      RequestCase{"SaveEmptyName", "save 1 0\n\n", Save(1, 0, "")},
                      RequestCase{"SaveAtTheTablesLimit", "save 32767 32767\nx\n",
                                  Save(32767, 32767, "x")},
                      RequestCase{"SaveSpacesKept", "save 5 6\n  A b  \n", Save(5, 6, "  A b  ")},
                      RequestCase{"Save18Characters", "save 5 6\n" + std::string(18, 'n') + "\n",
                                  Save(5, 6, std::string(18, 'n'))},
                      RequestCase{"Save18JapaneseCharacters", "save 5 6\n" + Repeat(kA, 18) + "\n",
                                  Save(5, 6, Repeat(kA, 18))},
                      RequestCase{"SaveFourByteCharacter", "save 5 6\n\xF0\x9F\x98\x80\n",
                                  Save(5, 6, "\xF0\x9F\x98\x80")}),
    CaseLabel<RequestCase>);

INSTANTIATE_TEST_SUITE_P(
    Bad, ParseRequestTest,
    ::testing::Values(
        RequestCase{"Nothing", "", std::nullopt}, RequestCase{"NoLineEnd", "load", std::nullopt},
        RequestCase{"CrLf", "load\r\n", std::nullopt},
        RequestCase{"Uppercase", "LOAD\n", std::nullopt},
        RequestCase{"AnythingAfter", "load\nload\n", std::nullopt},
        RequestCase{"ClearWithArgument", "clear 1\n", std::nullopt},
        RequestCase{"Garbage",
                    "\x7F"
                    "ELF\x02\x01\x01\n",
                    std::nullopt},
        RequestCase{"Nul", std::string("load\n\0", 6), std::nullopt},
        RequestCase{"SaveNoName", "save 1 2\n", std::nullopt},
        RequestCase{"SaveNameWithoutLineEnd", "save 1 2\nAda", std::nullopt},
        RequestCase{"SaveOneCount", "save 1\nAda\n", std::nullopt},
        RequestCase{"SaveThreeCounts", "save 1 2 3\nAda\n", std::nullopt},
        RequestCase{"SaveTwoSpaces", "save 1  2\nAda\n", std::nullopt},
        RequestCase{"SaveNegative", "save -1 2\nAda\n", std::nullopt},
        RequestCase{"SavePlusSign", "save +1 2\nAda\n", std::nullopt},
        RequestCase{"SaveLeadingZero", "save 01 2\nAda\n", std::nullopt},
        RequestCase{"SavePastTheTable", "save 32768 2\nAda\n", std::nullopt},
        RequestCase{"SaveHuge", "save 1 99999999999999999999999\nAda\n", std::nullopt},
        RequestCase{"SaveHex", "save 0x10 2\nAda\n", std::nullopt},
        RequestCase{"SaveTrailingSpace", "save 1 2 \nAda\n", std::nullopt},
        RequestCase{"Save19Characters", "save 5 6\n" + std::string(19, 'n') + "\n", std::nullopt},
        RequestCase{"Save19JapaneseCharacters", "save 5 6\n" + Repeat(kA, 19) + "\n", std::nullopt},
        RequestCase{"SaveTab", "save 5 6\nA\tB\n", std::nullopt},
        RequestCase{"SaveCarriageReturn", "save 5 6\nAda\r\n", std::nullopt},
        RequestCase{"SaveEscape", "save 5 6\n\x1B[31mAda\n", std::nullopt},
        RequestCase{"SaveDelete", "save 5 6\nA\x7F\n", std::nullopt},
        RequestCase{"SaveC1Control", "save 5 6\nA\xC2\x85\n", std::nullopt},
        RequestCase{"SaveLineSeparator", "save 5 6\nA\xE2\x80\xA8\n", std::nullopt},
        RequestCase{"SaveNotUtf8", "save 5 6\nJos\xE9\n", std::nullopt},
        RequestCase{"SaveOverlongUtf8", "save 5 6\n\xC0\xAF\n", std::nullopt},
        RequestCase{"SaveSurrogate", "save 5 6\n\xED\xA0\x80\n", std::nullopt},
        RequestCase{"SaveCutCharacter", "save 5 6\n\xE3\x81\n", std::nullopt},
        RequestCase{"Overlong", "load\n" + std::string(200, ' '), std::nullopt}),
    CaseLabel<RequestCase>);

// What the game sends always reads back, a name made plain on the way.
struct SentCase {
    const char* label;
    ScoreRequest sent;
    ScoreRequest read;
};

void PrintTo(const SentCase& param, std::ostream* out) {
    *out << param.label;
}

class RequestBytesTest : public ::testing::TestWithParam<SentCase> {};

TEST_P(RequestBytesTest, ReadsBackAsARequest) {
    EXPECT_EQ(ParseScoreRequest(ScoreRequestBytes(GetParam().sent)), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Sent, RequestBytesTest,
    ::testing::Values(
        SentCase{"Load", {Kind::Load, 9, 9, "x"}, {Kind::Load, 0, 0, {}}},
        SentCase{"Clear", {Kind::Clear, 0, 0, {}}, {Kind::Clear, 0, 0, {}}},
        SentCase{"Save", Save(62, 75, "Ada Player"), Save(62, 75, "Ada Player")},
        SentCase{"CountsHeld", Save(-4, 1'000'000, "A"), Save(0, 32767, "A")},
        SentCase{"ControlsBecomeSpaces", Save(1, 2, "A\tB\nC\x1B"), Save(1, 2, "A B C ")},
        SentCase{"LongNameCut", Save(1, 2, std::string(30, 'z')), Save(1, 2, std::string(18, 'z'))},
        SentCase{"NotUtf8Replaced", Save(1, 2, "Jos\xE9"), Save(1, 2, "Jos\xEF\xBF\xBD")}),
    CaseLabel<SentCase>);

}  // namespace
}  // namespace corvella
