// The score file under faults: a full file system, a read-only one, things in the file's place
// that are not a regular file, symbolic links, and several copies of the game sharing the file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "ChildProcess.h"
#include "CopyHoldingTheLock.h"
#include "FileBytes.h"
#include "ScoreFile.h"
#include "ScoreFileTestAccess.h"
#include "ScoreTables.h"
#include "TempFolder.h"

namespace corvella {
namespace {

namespace fs = std::filesystem;
using testing::CrLfLines;
using testing::DefaultLines;
using testing::FileExists;
using testing::ReadFileBytes;
using testing::ScoreFileTestAccess;
using testing::SetFileMode;
using testing::ValidLines;
using testing::ValidTable;
using testing::WriteFileBytes;

// The names in `folder`, sorted, one per line.
std::string Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string listing;
    for (const std::string& name : names) {
        listing += name + "\n";
    }
    return listing;
}

// A table with names so long that the file takes more than a memory page.
ScoreTable LongNamedTable() {
    ScoreTable table = ValidTable();
    for (int i = 1; i <= ScoreTable::kEntries; ++i) {
        table.Entry(i).Name = std::string(1500, static_cast<char>('a' + i));
    }
    return table;
}

// Where the file system is full, prepared in a fresh folder.
struct FullCase {
    const char* name;
    bool inPlace;  // the folder forbids new files, the file is writable: written in place
    ScoreTable table;
};

class FullFileSystemTest : public ::testing::TestWithParam<FullCase> {
  protected:
    testing::TempFolder folder;
};

// Mounts a small file system of its own over `folder` in a private mount namespace, so nothing
// outside this process sees it. Root only; false where the system does not allow it.
bool MountSmallFileSystem(const std::string& folder) {
    return geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
}

// Fills the file system holding `folder` to the last byte.
void FillUp(const std::string& folder) {
    FILE* filler = fopen((folder + "/filler").c_str(), "w");
    const std::string block(512, 'x');
    while (filler != nullptr && fwrite(block.data(), 1, block.size(), filler) == block.size() &&
           fflush(filler) == 0) {
    }
    std::string byte = "x";
    while (filler != nullptr && fwrite(byte.data(), 1, 1, filler) == 1 && fflush(filler) == 0) {
    }
    if (filler != nullptr) {
        fclose(filler);
    }
}

TEST_P(FullFileSystemTest, ASaveThatFindsNoRoomSaysSoAndLeavesTheOldBytes) {
    const std::string path = folder.Path("Corvella.ini");
    const std::string before = CrLfLines(ValidLines());
    const FullCase& test = GetParam();
    const std::optional<std::string> outcome = testing::RunInChild(
        [&] {
            if (!MountSmallFileSystem(folder.Path())) {
                return false;
            }
            WriteFileBytes(path, before);
            FillUp(folder.Path());
            if (!test.inPlace) {
                return true;
            }
            SetFileMode(path, 0666);
            SetFileMode(folder.Path(), 0555);
            return testing::BecomeNobody(folder.Path());
        },
        [&] {
            const std::optional<std::string> error =
                testing::SaveTable(ScoreFile(path), test.table);
            return error.value_or("<saved>") + "\n" +
                   (ReadFileBytes(path) == before ? "old" : "changed") + "\n" +
                   Listing(folder.Path());
        });
    if (!outcome) {
        GTEST_SKIP() << "needs root and a private mount namespace for a small file system";
    }
    EXPECT_EQ(*outcome, "Could not save the high scores to \"" + path +
                            "\": No space left on device\nold\nCorvella.ini\nfiller\n");
}

INSTANTIATE_TEST_SUITE_P(Paths, FullFileSystemTest,
                         ::testing::Values(FullCase{"NewFile", false, ScoreTable::Default()},
                                           FullCase{"InPlace", true, LongNamedTable()}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Remounts the file system mounted over `folder` read-only, as an administrator would.
bool RemountReadOnly(const std::string& folder) {
    return mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

TEST(ReadOnlyFileSystemTest, SaveAndClearNameTheRealCauseAndLeaveTheFile) {
    testing::TempFolder folder;
    const std::string path = folder.Path("Corvella.ini");
    const std::string before = CrLfLines(ValidLines());
    const std::optional<std::string> outcome = testing::RunInChild(
        [&] {
            if (!MountSmallFileSystem(folder.Path())) {
                return false;
            }
            WriteFileBytes(path, before);
            return RemountReadOnly(folder.Path());
        },
        [&] {
            const ScoreFile file(path);
            // One after the other: the operands of + are evaluated in no set order.
            std::string seen = testing::SaveTable(file, ScoreTable::Default()).value_or("<saved>");
            seen += "\n" + testing::Outcome(file.ResetScores(), "<cleared>");
            return seen + "\n" + (ReadFileBytes(path) == before ? "old" : "changed") + "\n" +
                   Listing(folder.Path());
        });
    if (!outcome) {
        GTEST_SKIP() << "needs root and a private mount namespace for a read-only file system";
    }
    const std::string readOnly = "\": Read-only file system\n";
    EXPECT_EQ(*outcome, "Could not save the high scores to \"" + path + readOnly +
                            "Could not clear the high scores in \"" + path + readOnly +
                            "old\nCorvella.ini\n");
}

// Something other than a regular file where the score file should be.
struct OddFileCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::function<bool(const std::string& path)> unchanged;
};

class OddFileTest : public ::testing::TestWithParam<OddFileCase> {
  protected:
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
};

TEST_P(OddFileTest, LoadsAsTheDefaultTableAndIsNeverWritten) {
    GetParam().make(path);
    // In a child with a deadline: a read that blocks on a FIFO would hang the test.
    const std::optional<std::string> outcome = testing::RunInChild(
        nullptr,
        [this] {
            const ScoreFile file(path);
            return std::string(file.LoadScores() == ScoreTable::Default() ? "default" : "other") +
                   "\n" + testing::SaveTable(file, ValidTable()).value_or("<saved>") + "\n" +
                   testing::Outcome(file.ResetScores(), "<reset>");
        },
        10);
    const std::string notRegular = "\": it is not a regular file";
    EXPECT_EQ(outcome, "default\nCould not save the high scores to \"" + path + notRegular +
                           "\nCould not clear the high scores in \"" + path + notRegular);
    EXPECT_TRUE(GetParam().unchanged(path));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddFileTest,
    ::testing::Values(
        OddFileCase{"Fifo",
                    [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0666), 0); },
                    [](const std::string& path) { return fs::is_fifo(path); }},
        OddFileCase{"Folder",
                    [](const std::string& path) {
                        fs::create_directory(path);
                        WriteFileBytes(path + "/inside", "kept");
                    },
                    [](const std::string& path) {
                        return fs::is_directory(path) && ReadFileBytes(path + "/inside") == "kept";
                    }},
        OddFileCase{"LinkToADevice",
                    [](const std::string& path) { fs::create_symlink("/dev/null", path); },
                    [](const std::string& path) {
                        return fs::is_symlink(path) && fs::is_character_file(path);
                    }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

class ScoreFileLinkTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    std::string target = folder.Path("elsewhere/scores");
    ScoreFile file{path};

    void SetUp() override { fs::create_directory(folder.Path("elsewhere")); }
};

TEST_F(ScoreFileLinkTest, SaveAndResetBothWriteTheFileTheLinkPointsAt) {
    WriteFileBytes(target, CrLfLines(DefaultLines()));
    SetFileMode(target, 0666);
    fs::create_symlink("elsewhere/scores", path);  // relative, as an installer would make it
    ASSERT_EQ(testing::SaveTable(file, ValidTable()), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(target), CrLfLines(ValidLines()));
    EXPECT_EQ(file.LoadScores(), ValidTable());

    ASSERT_EQ(file.ResetScores(), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(target), CrLfLines(DefaultLines()));
    EXPECT_EQ(testing::FileMode(target), 0666u);
    EXPECT_EQ(Listing(folder.Path("elsewhere")), "scores\n");
}

TEST_F(ScoreFileLinkTest, ALinkToNothingYetIsWhereTheFirstSaveGoes) {
    fs::create_symlink(target, path);
    ASSERT_EQ(file.ResetScores(), std::nullopt);  // no file yet: Clear writes nothing
    EXPECT_FALSE(FileExists(target));
    ASSERT_EQ(testing::SaveTable(file, ValidTable()), std::nullopt);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(target), CrLfLines(ValidLines()));
}

TEST_F(ScoreFileLinkTest, ALoopOfLinksIsReportedAndLoadsAsTheDefaultTable) {
    fs::create_symlink(folder.Path("other"), path);
    fs::create_symlink(path, folder.Path("other"));
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
    const std::optional<std::string> error = testing::SaveTable(file, ValidTable());
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("\"" + path + "\": "), std::string::npos) << *error;
}

// Whose link `Corvella.ini` is, in a folder of root's: the player's (the user nobody, as whom the
// game runs here), the folder owner's, or a third user's.
enum class LinkOwner { Player, FolderOwner, Other };

struct LinkRuleCase {
    const char* name;
    unsigned folderMode;
    LinkOwner owner;
    bool followed;
};

// Named as the test's own name, not as bytes.
[[maybe_unused]] void PrintTo(const LinkRuleCase& test, std::ostream* out) {
    *out << test.name;
}

class LinkRuleTest : public ::testing::TestWithParam<LinkRuleCase> {
  protected:
    testing::TempFolder folder;
    std::string shared = folder.Path("shared");
    std::string path = shared + "/Corvella.ini";
    std::string target = folder.Path("elsewhere/Corvella.ini");
};

// A folder that someone other than its owner may write to (its group or everyone, sticky or not)
// may hold a link another user planted: there only the player's own links and the folder owner's
// are followed. Where only the owner may write, every link is.
TEST_P(LinkRuleTest, ALinkIsFollowedOnlyWhereNoOtherUserCouldHavePlantedIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give links to other users";
    }
    const LinkRuleCase& test = GetParam();
    fs::create_directory(shared);
    fs::create_directory(folder.Path("elsewhere"));
    WriteFileBytes(target, CrLfLines(DefaultLines()));
    SetFileMode(target, 0666);
    fs::create_symlink(target, path);
    constexpr uid_t kNobody = 65534;
    constexpr uid_t kThirdUser = 4242;
    const uid_t owner = test.owner == LinkOwner::Player        ? kNobody
                        : test.owner == LinkOwner::FolderOwner ? 0
                                                               : kThirdUser;
    ASSERT_EQ(lchown(path.c_str(), owner, owner), 0);
    SetFileMode(shared, test.folderMode);
    const std::optional<std::string> outcome =
        testing::RunWithPermissionsEnforced(folder.Path(), [this] {
            const ScoreFile file(path);
            // One after the other: the operands of + are evaluated in no set order.
            std::string seen = testing::SaveTable(file, ValidTable()).value_or("<saved>");
            seen += "\n" + testing::Outcome(file.ResetScores(), "<cleared>");
            return seen + "\n" +
                   (file.LoadScores() == ScoreTable::Default() ? "default" : "other");
        });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    const std::string refusal = "\"" + path + "\" is a symbolic link another user made in a " +
                                "folder others may write to; it is not followed";
    EXPECT_EQ(*outcome, test.followed
                            ? "<saved>\n<cleared>\ndefault"
                            : "Could not save the high scores to \"" + path + "\": " + refusal +
                                  "\nCould not clear the high scores in \"" + path + "\": " +
                                  refusal + "\ndefault");
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(target), CrLfLines(DefaultLines()));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, LinkRuleTest,
    ::testing::Values(LinkRuleCase{"StickyOpenToAllOthersLink", 01777, LinkOwner::Other, false},
                      LinkRuleCase{"StickyOpenToAllPlayersLink", 01777, LinkOwner::Player, true},
                      LinkRuleCase{"StickyOpenToAllFolderOwnersLink", 01777,
                                   LinkOwner::FolderOwner, true},
                      LinkRuleCase{"OpenToAllNotStickyOthersLink", 0777, LinkOwner::Other, false},
                      LinkRuleCase{"OpenToAllNotStickyPlayersLink", 0777, LinkOwner::Player, true},
                      LinkRuleCase{"OpenToAllNotStickyFolderOwnersLink", 0777,
                                   LinkOwner::FolderOwner, true},
                      LinkRuleCase{"StickyNotOpenToAllOthersLink", 01775, LinkOwner::Other, false},
                      LinkRuleCase{"OpenToTheGroupOthersLink", 0775, LinkOwner::Other, false},
                      LinkRuleCase{"OpenToTheGroupPlayersLink", 0775, LinkOwner::Player, true},
                      LinkRuleCase{"RootsFolderOthersLink", 0755, LinkOwner::Other, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The rule holds for every name on the way, not only the last: another user's link in a shared
// folder, standing for a folder of the player's, is not followed either.
TEST_F(LinkRuleTest, AnotherUsersLinkToAFolderOnTheWayIsNotFollowed) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to give links to other users";
    }
    fs::create_directory(shared);
    fs::create_directory(folder.Path("elsewhere"));
    WriteFileBytes(target, CrLfLines(DefaultLines()));
    SetFileMode(target, 0666);
    const std::string link = shared + "/game";
    fs::create_symlink(folder.Path("elsewhere"), link);
    constexpr uid_t kThirdUser = 4242;
    ASSERT_EQ(lchown(link.c_str(), kThirdUser, kThirdUser), 0);
    SetFileMode(shared, 0777);
    const ScoreFile file(link + "/Corvella.ini");
    const std::optional<std::string> outcome =
        testing::RunWithPermissionsEnforced(folder.Path(), [&file] {
            std::string seen = testing::SaveTable(file, ValidTable()).value_or("<saved>");
            return seen + "\n" + (file.LoadScores() == ScoreTable::Default() ? "default" : "other");
        });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "Could not save the high scores to \"" + link + "/Corvella.ini\": \"" +
                            link + "\" is a symbolic link another user made in a folder others " +
                            "may write to; it is not followed\ndefault");
    EXPECT_EQ(ReadFileBytes(target), CrLfLines(DefaultLines()));
}

// Several copies of the game on one score file.
class SharedScoreFileTest : public ::testing::Test {
  protected:
    // A change while `other` holds the lock, which lets it go once the change has begun to wait:
    // the change can then only start from the table the other copy wrote. It writes back what it
    // saw when `writes`. Its outcome, whether it waited, and whether it saw the other's table.
    std::string ChangeWhileHeld(testing::CopyHoldingTheLock& other, bool writes) const {
        bool waited = false;
        const auto releaseOnWait = [&](LockWait stage) {
            if (stage == LockWait::Began) {
                waited = true;
                other.Release();
            }
        };
        std::optional<ScoreTable> seen;
        const auto look = [&](const ScoreTable& current) {
            seen = current;
            return writes ? std::optional<ScoreTable>(current) : std::nullopt;
        };
        const std::string error = testing::Outcome(
            ScoreFileTestAccess::UpdateScores(file, look, releaseOnWait), "<saved>");
        if (!waited) {
            other.Release();  // this change never waited: let the other copy end all the same
        }
        return error + (waited ? ", it waited" : ", it did not wait") +
               (seen == ValidTable() ? ", its table seen" : ", its table not seen");
    }

    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path};
};

// Where copies of the game share the score file: the folder's mode and owner (the player, who is
// nobody when the tests run as root, or root), and the file's mode, which it shares the owner of.
struct LockLayoutCase {
    const char* name;
    unsigned folderMode;
    bool playersOwn;
    std::optional<unsigned> fileMode;  // nothing: no file yet
};

class LockLayoutTest : public SharedScoreFileTest,
                       public ::testing::WithParamInterface<LockLayoutCase> {
  protected:
    void SetUp() override {
        const LockLayoutCase& layout = GetParam();
        if (layout.fileMode) {
            WriteFileBytes(path, CrLfLines(DefaultLines()));
            SetFileMode(path, *layout.fileMode);
        }
        if (layout.playersOwn) {
            testing::GiveToPlayer(folder.Path());
            if (layout.fileMode) {
                testing::GiveToPlayer(path);
            }
        }
        SetFileMode(folder.Path(), layout.folderMode);
    }
};

TEST_P(LockLayoutTest, AChangeWaitsForTheCopyHoldingTheLockAndBuildsOnItsTable) {
    const std::optional<std::string> outcome =
        testing::RunWithPermissionsEnforced(folder.Path(), [this] {
            testing::CopyHoldingTheLock other(path, ValidTable());
            const std::string change = ChangeWhileHeld(other, true);
            return change + (other.Saved() ? ", the other copy saved" : ", the other copy failed");
        });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<saved>, it waited, its table seen, the other copy saved");
    EXPECT_EQ(file.LoadScores(), ValidTable());
    EXPECT_EQ(Listing(folder.Path()), "Corvella.ini\n");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LockLayoutTest,
    ::testing::Values(LockLayoutCase{"OwnFolder", 0755, true, 0644},
                      LockLayoutCase{"OwnFolderThePlayerMayNotRead", 0311, true, 0644},
                      LockLayoutCase{"OwnFolderThePlayerMayNotReadNoFileYet", 0311, true, {}},
                      LockLayoutCase{"SharedFolderThePlayersMayNotRead", 0711, false, 0666},
                      LockLayoutCase{"StickySharedFolder", 01777, false, 0666}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Every copy locks the one file, whether or not it may list the folder. Here the other copy is
// root's, which may list it, and the player's may not (a folder where everyone may create files
// but only its owner list them); before the first save, the player's change must still wait
// for root's and build on the table it wrote.
TEST_F(SharedScoreFileTest, AFirstChangeWaitsForACopyThatMayListTheFolderWhenThisOneMayNot) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, whose copy may list a folder the player may not";
    }
    SetFileMode(folder.Path(), 01733);
    const mode_t umaskBefore = umask(022);  // the player may read what root's copy makes
    testing::CopyHoldingTheLock other(path, ValidTable());
    umask(umaskBefore);
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [&] { return ChangeWhileHeld(other, false); });
    other.Release();
    EXPECT_TRUE(other.Saved());
    ASSERT_TRUE(outcome) << testing::kNoUnprivilegedUser;
    EXPECT_EQ(*outcome, "<saved>, it waited, its table seen");
    EXPECT_EQ(file.LoadScores(), ValidTable());
}

// A copy that may neither read nor write the file cannot lock it, so its change fails rather
// than replace the file under the copy that holds it: here root's, whose save lands after.
TEST_F(SharedScoreFileTest, AClearOfAFileThePlayerCannotOpenFailsWhileAnotherCopyHoldsIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root, whose copy may open a file the player may not";
    }
    WriteFileBytes(path, CrLfLines(DefaultLines()));
    SetFileMode(path, 0600);
    SetFileMode(folder.Path(), 0777);  // the folder would let the player replace the file
    testing::CopyHoldingTheLock other(path, ValidTable());
    const std::optional<std::string> outcome = testing::RunWithPermissionsEnforced(
        folder.Path(), [this] { return testing::Outcome(file.ResetScores(), "<reset>"); });
    other.Release();
    EXPECT_TRUE(other.Saved());
    ASSERT_TRUE(outcome) << testing::kNoUnprivilegedUser;
    EXPECT_EQ(*outcome, "Could not clear the high scores in \"" + path +
                            "\": it cannot be locked: Permission denied");
    EXPECT_EQ(file.LoadScores(), ValidTable());
}

TEST_F(SharedScoreFileTest, ACopyKilledWhileHoldingTheLockBlocksNoOne) {
    WriteFileBytes(path, CrLfLines(DefaultLines()));
    testing::CopyHoldingTheLock other(path, ValidTable());
    other.Kill();
    EXPECT_FALSE(other.Saved());
    EXPECT_EQ(ReadFileBytes(path), CrLfLines(DefaultLines()));  // it died before writing
    EXPECT_EQ(testing::SaveTable(file, ValidTable()), std::nullopt);
    EXPECT_EQ(file.LoadScores(), ValidTable());
}

TEST_F(SharedScoreFileTest, TheLockNeedsNoRightToCreateFilesInTheFolder) {
    WriteFileBytes(path, CrLfLines(DefaultLines()));
    SetFileMode(path, 0666);
    SetFileMode(folder.Path(), 0555);
    const std::optional<std::string> outcome =
        testing::RunWithPermissionsEnforced(folder.Path(), [this] {
            return testing::Outcome(ScoreFileTestAccess::UpdateScores(
                                        file, [](const ScoreTable&) { return ValidTable(); }),
                                    "<saved>");
        });
    if (!outcome) {
        GTEST_SKIP() << testing::kNoUnprivilegedUser;
    }
    EXPECT_EQ(*outcome, "<saved>");
    EXPECT_EQ(file.LoadScores(), ValidTable());
}

}  // namespace
}  // namespace corvella
