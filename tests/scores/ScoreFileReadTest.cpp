#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "ChildProcess.h"
#include "FileBytes.h"
#include "ScoreFileRead.h"
#include "ScoreTables.h"
#include "TempFolder.h"

namespace corvella {
namespace {

using testing::CrLfLines;
using testing::ValidLines;
using testing::ValidTable;

TEST(ScoreFileReadTest, ReadsTheFileFromItsStartWhereverTheDescriptorIs) {
    testing::TempFolder folder;
    testing::WriteFileBytes(folder.Path("file"), CrLfLines(ValidLines()));
    const int fd = open(folder.Path("file").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(lseek(fd, 4, SEEK_SET), 4);
    EXPECT_EQ(ReadTable(fd), ValidTable());
    EXPECT_EQ(lseek(fd, 0, SEEK_CUR), 4);
    close(fd);
}

TEST(ScoreFileReadTest, AFailedReadIsNoTableAndKeepsItsError) {
    testing::TempFolder folder;
    const int fd = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);  // reads fail: EISDIR
    ASSERT_GE(fd, 0);
    errno = 0;
    EXPECT_EQ(ReadTable(fd), std::nullopt);
    EXPECT_EQ(errno, EISDIR);
    close(fd);
}

TEST(ScoreFileReadTest, TakesTheStartOfAFileAndNoMore) {
    testing::TempFolder folder;
    testing::WriteFileBytes(folder.Path("file"), "0123456789");
    const int fd = open(folder.Path("file").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(ReadFileStart(fd, 4), "0123");
    EXPECT_EQ(ReadFileStart(fd, 10), "0123456789");
    EXPECT_EQ(ReadFileStart(fd, 100), "0123456789");
    EXPECT_EQ(ReadFileStart(fd, 0), "");
    close(fd);
}

// A file that would take minutes to read to its end: its path, and what it holds first. A
// terabyte of a file without blocks, or a device that never ends.
struct EndlessFileCase {
    const char* name;
    std::string start;  // written at the start of a sparse file; "/dev/zero" reads that device
    bool holdsTheValidTable;
};
void PrintTo(const EndlessFileCase& file, std::ostream* out) {
    *out << file.name;
}

class EndlessFileTest : public ::testing::TestWithParam<EndlessFileCase> {};

// Where a broken read limit would read on, the child's deadline ends it within seconds, and its
// memory bound (not under AddressSanitizer, which reserves far more) keeps it from filling the
// machine's memory first.
bool BoundMemory() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    const rlimit limit{1u << 30, 1u << 30};
    return setrlimit(RLIMIT_DATA, &limit) == 0;
}

TEST_P(EndlessFileTest, StopsAtTheReadLimitWhenANameLineNeverEnds) {
    testing::TempFolder folder;
    std::string path = "/dev/zero";
    if (GetParam().start != path) {
        path = folder.Path("file");
        testing::WriteFileBytes(path, GetParam().start);
        ASSERT_EQ(truncate(path.c_str(), off_t{1} << 40), 0) << "no sparse terabyte file here";
    }
    const auto read = [&path] {
        const int fd = open(path.c_str(), O_RDONLY);
        const std::optional<ScoreTable> table = ReadTable(fd);
        close(fd);
        return !table                            ? "error"
               : *table == ValidTable()          ? "valid"
               : *table == ScoreTable::Default() ? "default"
                                                 : "other";
    };
    EXPECT_EQ(testing::RunInChild(BoundMemory, read, 10),
              GetParam().holdsTheValidTable ? "valid" : "default");
}

INSTANTIATE_TEST_SUITE_P(
    Files, EndlessFileTest,
    ::testing::Values(EndlessFileCase{"ZeroDevice", "/dev/zero", false},
                      EndlessFileCase{"NameLineOfZeros", "12\r\n34\r\n", false},
                      EndlessFileCase{"ZerosAfterTheTable", CrLfLines(ValidLines()), true}),
    [](const ::testing::TestParamInfo<EndlessFileCase>& test) {
        return std::string(test.param.name);
    });

}  // namespace
}  // namespace corvella
