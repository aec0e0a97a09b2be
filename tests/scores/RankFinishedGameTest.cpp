#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CopyHoldingTheLock.h"
#include "FileBytes.h"
#include "RankFinishedGame.h"
#include "ScoreTables.h"
#include "TempFolder.h"

namespace corvella {
namespace {

using testing::FileExists;
using testing::ReadFileBytes;
using testing::TableOf;
using testing::WriteFileBytes;

const HSEntry kDefault{250, 600, "Not me"};

// Stands in for the name dialog, the high-score window and the message box, recording each call
// in order and what the score file held when the window was shown.
struct FakeWindows {
    std::string answer = "Vessimo";
    std::vector<std::string> calls;
    std::vector<NamePrompt> prompts;
    std::vector<ScoreTable> shown;
    std::vector<std::string> errors;
    std::string fileWhenShown;

    RankingCalls Calls(const std::string& path) {
        return {
            [this](const std::string& HSFor, const std::string& HSPos) {
                calls.push_back("ask");
                prompts.push_back({HSFor, HSPos});
                return answer;
            },
            [this, path](const ScoreTable& table) {
                calls.push_back("show");
                shown.push_back(table);
                fileWhenShown = ReadFileBytes(path);
            },
            [this](const std::string& message) {
                calls.push_back("error");
                errors.push_back(message);
            },
            [this] { calls.push_back("not ranked"); },
            [this](LockWait stage) {
                if (stage == LockWait::Began) {
                    calls.push_back("wait");
                }
            },
        };
    }
};

class RankFinishedGameTest : public ::testing::Test {
  protected:
    void Rank(std::int64_t moves, std::int64_t seconds, bool mayRank = true) {
        RankFinishedGame(file, moves, seconds, mayRank, windows.Calls(path));
    }

    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path};
    FakeWindows windows;
};

TEST_F(RankFinishedGameTest, FirstInBothHalvesAsksOnceSavesThenShows) {
    Rank(100, 100);
    ASSERT_EQ(windows.prompts, (std::vector<NamePrompt>{{"moves AND time", "1rst and 1rst"}}));
    EXPECT_EQ(NameMessage(windows.prompts[0].HSFor, windows.prompts[0].HSPos),
              "You got the 1rst and 1rst place for moves AND time! And your name is...");
    const ScoreTable expected = TableOf(
        {{100, 100, "Vessimo"}, kDefault, kDefault, {100, 100, "Vessimo"}, kDefault, kDefault});
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ask", "show"}));
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{expected});
    // Saved before the window opened.
    const std::string entry = "100\r\n100\r\nVessimo\r\n";
    const std::string fresh = "250\r\n600\r\nNot me\r\n";
    EXPECT_EQ(windows.fileWhenShown, entry + fresh + fresh + entry + fresh + fresh);
    EXPECT_EQ(file.LoadScores(), expected);
}

TEST_F(RankFinishedGameTest, ATieTakesNoPlaceButTheWindowStillOpens) {
    // Spaces around the numbers: a save would rewrite them, so unchanged bytes mean no save.
    const std::string bytes =
        testing::CrLfLines({" 40", "100", "A", " 60", "110", "B", " 80", "120", "C", " 90", "30",
                            "D", " 95", "40", "E", " 99", "50", "F"});
    WriteFileBytes(path, bytes);
    Rank(80, 50);
    EXPECT_EQ(windows.calls, std::vector<std::string>{"show"});
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{file.LoadScores()});
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(RankFinishedGameTest, BeatingTheSecondMovesPlacePushesItDown) {
    const ScoreTable ladder = TableOf({{40, 100, "A"},
                                       {60, 110, "B"},
                                       {80, 120, "C"},
                                       {90, 30, "D"},
                                       {95, 40, "E"},
                                       {99, 50, "F"}});
    ASSERT_EQ(testing::SaveTable(file, ladder), std::nullopt);
    windows.answer = "  Zed  ";
    Rank(50, 540);
    ASSERT_EQ(windows.prompts, (std::vector<NamePrompt>{{"moves", "2nd"}}));
    ScoreTable expected = ladder;
    expected.Entry(2) = {50, 540, "  Zed  "};  // shown as returned by the dialog
    expected.Entry(3) = {60, 110, "B"};
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{expected});
    expected.Entry(2).Name = "Zed";  // spaces go when the table is next loaded
    EXPECT_EQ(file.LoadScores(), expected);
}

TEST_F(RankFinishedGameTest, AClosedNameDialogSavesAnEmptyName) {
    windows.answer = "";
    Rank(300, 9);
    ASSERT_EQ(windows.prompts, (std::vector<NamePrompt>{{"time", "1rst"}}));
    EXPECT_EQ(file.LoadScores(),
              TableOf({kDefault, kDefault, kDefault, {300, 9, ""}, kDefault, kDefault}));
    const std::string entry = "250\r\n600\r\nNot me\r\n";
    EXPECT_EQ(ReadFileBytes(path), entry + entry + entry + "300\r\n9\r\n\r\n" + entry + entry);
}

TEST_F(RankFinishedGameTest, MovesBeyond32767AreHeldAt32767) {
    Rank(40000, 120);
    ASSERT_EQ(windows.prompts, (std::vector<NamePrompt>{{"time", "1rst"}}));
    EXPECT_EQ(file.LoadScores().Entry(4), (HSEntry{32767, 120, "Vessimo"}));
    EXPECT_EQ(file.LoadScores().Entry(1), kDefault);
}

TEST_F(RankFinishedGameTest, AGameThatMayNotRankSaysSoThenOnlyShowsTheTable) {
    Rank(10, 5, false);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"not ranked", "show"}));
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{ScoreTable::Default()});
    EXPECT_FALSE(FileExists(path));
}

// Two copies of the game on one file: while this copy's player types a name, another copy's
// game ends and is saved, or its player clears the table.
struct MeanwhileCase {
    const char* name;
    std::function<void(const ScoreFile& file)> meanwhile;
    ScoreTable expected;
};

class RankMeanwhileTest : public RankFinishedGameTest,
                          public ::testing::WithParamInterface<MeanwhileCase> {};

TEST_P(RankMeanwhileTest, TheGameGoesIntoTheTableAsTheFileHoldsItAtSaveTime) {
    ASSERT_EQ(testing::SaveTable(file, TableOf({{40, 100, "A"},
                                                {60, 110, "B"},
                                                {80, 120, "C"},
                                                {90, 30, "D"},
                                                {95, 40, "E"},
                                                {99, 50, "F"}})),
              std::nullopt);
    RankingCalls calls = windows.Calls(path);
    calls.askName = [this](const std::string&, const std::string&) {
        GetParam().meanwhile(file);
        return std::string("Ann");
    };
    RankFinishedGame(file, 50, 540, true, calls);
    EXPECT_EQ(file.LoadScores(), GetParam().expected);
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(
    OtherCopies, RankMeanwhileTest,
    ::testing::Values(
        MeanwhileCase{"SavesABetterGame",
                      [](const ScoreFile& file) {
                          FakeWindows other;
                          other.answer = "Bo";
                          RankFinishedGame(file, 45, 20, true, other.Calls(file.Path()));
                      },
                      // Bo's game stays, and this one (50 moves) comes third behind it.
                      TableOf({{40, 100, "A"},
                               {45, 20, "Bo"},
                               {50, 540, "Ann"},
                               {45, 20, "Bo"},
                               {90, 30, "D"},
                               {95, 40, "E"}})},
        MeanwhileCase{"SavesAGameThisOneNoLongerBeats",
                      [](const ScoreFile& file) {
                          FakeWindows other;
                          other.answer = "Cy";
                          RankFinishedGame(file, 41, 20, true, other.Calls(file.Path()));
                          RankFinishedGame(file, 42, 20, true, other.Calls(file.Path()));
                      },
                      TableOf({{40, 100, "A"},
                               {41, 20, "Cy"},
                               {42, 20, "Cy"},
                               {41, 20, "Cy"},
                               {42, 20, "Cy"},
                               {90, 30, "D"}})},
        MeanwhileCase{
            "ClearsTheTable",
            [](const ScoreFile& file) { ASSERT_EQ(file.ResetScores(), std::nullopt); },
            TableOf({{50, 540, "Ann"}, kDefault, kDefault, {50, 540, "Ann"}, kDefault, kDefault})}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RankFinishedGameTest, AWaitForAnotherCopyIsToldToTheWindows) {
    WriteFileBytes(path, testing::CrLfLines(testing::DefaultLines()));
    testing::CopyHoldingTheLock other(path, testing::ValidTable());
    RankingCalls calls = windows.Calls(path);
    calls.lockWait = [&](LockWait stage) {
        windows.calls.push_back(stage == LockWait::Began ? "wait" : "");
        other.Release();
    };
    RankFinishedGame(file, 30, 50, true, calls);
    EXPECT_TRUE(other.Saved());
    windows.calls.erase(std::remove(windows.calls.begin(), windows.calls.end(), ""),
                        windows.calls.end());
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"wait", "ask", "show"}));
    EXPECT_EQ(file.LoadScores().Entry(2), testing::ValidTable().Entry(1));  // the other copy's
}

TEST_F(RankFinishedGameTest, AFailedSaveIsReportedAndTheTableInMemoryStillShown) {
    WriteFileBytes(folder.Path("game"), "not a folder");
    const std::string badPath = folder.Path("game") + "/Corvella.ini";
    RankFinishedGame(ScoreFile(badPath), 100, 100, true, windows.Calls(badPath));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ask", "error", "show"}));
    ASSERT_EQ(windows.errors.size(), 1u);
    EXPECT_NE(windows.errors[0].find(badPath), std::string::npos) << windows.errors[0];
    ASSERT_EQ(windows.shown.size(), 1u);
    EXPECT_EQ(windows.shown[0].Entry(1), (HSEntry{100, 100, "Vessimo"}));
}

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
