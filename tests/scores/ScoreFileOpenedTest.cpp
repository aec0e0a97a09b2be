#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>
#include <variant>

#include "FileBytes.h"
#include "ScoreFile.h"
#include "ScoreTables.h"
#include "TempFolder.h"

namespace corvella {
namespace {

using testing::CrLfLines;
using testing::ReadFileBytes;
using testing::ValidLines;
using testing::WriteFileBytes;

// Whether another copy of the game could take the exclusive lock on the file at `path` now.
bool AnotherCopyCouldLock(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    return locked;
}

// One operation on the file, and whether it went through.
struct OpenedCase {
    const char* name;
    std::function<bool(const ScoreFile&)> run;
};

bool Load(const ScoreFile& file) {
    return file.LoadScores() != ScoreTable::Default();
}
bool Save(const ScoreFile& file) {
    return std::holds_alternative<ScoreTable>(file.SaveResult(30, 40, "Vessimo"));
}
bool Clear(const ScoreFile& file) {
    return !file.ResetScores();
}

class ScoreFileOpenedTest : public ::testing::TestWithParam<OpenedCase> {
  protected:
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    std::string before = CrLfLines(ValidLines());

    void SetUp() override { WriteFileBytes(path, before); }
};

TEST_P(ScoreFileOpenedTest, IsToldOnceWhileTheFileIsLocked) {
    int told = 0;
    bool lockedThen = false;
    const ScoreFile file(path, [&] {
        ++told;
        lockedThen = !AnotherCopyCouldLock(path);
        return true;
    });
    GetParam().run(file);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(lockedThen);
}

TEST_P(ScoreFileOpenedTest, AFalseAnswerEndsItWithTheFileUntouched) {
    const ScoreFile file(path, [] {
        errno = EPERM;
        return false;
    });
    EXPECT_FALSE(GetParam().run(file));
    EXPECT_EQ(ReadFileBytes(path), before);
}

INSTANTIATE_TEST_SUITE_P(Operations, ScoreFileOpenedTest,
                         ::testing::Values(OpenedCase{"Load", Load}, OpenedCase{"Save", Save},
                                           OpenedCase{"Clear", Clear}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The file's bytes are read only after the hook: a table put in its place (in place, the same
// file) by then is the one a load gives and a save builds on.
class ScoreFileReadAfterOpenedTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path, [this] {
                       WriteFileBytes(path, CrLfLines(testing::DefaultLines()));
                       return true;
                   }};

    void SetUp() override { WriteFileBytes(path, CrLfLines(ValidLines())); }
};

TEST_F(ScoreFileReadAfterOpenedTest, ALoadGivesWhatTheFileHeldAfterIt) {
    EXPECT_EQ(file.LoadScores(), ScoreTable::Default());
}

TEST_F(ScoreFileReadAfterOpenedTest, ASaveBuildsOnWhatTheFileHeldAfterIt) {
    const auto saved = file.SaveResult(30, 40, "Vessimo");
    ASSERT_TRUE(std::holds_alternative<ScoreTable>(saved));
    const ScoreTable& table = std::get<ScoreTable>(saved);
    EXPECT_EQ(table.Entry(1).Name, "Vessimo");
    EXPECT_EQ(table.Entry(2).Name, "Not me");
}

}  // namespace
}  // namespace corvella
