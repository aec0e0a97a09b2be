// A won game's save: the game goes into the table the score file holds at that moment, with the
// player's name in every place it takes there, and the file is written only when it takes one.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "CopyHoldingTheLock.h"
#include "FileBytes.h"
#include "ScoreFile.h"
#include "ScoreTables.h"
#include "TempFolder.h"

namespace corvella {
namespace {

using testing::FileExists;
using testing::ReadFileBytes;
using testing::Ladder;
using testing::TableOf;
using testing::WriteFileBytes;

const HSEntry kDefault{250, 600, "Not me"};


// The table a save says now stands; the default table, and a failed test, after a failure.
ScoreTable Standing(const std::variant<ScoreTable, ScoreFileFailure>& saved) {
    if (const auto* failure = std::get_if<ScoreFileFailure>(&saved)) {
        ADD_FAILURE() << "the save failed: " << testing::FailureText(*failure);
        return ScoreTable::Default();
    }
    return std::get<ScoreTable>(saved);
}

class SaveResultTest : public ::testing::Test {
  protected:
    ScoreTable Save(std::int64_t moves, std::int64_t seconds, const std::string& name) {
        return Standing(file.SaveResult(moves, seconds, name));
    }

    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path};
};

TEST_F(SaveResultTest, FirstInBothHalvesIsNamedInBoth) {
    const ScoreTable expected = TableOf(
        {{100, 100, "Vessimo"}, kDefault, kDefault, {100, 100, "Vessimo"}, kDefault, kDefault});
    EXPECT_EQ(Save(100, 100, "Vessimo"), expected);
    const std::string entry = "100\r\n100\r\nVessimo\r\n";
    const std::string fresh = "250\r\n600\r\nNot me\r\n";
    EXPECT_EQ(ReadFileBytes(path), entry + fresh + fresh + entry + fresh + fresh);
    EXPECT_EQ(file.LoadScores(), expected);
}

TEST_F(SaveResultTest, ATieTakesNoPlaceAndLeavesTheFileAlone) {
    // Spaces around the numbers: a save would rewrite them, so unchanged bytes mean no save.
    const std::string bytes =
        testing::CrLfLines({" 40", "100", "A", " 60", "110", "B", " 80", "120", "C", " 90", "30",
                            "D", " 95", "40", "E", " 99", "50", "F"});
    WriteFileBytes(path, bytes);
    EXPECT_EQ(Save(80, 50, "Vessimo"), file.LoadScores());
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(SaveResultTest, BeatingTheSecondMovesPlacePushesItDown) {
    ASSERT_EQ(testing::SaveTable(file, Ladder()), std::nullopt);
    ScoreTable expected = Ladder();
    expected.Entry(2) = {50, 540, "  Zed  "};  // as given
    expected.Entry(3) = {60, 110, "B"};
    EXPECT_EQ(Save(50, 540, "  Zed  "), expected);
    expected.Entry(2).Name = "Zed";  // spaces go when the table is next loaded
    EXPECT_EQ(file.LoadScores(), expected);
}

TEST_F(SaveResultTest, AnEmptyNameIsSavedAsAnEmptyLine) {
    Save(300, 9, "");
    EXPECT_EQ(file.LoadScores(),
              TableOf({kDefault, kDefault, kDefault, {300, 9, ""}, kDefault, kDefault}));
    const std::string entry = "250\r\n600\r\nNot me\r\n";
    EXPECT_EQ(ReadFileBytes(path), entry + entry + entry + "300\r\n9\r\n\r\n" + entry + entry);
}

TEST_F(SaveResultTest, MovesBeyond32767AreHeldAt32767) {
    Save(40000, 120, "Vessimo");
    EXPECT_EQ(file.LoadScores().Entry(4), (HSEntry{32767, 120, "Vessimo"}));
    EXPECT_EQ(file.LoadScores().Entry(1), kDefault);
}

TEST_F(SaveResultTest, AGameThatTakesNoPlaceWritesNoFile) {
    EXPECT_EQ(Save(250, 600, "Vessimo"), ScoreTable::Default());
    EXPECT_FALSE(FileExists(path));
}

// Two copies of the game on one file: since this copy loaded the table, another copy's game
// ended and was saved, or its player cleared the table.
struct MeanwhileCase {
    const char* name;
    std::function<void(const ScoreFile& file)> meanwhile;
    ScoreTable expected;
};

class SaveMeanwhileTest : public SaveResultTest,
                          public ::testing::WithParamInterface<MeanwhileCase> {};

TEST_P(SaveMeanwhileTest, TheGameGoesIntoTheTableAsTheFileHoldsItAtSaveTime) {
    ASSERT_EQ(testing::SaveTable(file, Ladder()), std::nullopt);
    GetParam().meanwhile(file);
    EXPECT_EQ(Save(50, 540, "Ann"), GetParam().expected);
    EXPECT_EQ(file.LoadScores(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    OtherCopies, SaveMeanwhileTest,
    ::testing::Values(
        MeanwhileCase{"SavesABetterGame",
                      [](const ScoreFile& file) { Standing(file.SaveResult(45, 20, "Bo")); },
                      // Bo's game stays, and this one (50 moves) comes third behind it.
                      TableOf({{40, 100, "A"},
                               {45, 20, "Bo"},
                               {50, 540, "Ann"},
                               {45, 20, "Bo"},
                               {90, 30, "D"},
                               {95, 40, "E"}})},
        MeanwhileCase{"SavesAGameThisOneNoLongerBeats",
                      [](const ScoreFile& file) {
                          Standing(file.SaveResult(41, 20, "Cy"));
                          Standing(file.SaveResult(42, 20, "Cy"));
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

TEST_F(SaveResultTest, AWaitForAnotherCopyIsToldAndItsSaveKept) {
    WriteFileBytes(path, testing::CrLfLines(testing::DefaultLines()));
    testing::CopyHoldingTheLock other(path, testing::ValidTable());
    std::vector<LockWait> told;
    const auto sign = [&](LockWait stage) {
        told.push_back(stage);
        other.Release();
    };
    Standing(file.SaveResult(30, 50, "Vessimo", sign));
    EXPECT_TRUE(other.Saved());
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.front(), LockWait::Began);
    EXPECT_EQ(told.back(), LockWait::Ended);
    EXPECT_EQ(file.LoadScores().Entry(2), testing::ValidTable().Entry(1));  // the other copy's
}

TEST_F(SaveResultTest, AFailedSaveIsReturned) {
    WriteFileBytes(folder.Path("game"), "not a folder");
    const std::string badPath = folder.Path("game") + "/Corvella.ini";
    const auto saved = ScoreFile(badPath).SaveResult(100, 100, "Vessimo");
    const auto* failure = std::get_if<ScoreFileFailure>(&saved);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->operation, ScoreFileFailure::Operation::Save);
    EXPECT_EQ(failure->path, badPath);
    EXPECT_EQ(failure->reason, (FailureReason{FailureReason::Kind::System, ENOTDIR, {}}));
}

TEST_F(SaveResultTest, AFailedSaveLeavesTheFileItsTable) {
    // A leftover of an earlier save that cannot be removed (a folder with something in it) makes
    // the save fail; the file keeps its table.
    WriteFileBytes(path, testing::CrLfLines(testing::ValidLines()));
    ASSERT_TRUE(std::filesystem::create_directory(path + ".new"));
    WriteFileBytes(path + ".new/inside", "kept");
    const auto saved = file.SaveResult(30, 50, "Vessimo");
    const auto* failure = std::get_if<ScoreFileFailure>(&saved);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->reason.kind, FailureReason::Kind::LeftoverInTheWay);
    EXPECT_EQ(file.LoadScores(), testing::ValidTable());
}

}  // namespace
}  // namespace corvella
