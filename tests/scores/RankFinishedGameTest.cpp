/*
 * Plays finished games through RankFinishedGame on a real score file in a temporary folder, with
 * recording callbacks where the game would open windows. Each test sets up the file, ranks a game,
 * then compares the order of the callbacks, the table handed to the score window and what the file
 * holds afterwards. A table has six entries: 1 to 3 rank by fewest moves, 4 to 6 by fewest
 * seconds, and one game can enter both halves. The later tests change, lock or block the file
 * around the save, to pin down which table the game goes into and what is shown when saving fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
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

// Moves, seconds and name. A game needs fewer than 250 moves or fewer than 600 seconds to enter a
// table made of these.
const HSEntry kDefault{250, 600, "Not me"};

// Stands in for the name dialog, the high-score window and the message box, recording each call
// in order and what the score file held when the window was shown.
struct FakeWindows {
    std::string answer = "Vessimo";
    std::vector<std::string> calls;
    // Each holds the place by moves, then the place by seconds, with 0 for a half the game does
    // not enter: {2, 0} is second by moves and unplaced by time.
    std::vector<Places> prompts;
    std::vector<ScoreTable> shown;
    std::vector<ScoreFileFailure> errors;
    std::string fileWhenShown;

    // The callbacks hold a pointer to this object, so it must outlive them and stay where it is;
    // the path is copied into the one that needs it.
    RankingCalls Calls(const std::string& path) {
        return {
            [this](Places HSPos) {
                calls.push_back("ask");
                prompts.push_back(HSPos);
                return answer;
            },
            [this, path](const ScoreTable& table) {
                calls.push_back("show");
                shown.push_back(table);
                // Read inside the callback, because a check after RankFinishedGame returns could
                // not tell a save made before the window from one made after it.
                fileWhenShown = ReadFileBytes(path);
            },
            [this](const ScoreFileFailure& failure) {
                calls.push_back("error");
                errors.push_back(failure);
            },
            [this] { calls.push_back("not ranked"); },
            [this](LockWait stage) {
                // The stage that ends a wait is left out, so one wait adds one entry.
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

    // Declaration order matters: the path is built from the folder and the file from the path, and
    // the folder, being destroyed last, outlasts both.
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path};
    FakeWindows windows;
};

TEST_F(RankFinishedGameTest, FirstInBothHalvesAsksOnceSavesThenShows) {
    Rank(100, 100);
    // Two places, but a single prompt: one name serves both halves.
    ASSERT_EQ(windows.prompts, (std::vector<Places>{{1, 1}}));
    const ScoreTable expected = TableOf(
        {{100, 100, "Vessimo"}, kDefault, kDefault, {100, 100, "Vessimo"}, kDefault, kDefault});
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ask", "show"}));
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{expected});
    // Saved before the window opened.
    const std::string entry = "100\r\n100\r\nVessimo\r\n";
    const std::string fresh = "250\r\n600\r\nNot me\r\n";
    // The file is the six entries in table order, each as three CRLF lines. The old entries 3 and
    // 6 have dropped off.
    EXPECT_EQ(windows.fileWhenShown, entry + fresh + fresh + entry + fresh + fresh);
    EXPECT_EQ(file.LoadScores(), expected);
}

TEST_F(RankFinishedGameTest, ATieTakesNoPlaceButTheWindowStillOpens) {
    // Spaces around the numbers: a save would rewrite them, so unchanged bytes mean no save.
    const std::string bytes =
        testing::CrLfLines({" 40", "100", "A", " 60", "110", "B", " 80", "120", "C", " 90", "30",
                            "D", " 95", "40", "E", " 99", "50", "F"});
    WriteFileBytes(path, bytes);
    // 80 moves equals C's third place and 50 seconds equals F's, and an equal result does not
    // displace the entry already there.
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
    // 50 moves falls between A's 40 and B's 60, so B moves to third and C drops out. 540 seconds
    // is slower than F's 50, so the time half stays as it was.
    Rank(50, 540);
    ASSERT_EQ(windows.prompts, (std::vector<Places>{{2, 0}}));
    ScoreTable expected = ladder;
    expected.Entry(2) = {50, 540, "  Zed  "};  // shown as returned by the dialog
    expected.Entry(3) = {60, 110, "B"};
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{expected});
    expected.Entry(2).Name = "Zed";  // spaces go when the table is next loaded
    EXPECT_EQ(file.LoadScores(), expected);
}

// An empty answer does not cancel the ranking: the game keeps its place and its name line in the
// file is blank.
TEST_F(RankFinishedGameTest, AClosedNameDialogSavesAnEmptyName) {
    windows.answer = "";
    Rank(300, 9);
    ASSERT_EQ(windows.prompts, (std::vector<Places>{{0, 1}}));
    EXPECT_EQ(file.LoadScores(),
              TableOf({kDefault, kDefault, kDefault, {300, 9, ""}, kDefault, kDefault}));
    const std::string entry = "250\r\n600\r\nNot me\r\n";
    EXPECT_EQ(ReadFileBytes(path), entry + entry + entry + "300\r\n9\r\n\r\n" + entry + entry);
}

TEST_F(RankFinishedGameTest, MovesBeyond32767AreHeldAt32767) {
    // 40000 moves is worse than 250, so only the 120 seconds earn a place; the limited move count
    // is therefore seen in entry 4.
    Rank(40000, 120);
    ASSERT_EQ(windows.prompts, (std::vector<Places>{{0, 1}}));
    EXPECT_EQ(file.LoadScores().Entry(4), (HSEntry{32767, 120, "Vessimo"}));
    EXPECT_EQ(file.LoadScores().Entry(1), kDefault);
}

TEST_F(RankFinishedGameTest, AGameThatMayNotRankSaysSoThenOnlyShowsTheTable) {
    // 10 moves and 5 seconds would come first in both halves, so only the false flag keeps the
    // game out and the file uncreated.
    Rank(10, 5, false);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"not ranked", "show"}));
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{ScoreTable::Default()});
    EXPECT_FALSE(FileExists(path));
}

// Two copies of the game on one file: while this copy's player types a name, another copy's
// game ends and is saved, or its player clears the table.
struct MeanwhileCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(const ScoreFile& file)> meanwhile;
    ScoreTable expected;
};

class RankMeanwhileTest : public RankFinishedGameTest,
                          public ::testing::WithParamInterface<MeanwhileCase> {};

// The other copy's change runs inside the name callback, after the places were worked out and
// before this game is saved. A save built on the table read before the prompt would lose that
// change.
TEST_P(RankMeanwhileTest, TheGameGoesIntoTheTableAsTheFileHoldsItAtSaveTime) {
    ASSERT_EQ(testing::SaveTable(file, TableOf({{40, 100, "A"},
                                                {60, 110, "B"},
                                                {80, 120, "C"},
                                                {90, 30, "D"},
                                                {95, 40, "E"},
                                                {99, 50, "F"}})),
              std::nullopt);
    RankingCalls calls = windows.Calls(path);
    // Replaces the recording callback, so no "ask" appears in the recorded calls here.
    calls.askName = [this](Places) {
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
                          // The other copy gets its own windows, so what it shows does not mix
                          // with the tables recorded for this one.
                          FakeWindows other;
                          other.answer = "Bo";
                          // 45 moves comes second behind A's 40 and 20 seconds comes first ahead
                          // of D's 30. This game's 50 moves then takes third from B's 60.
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
                          // With 41 and 42 moves behind A's 40, the moves half is full of better
                          // games, so this one's 50 finds no place although its name was asked.
                          // The second 20-second game ties with the first and goes behind it.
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
    // The other copy lets go only when this one reports a wait, so its table is in place before
    // this game is ranked.
    calls.lockWait = [&](LockWait stage) {
        // Other stages leave an empty string, removed below before the order is compared.
        windows.calls.push_back(stage == LockWait::Began ? "wait" : "");
        other.Release();
    };
    // 30 moves takes first place, pushing the other copy's first entry down to second.
    RankFinishedGame(file, 30, 50, true, calls);
    EXPECT_TRUE(other.Saved());
    windows.calls.erase(std::remove(windows.calls.begin(), windows.calls.end(), ""),
                        windows.calls.end());
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"wait", "ask", "show"}));
    EXPECT_EQ(file.LoadScores().Entry(2), testing::ValidTable().Entry(1));  // the other copy's
}

TEST_F(RankFinishedGameTest, AFailedSaveIsReportedAndTheGameIsNotShownAsSaved) {
    // A regular file where the path needs a folder makes the save fail with ENOTDIR, whatever
    // rights the test runs with.
    WriteFileBytes(folder.Path("game"), "not a folder");
    const std::string badPath = folder.Path("game") + "/Corvella.ini";
    RankFinishedGame(ScoreFile(badPath), 100, 100, true, windows.Calls(badPath));
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ask", "error", "show"}));
    ASSERT_EQ(windows.errors.size(), 1u);
    EXPECT_EQ(windows.errors[0].operation, ScoreFileFailure::Operation::Save);
    EXPECT_EQ(windows.errors[0].path, badPath);
    EXPECT_EQ(windows.errors[0].reason, (FailureReason{FailureReason::Kind::System, ENOTDIR, {}}));
    // There is no file to hold a table: the window shows the default one, without the game.
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{ScoreTable::Default()});
}

TEST_F(RankFinishedGameTest, AfterAFailedSaveTheWindowShowsWhatTheFileHolds) {
    // A leftover of an earlier save that cannot be removed (a folder with something in it) makes
    // the save fail; the file keeps its table.
    WriteFileBytes(path, testing::CrLfLines(testing::ValidLines()));
    ASSERT_TRUE(std::filesystem::create_directory(path + ".new"));
    // The content is what matters: an empty folder could simply be removed.
    WriteFileBytes(path + ".new/inside", "kept");
    Rank(30, 50);
    EXPECT_EQ(windows.calls, (std::vector<std::string>{"ask", "error", "show"}));
    ASSERT_EQ(windows.errors.size(), 1u);
    EXPECT_EQ(windows.errors[0].reason.kind, FailureReason::Kind::LeftoverInTheWay);
    // The shown table comes from the file, not from the one prepared for the failed save, so the
    // game is absent.
    EXPECT_EQ(windows.shown, std::vector<ScoreTable>{testing::ValidTable()});
}

}  // namespace
}  // namespace corvella
