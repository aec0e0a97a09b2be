#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "FileBytes.h"
#include "ScoreFile.h"
#include "ScoreFileTestAccess.h"
#include "ScoreTables.h"
#include "TempFolder.h"

namespace corvella {
namespace {

using testing::CrLfLines;
using testing::DefaultLines;
using testing::FileExists;
using testing::GiveToPlayer;
using testing::ReadFileBytes;
using testing::SaveTable;
using testing::ScoreFileTestAccess;
using testing::SetFileMode;
using testing::TableOf;
using testing::ValidLines;
using testing::ValidTable;
using testing::ValidTableWith;
using testing::WriteFileBytes;

ScoreTable LoadFixture(const std::string& name) {
    return ScoreFile(std::string(CORVELLA_SCORE_FIXTURES) + "/" + name).LoadScores();
}

struct FixtureCase {
    const char* file;
    ScoreTable expected;
};

class ScoreFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(ScoreFixtureTest, LoadsTheTableTheFileHoldsOrTheDefaultOne) {
    EXPECT_EQ(LoadFixture(GetParam().file), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ScoreFixtureTest,
    ::testing::Values(FixtureCase{"valid_crlf.ini", ValidTable()},
                      FixtureCase{"valid_lf.ini", ValidTable()},
                      FixtureCase{"no_final_line_end.ini", ValidTable()},
                      FixtureCase{"spaces_around.ini", ValidTable()},
                      FixtureCase{"lines20.ini", ValidTable()},
                      FixtureCase{"lines17.ini", ScoreTable::Default()},
                      FixtureCase{"letters_line4.ini", ScoreTable::Default()},
                      FixtureCase{"out_of_range.ini", ScoreTable::Default()},
                      FixtureCase{"names_kept_exactly.ini",
                                  ValidTableWith(1, {41, 130, "\tAnn\t"}, 2, {57, 96, "  Bob  "})},
                      FixtureCase{"windows1252.ini",  // Each line in its own character set.
                                  ValidTableWith(1, {41, 130, "Jos\u00e9 \u20ac\u2122"}, 2,
                                                 {57, 96, "Zo\u00eb"})}),
    [](const auto& caseInfo) {
        std::string name = caseInfo.param.file;
        return name.substr(0, name.find('.'));
    });

class ScoreFileOnDiskTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path};
};

TEST_F(ScoreFileOnDiskTest, AMissingFileGivesTheDefaultTableAndIsNotCreated) {
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    EXPECT_FALSE(testing::FileExists(path));
}

TEST_F(ScoreFileOnDiskTest, AHugeBinaryFileGivesTheDefaultTable) {
    std::mt19937 random(4);
    std::string bytes(4 << 20, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    testing::WriteFileBytes(path, bytes);
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    testing::WriteFileBytes(path, std::string(16 << 20, 'x'));  // one line, no line end
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    // A table whose last name line ends only past the read limit.
    std::vector<std::string> lines = ValidLines();
    lines.back() = std::string(kMaxScoreFileBytes, 'F');
    testing::WriteFileBytes(path, CrLfLines(lines));
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
}

TEST_F(ScoreFileOnDiskTest, AFolderInPlaceOfTheFileGivesTheDefaultTable) {
    std::filesystem::create_directory(path);
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
}

TEST_F(ScoreFileOnDiskTest, AFileThatCannotBeOpenedGivesTheDefaultTable) {
    testing::WriteFileBytes(path, CrLfLines(ValidLines()));
    testing::SetFileMode(path, 0);
    const std::optional<std::string> loaded = testing::RunWithPermissionsEnforced(
        folder.Path(),
        [this] { return file.LoadScores() == ScoreTable::Default() ? "default" : "other"; });
    if (!loaded) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*loaded, "default");
}

TEST_F(ScoreFileOnDiskTest, AChangeNeverWritesOverATableItCannotRead) {
    const std::string before = CrLfLines(ValidLines());
    testing::WriteFileBytes(path, before);
    testing::SetFileMode(path, 0222);  // writable, not readable
    const std::optional<std::string> outcome =
        testing::RunWithPermissionsEnforced(folder.Path(), [this] {
            return testing::Outcome(ScoreFileTestAccess::UpdateScores(
                                        file, [](const ScoreTable& current) { return current; }),
                                    "<saved>");
        });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "Could not save the high scores to \"" + path + "\": Permission denied");
    EXPECT_EQ(testing::ReadFileBytes(path), before);
}

class ScoreFileWriteTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path};
};

TEST_F(ScoreFileWriteTest, WritesEighteenCrLfLinesWithNamesTrimmedOfSpacesOnly) {
    const ScoreTable table = TableOf({{12, 95, "  Ann  "},
                                      {-3, 0, ""},
                                      {32767, -32768, "\tTab\t"},
                                      {1, 2, "Jos\u00e9"},
                                      {5, 6, "   "},
                                      {7, 8, " a b "}});
    ASSERT_EQ(SaveTable(file, table), std::nullopt);
    EXPECT_EQ(ReadFileBytes(path),
              "12\r\n95\r\nAnn\r\n"
              "-3\r\n0\r\n\r\n"
              "32767\r\n-32768\r\n\tTab\t\r\n"
              "1\r\n2\r\nJos\xc3\xa9\r\n"
              "5\r\n6\r\n\r\n"
              "7\r\n8\r\na b\r\n");
}

TEST_F(ScoreFileWriteTest, TheDefaultTableIsSixTimesTheFreshEntry) {
    ASSERT_EQ(SaveTable(file, ScoreTable::Default()), std::nullopt);
    std::string expected;
    for (int i = 0; i < 6; ++i) {
        expected += "250\r\n600\r\nNot me\r\n";
    }
    EXPECT_EQ(ReadFileBytes(path), expected);
}

TEST_F(ScoreFileWriteTest, ALineBreakInANameCannotSplitTheEntry) {
    ScoreTable table = ScoreTable::Default();
    table.Entry(1).Name = "Bob\n250";
    ASSERT_EQ(SaveTable(file, table), std::nullopt);
    table.Entry(1).Name = "Bob 250";
    EXPECT_EQ(file.LoadScores(), table);
}

TEST_F(ScoreFileWriteTest, ReplacesTheOldFileKeepingItsPermissionsAndLeavingNothingBeside) {
    WriteFileBytes(path, CrLfLines(ValidLines()) + "and some lines more\r\n");
    SetFileMode(path, 0640);
    ASSERT_EQ(SaveTable(file, ScoreTable::Default()), std::nullopt);
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    EXPECT_EQ(testing::FileMode(path), 0640u);
    const auto entries = std::filesystem::directory_iterator(folder.Path());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

// A place where saving must fail, prepared in a fresh folder. Returns the score file's path.
struct FailedSaveCase {
    const char* name;
    std::function<std::string(const testing::TempFolder&)> prepare;
};

class FailedSaveTest : public ::testing::TestWithParam<FailedSaveCase> {
  protected:
    testing::TempFolder folder;
};

TEST_P(FailedSaveTest, ReportsTheFileAndTheReasonAndLeavesTheOldFileWhole) {
    const std::string path = GetParam().prepare(folder);
    const std::string before = ReadFileBytes(path);
    const std::optional<std::string> error = testing::RunWithPermissionsEnforced(
        folder.Path(),
        [&path] { return SaveTable(ScoreFile(path), ScoreTable::Default()).value_or("<saved>"); });
    if (!error) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    const std::string named = "\"" + path + "\": ";
    ASSERT_NE(error->find(named), std::string::npos) << *error;
    EXPECT_GT(error->size(), error->find(named) + named.size()) << "no reason given: " << *error;
    EXPECT_EQ(ReadFileBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FailedSaveTest,
    ::testing::Values(FailedSaveCase{"ReadOnlyFolderHoldingAReadOnlyFile",
                                     [](const testing::TempFolder& folder) {
                                         const std::string path = folder.Path("Corvella.ini");
                                         WriteFileBytes(path, CrLfLines(ValidLines()));
                                         SetFileMode(path, 0444);
                                         SetFileMode(folder.Path(), 0555);
                                         return path;
                                     }},
                      // Fails for root too: the folder the file should be in is a regular file.
                      FailedSaveCase{"FolderIsAFile",
                                     [](const testing::TempFolder& folder) {
                                         WriteFileBytes(folder.Path("game"), "not a folder");
                                         return folder.Path("game") + "/Corvella.ini";
                                     }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ScoreFileWriteTest, AWritableFileInAReadOnlyFolderIsWrittenInPlace) {
    WriteFileBytes(path, CrLfLines(ValidLines()));
    SetFileMode(path, 0666);
    SetFileMode(folder.Path(), 0555);
    const unsigned long inode = testing::FileInode(path);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(),
        [this] { return SaveTable(file, ScoreTable::Default()).value_or("<saved>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<saved>");
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    EXPECT_EQ(testing::FileInode(path), inode);
}

TEST_F(ScoreFileWriteTest, ResetWithoutAFileWritesNothing) {
    EXPECT_EQ(file.ResetScores(), std::nullopt);
    EXPECT_FALSE(FileExists(path));
}

TEST_F(ScoreFileWriteTest, ResetReplacesAFileEvenAReadOnlyOneWithTheDefaultTable) {
    WriteFileBytes(path, CrLfLines(ValidLines()));
    SetFileMode(path, 0444);
    SetFileMode(folder.Path(), 0777);  // the unprivileged user may delete in the folder
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return testing::Outcome(file.ResetScores(), "<reset>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<reset>");
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    EXPECT_EQ(ReadFileBytes(path).size(), 6 * std::string("250\r\n600\r\nNot me\r\n").size());
    EXPECT_EQ(testing::FileMode(path), 0444u);
}

TEST_F(ScoreFileWriteTest, ResetKeepsTheModeAndOwnerOfASharedFile) {
    WriteFileBytes(path, CrLfLines(ValidLines()));
    SetFileMode(path, 0666);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);  // another player's file
    }
    const struct stat before = testing::FileStatus(path);
    ASSERT_EQ(file.ResetScores(), std::nullopt);
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    const struct stat after = testing::FileStatus(path);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

TEST_F(ScoreFileWriteTest, ResetInAFolderThatForbidsDeletingWritesTheWritableFileInPlace) {
    WriteFileBytes(path, CrLfLines(ValidLines()));
    SetFileMode(path, 0666);
    SetFileMode(folder.Path(), 0555);
    const unsigned long inode = testing::FileInode(path);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return testing::Outcome(file.ResetScores(), "<reset>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<reset>");
    EXPECT_EQ(ReadFileBytes(path), CrLfLines(DefaultLines()));
    EXPECT_EQ(testing::FileMode(path), 0666u);
    EXPECT_EQ(testing::FileInode(path), inode);
}

TEST_F(ScoreFileWriteTest, AnInPlaceSaveOverALongerFileCutsItToTheNewTable) {
    // Old lines longer than the new ones: the new bytes go over them, then the file is cut.
    std::vector<std::string> lines = ValidLines();
    lines[2] = std::string(300, 'A');
    WriteFileBytes(path, CrLfLines(lines) + "and lines more\r\n");
    SetFileMode(path, 0666);
    SetFileMode(folder.Path(), 0555);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return SaveTable(file, ValidTable()).value_or("<saved>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<saved>");
    EXPECT_EQ(ReadFileBytes(path), CrLfLines(ValidLines()));
}

TEST_F(ScoreFileWriteTest, ASaveCutShortBeforeItsRenameLeavesNothingThatPilesUp) {
    WriteFileBytes(path, CrLfLines(ValidLines()));
    WriteFileBytes(path + ".new", "half a ta");  // what a save killed before its rename leaves
    ASSERT_EQ(SaveTable(file, ScoreTable::Default()), std::nullopt);
    EXPECT_EQ(ReadFileBytes(path), CrLfLines(DefaultLines()));
    const auto entries = std::filesystem::directory_iterator(folder.Path());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

TEST_F(ScoreFileWriteTest, ALeftoverNewFileThatCannotBeRemovedIsNamedWithItsReason) {
    const std::string before = CrLfLines(ValidLines());
    WriteFileBytes(path, before);
    std::filesystem::create_directory(path + ".new");
    WriteFileBytes(path + ".new/inside", "kept");
    const std::string reason = "\"" + path + "\": \"" + path +
                               ".new\", left by an earlier save, is in the way and cannot be "
                               "removed: Is a directory";
    EXPECT_EQ(SaveTable(file, ScoreTable::Default()),
              "Could not save the high scores to " + reason);
    EXPECT_EQ(testing::Outcome(file.ResetScores(), "<reset>"),
              "Could not clear the high scores in " + reason);
    EXPECT_EQ(ReadFileBytes(path), before);
    EXPECT_EQ(ReadFileBytes(path + ".new/inside"), "kept");
}

// A shared folder where every player may create files but remove only their own (mode 1777),
// holding a file every player may write that belongs to another user: the folder refuses the
// rename, so the file is written in place. Optionally another user's leftover "Corvella.ini.new"
// is there too, which the player may not remove.
class StickyFolderTest : public ScoreFileWriteTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StickyFolderTest, SaveAndClearWriteAnotherUsersWritableFileInPlace) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to make a file that belongs to another user";
    }
    WriteFileBytes(path, CrLfLines(DefaultLines()));
    SetFileMode(path, 0666);
    if (GetParam()) {
        WriteFileBytes(path + ".new", "half a ta");
    }
    SetFileMode(folder.Path(), 01777);
    const unsigned long inode = testing::FileInode(path);
    const std::optional<std::string> outcome =
        testing::RunWithPermissionsEnforced(folder.Path(), [this] {
            const std::string saved = SaveTable(file, ValidTable()).value_or("<saved>");
            const bool holdsIt = file.LoadScores() == ValidTable();
            return saved + (holdsIt ? " holding it, " : " not holding it, ") +
                   testing::Outcome(file.ResetScores(), "<reset>");
        });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<saved> holding it, <reset>");
    EXPECT_EQ(ReadFileBytes(path), CrLfLines(DefaultLines()));
    EXPECT_EQ(testing::FileInode(path), inode);
    EXPECT_EQ(testing::FileStatus(path).st_uid, 0u);
    EXPECT_EQ(testing::FileMode(path), 0666u);
}

INSTANTIATE_TEST_SUITE_P(Leftover, StickyFolderTest, ::testing::Bool(), [](const auto& caseInfo) {
    return std::string(caseInfo.param ? "AnotherUsersNewFileThere" : "NothingElseThere");
});

// A score file that is a second name of another file (a hard link) may be any file of the
// player's, planted by someone who may not read it: neither read into a window nor written.
TEST_F(ScoreFileWriteTest, AFileWithMoreThanOneNameIsNeitherReadNorWritten) {
    const std::string elsewhere = folder.Path("private.ini");
    WriteFileBytes(elsewhere, CrLfLines(ValidLines()));
    SetFileMode(elsewhere, 0600);
    std::filesystem::create_hard_link(elsewhere, path);
    const std::string reason = "\"" + path + "\": it has more than one name (a hard link), so it "
                               "may be any file of yours; it is neither read nor written";
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    EXPECT_EQ(SaveTable(file, ScoreTable::Default()),
              "Could not save the high scores to " + reason);
    EXPECT_EQ(testing::Outcome(file.ResetScores(), "<reset>"),
              "Could not clear the high scores in " + reason);
    EXPECT_EQ(ReadFileBytes(elsewhere), CrLfLines(ValidLines()));
    EXPECT_EQ(testing::FileMode(elsewhere), 0600u);
    EXPECT_EQ(testing::FileStatus(path).st_nlink, 2u);
}

// What another user may have put at "Corvella.ini.new" in a shared sticky folder, where the player
// may not remove it.
struct PlantedCase {
    const char* name;
    std::function<void(const std::string& at, const std::string& privateFile)> plant;
};

[[maybe_unused]] void PrintTo(const PlantedCase& test, std::ostream* out) {
    *out << test.name;
}

class PlantedNewFileTest : public ScoreFileWriteTest,
                           public ::testing::WithParamInterface<PlantedCase> {};

// Another user's "Corvella.ini.new" is not the player's to remove, nor to write through: a first
// save (no Corvella.ini yet) and a Clear go through beside it, and it stays as it was.
TEST_P(PlantedNewFileTest, ASaveGoesThroughBesideIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, to plant a file that belongs to another user";
    }
    const std::string privateFile = folder.Path("private.ini");
    WriteFileBytes(privateFile, "my notes");
    GetParam().plant(path + ".new", privateFile);
    SetFileMode(folder.Path(), 01777);
    const std::optional<std::string> outcome =
        testing::RunWithPermissionsEnforced(folder.Path(), [this] {
            std::string seen = SaveTable(file, ValidTable()).value_or("<saved>");
            seen += file.LoadScores() == ValidTable() ? " holding it, " : " not holding it, ";
            return seen + testing::Outcome(file.ResetScores(), "<reset>");
        });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<saved> holding it, <reset>");
    EXPECT_EQ(ReadFileBytes(path), CrLfLines(DefaultLines()));
    EXPECT_EQ(ReadFileBytes(privateFile), "my notes");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path + ".new")));
    const auto entries = std::filesystem::directory_iterator(folder.Path());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 3);  // the file, the .new, the notes
}

INSTANTIATE_TEST_SUITE_P(
    Planted, PlantedNewFileTest,
    ::testing::Values(
        PlantedCase{"AFile", [](const std::string& at,
                                const std::string&) { WriteFileBytes(at, "not yours"); }},
        PlantedCase{"ALinkToAPrivateFile",
                    [](const std::string& at, const std::string& privateFile) {
                        std::filesystem::create_symlink(privateFile, at);
                    }},
        PlantedCase{"AFolder",
                    [](const std::string& at, const std::string&) {
                        std::filesystem::create_directory(at);
                    }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(ScoreFileWriteTest, AFailedFirstSaveInAFolderThePlayerMayNotReadLeavesNoFile) {
    // The lock is taken on the file, created empty for it; the save then fails and removes it.
    std::filesystem::create_directory(path + ".new");  // in the way
    GiveToPlayer(path + ".new");                        // the player's own leftover
    GiveToPlayer(folder.Path());
    SetFileMode(folder.Path(), 0311);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return SaveTable(file, ValidTable()).value_or("<saved>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_NE(outcome->find(".new\", left by an earlier save, is in the way"), std::string::npos)
        << *outcome;
    EXPECT_FALSE(FileExists(path));
}

TEST_F(ScoreFileWriteTest, AClearWithNoFileInAFolderThePlayerMayNeitherReadNorWriteDoesNothing) {
    SetFileMode(folder.Path(), 0111);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return testing::Outcome(file.ResetScores(), "<reset>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<reset>");
    EXPECT_FALSE(FileExists(path));
}

TEST_F(ScoreFileWriteTest, AChangeThatCanHaveNoLockSaysSoAndLeavesTheFile) {
    // Neither the file nor the folder may be opened, so nothing can be locked; the folder would
    // let Clear replace the file, but not without a lock.
    const std::string before = CrLfLines(ValidLines());
    WriteFileBytes(path, before);
    SetFileMode(path, 0);
    GiveToPlayer(path);
    GiveToPlayer(folder.Path());
    SetFileMode(folder.Path(), 0311);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return testing::Outcome(file.ResetScores(), "<reset>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "Could not clear the high scores in \"" + path +
                            "\": it cannot be locked: Permission denied");
    EXPECT_EQ(ReadFileBytes(path), before);
}

TEST_F(ScoreFileWriteTest, SavesAndLoadsInAFolderWhoseNameIsNotUtf8) {
    const std::string odd = folder.Path(
        "bad\xff"
        "dir");
    ASSERT_TRUE(std::filesystem::create_directory(odd));
    const ScoreFile there(odd + "/Corvella.ini");
    ASSERT_EQ(SaveTable(there, ValidTable()), std::nullopt);
    EXPECT_EQ(ReadFileBytes(odd + "/Corvella.ini"), CrLfLines(ValidLines()));
    EXPECT_EQ(there.LoadScores(), ValidTable());
    ASSERT_EQ(there.ResetScores(), std::nullopt);
    EXPECT_EQ(there.LoadScores(), ScoreTable::Default());
}

TEST_F(ScoreFileWriteTest, AResetThatCannotDeleteReportsItAndKeepsTheFile) {
    const std::string before = CrLfLines(ValidLines());
    WriteFileBytes(path, before);
    SetFileMode(folder.Path(), 0555);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return testing::Outcome(file.ResetScores(), "<reset>"); });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_NE(outcome->find("\"" + path + "\": "), std::string::npos) << *outcome;
    EXPECT_EQ(ReadFileBytes(path), before);
}

}  // namespace
}  // namespace corvella
