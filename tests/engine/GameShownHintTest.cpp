// The hint on show as one value: the way its tile slides, when its words show, and the notice that
// goes with the first hint of a game.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "GameFixture.h"

namespace corvella {
namespace {

using testing::BoardFrom;
using testing::GameFixture;
using testing::Rows;

// Plays "new p12 ask answer13 ...": new starts a game, pN presses the tile on cell N, ask asks for
// a hint, answerN answers the request with the tile on cell N (5 moves to go), withdraw withdraws
// it (as Esc and a search that found nothing do), show and hide put the words on show or take them
// away, pause toggles the pause. Returns what the last ask answered.
bool Play(Game& game, const std::string& steps) {
    std::istringstream in(steps);
    bool searchStarts = false;
    for (std::string step; in >> step;) {
        if (step == "new") {
            game.NewGame();
        } else if (step[0] == 'p' && step != "pause") {
            game.TryMove(std::stoi(step.substr(1)));
        } else if (step == "ask") {
            searchStarts = game.AskHint();
        } else if (step.starts_with("answer")) {
            game.ShowHint({std::stoi(step.substr(6)), 5});
        } else if (step == "withdraw") {
            game.WithdrawHint();
        } else if (step == "show") {
            game.ShowHintWords();
        } else if (step == "hide") {
            game.HideHintWords();
        } else {
            EXPECT_EQ(step, "pause");
            game.TogglePause();
        }
    }
    return searchStarts;
}

struct DirectionCase {
    const char* name;
    const char* steps;
    const char* board;
    int cell;
    Direction toward;
};

void PrintTo(const DirectionCase& c, std::ostream* out) {
    *out << c.name;
}

class ShownHintDirectionTest : public ::testing::TestWithParam<DirectionCase> {};

TEST_P(ShownHintDirectionTest, TheMarkPointsFromTheTileIntoTheBlank) {
    const DirectionCase& c = GetParam();
    GameFixture f;
    Play(f.game, std::string("new ") + c.steps + " ask answer" + std::to_string(c.cell));
    ASSERT_EQ(Rows(f.game.CurrentBoard()), Rows(BoardFrom(c.board)));
    ASSERT_TRUE(f.game.HintOnShow());
    EXPECT_EQ(f.game.HintOnShow()->cell, c.cell);
    EXPECT_EQ(f.game.HintOnShow()->toward, c.toward);
    EXPECT_EQ(f.game.HintOnShow()->movesToGo, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, ShownHintDirectionTest,
    ::testing::Values(DirectionCase{"TileRightOfTheBlank", "p12", R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)",
                                    13, Direction::Left},
                      DirectionCase{"TileBelowTheBlank", "p3", R"(
 1  2  3  _
 5  6  7  4
 9 10 11  8
13 14 15 12
)",
                                    7, Direction::Up},
                      DirectionCase{"TileLeftOfTheBlank", "p11 p10 p14 p15", R"(
 1  2  3  4
 5  6  7  8
 9 10 15 11
13 14 12  _
)",
                                    14, Direction::Right},
                      DirectionCase{"TileAboveTheBlank", "p14 p10 p11 p15", R"(
 1  2  3  4
 5  6  7  8
 9 10 12 15
13 14 11  _
)",
                                    11, Direction::Down},
                      // A slide of two tiles at once is one move too.
                      DirectionCase{"TileTwoCellsAway", "p12", R"(
 1  2  3  4
 5  6  7  8
 9 10 11 12
 _ 13 14 15
)",
                                    14, Direction::Left}),
    [](const ::testing::TestParamInfo<DirectionCase>& c) { return std::string(c.param.name); });

TEST(ShownHintTest, AnAnswerOutOfLineWithTheBlankShowsNothingAndEndsTheRequest) {
    GameFixture f;
    Play(f.game, "new p12 ask answer10");
    EXPECT_FALSE(f.game.HintOnShow().has_value());
    EXPECT_FALSE(f.game.HintAsked());
    EXPECT_FALSE(f.game.HintUsed());
}

// From a hint on show, its words there: 13 slides left into the blank at cell 12.
struct WordsCase {
    const char* name;
    const char* steps;
    bool hintShows;
    bool wordsWanted;
    // How much wordsShowing grew after the hint's arrival: each new showing counts one.
    int showingsAfter;
};

void PrintTo(const WordsCase& c, std::ostream* out) {
    *out << c.name;
}

class ShownHintWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(ShownHintWordsTest, TheWordsComeWithTheHintAndGoOnRequest) {
    const WordsCase& c = GetParam();
    GameFixture f;
    Play(f.game, "new p12 ask answer13");
    ASSERT_TRUE(f.game.HintOnShow());
    ASSERT_TRUE(f.game.HintOnShow()->wordsWanted);
    const int arrival = f.game.HintOnShow()->wordsShowing;
    Play(f.game, c.steps);
    ASSERT_EQ(f.game.HintOnShow().has_value(), c.hintShows);
    if (c.hintShows) {
        EXPECT_EQ(f.game.HintOnShow()->cell, 13);
        EXPECT_EQ(f.game.HintOnShow()->wordsWanted, c.wordsWanted);
        EXPECT_EQ(f.game.HintOnShow()->wordsShowing - arrival, c.showingsAfter);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ShownHintWordsTest,
    ::testing::Values(WordsCase{"OnArrival", "", true, true, 0},
                      WordsCase{"TimedOutOrAPressInTheWindow", "hide", true, false, 0},
                      WordsCase{"Esc", "withdraw hide", true, false, 0},
                      WordsCase{"HintAskedForAgainAfterTheyWent", "hide ask", true, true, 1},
                      WordsCase{"HintAskedForAgainWhileTheyShow", "ask", true, true, 1},
                      WordsCase{"ShownAgain", "hide show", true, true, 1},
                      WordsCase{"APressOutOfLine", "p5", true, true, 0},
                      WordsCase{"AMoveTakesTheHintAway", "p13", false, false, 0},
                      WordsCase{"NoWordsWithoutAHint", "p13 show", false, false, 0},
                      WordsCase{"APauseTakesTheHintAway", "pause", false, false, 0}),
    [](const ::testing::TestParamInfo<WordsCase>& c) { return std::string(c.param.name); });

struct AskCase {
    const char* name;
    const char* steps;
    bool searchStarts;
    bool askedAfter;
};

void PrintTo(const AskCase& c, std::ostream* out) {
    *out << c.name;
}

class AskHintTest : public ::testing::TestWithParam<AskCase> {};

TEST_P(AskHintTest, OneHintAtATime) {
    const AskCase& c = GetParam();
    GameFixture f;
    EXPECT_EQ(Play(f.game, std::string(c.steps) + " ask"), c.searchStarts);
    EXPECT_EQ(f.game.HintAsked(), c.askedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    States, AskHintTest,
    ::testing::Values(AskCase{"BeforeTheFirstGame", "", false, false},
                      AskCase{"WhileTheGameRuns", "new", true, true},
                      AskCase{"WhileARequestStands", "new ask", false, true},
                      AskCase{"AfterTheRequestWasWithdrawn", "new ask withdraw", true, true},
                      AskCase{"WhileAHintShows", "new p14 ask answer15", false, false},
                      AskCase{"AfterTheShownHintsMove", "new p14 ask answer15 p10", true, true},
                      AskCase{"WhilePaused", "new pause", false, false},
                      AskCase{"OnceSolved", "new p14 p15", false, false}),
    [](const ::testing::TestParamInfo<AskCase>& c) { return std::string(c.param.name); });

struct NoticeCase {
    const char* name;
    const char* steps;
    bool notice;
};

void PrintTo(const NoticeCase& c, std::ostream* out) {
    *out << c.name;
}

class NotRankedNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NotRankedNoticeTest, SaidWithTheFirstHintOfAGameOnly) {
    const NoticeCase& c = GetParam();
    GameFixture f;
    Play(f.game, c.steps);
    ASSERT_TRUE(f.game.HintOnShow());
    EXPECT_EQ(f.game.HintOnShow()->notRankedNotice, c.notice);
}

INSTANTIATE_TEST_SUITE_P(
    Games, NotRankedNoticeTest,
    ::testing::Values(
        NoticeCase{"FirstHint", "new p14 ask answer15", true},
        NoticeCase{"FirstHintsWordsShownAgain", "new p14 ask answer15 hide show", true},
        NoticeCase{"SecondHint", "new p14 ask answer15 p10 ask answer14", false},
        NoticeCase{"AfterAWithdrawnRequest", "new p14 ask withdraw ask answer15", true},
        NoticeCase{"AfterAStaleAnswer", "new p14 ask p10 answer15 ask answer14", true},
        NoticeCase{"FirstHintOfTheNextGame", "new p14 ask answer15 new p14 ask answer15", true}),
    [](const ::testing::TestParamInfo<NoticeCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace corvella
