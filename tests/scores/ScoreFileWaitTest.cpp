// What a copy of the game waiting for another one to finish with the score file tells its window
// (LockWaitSign): the wait's beginning, each pause, and its end, for loads, saves and Clear alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "CopyHoldingTheLock.h"
#include "FileBytes.h"
#include "ScoreFile.h"
#include "ScoreFileTestAccess.h"
#include "ScoreTables.h"
#include "TempFolder.h"

namespace corvella {
namespace {

using testing::CrLfLines;
using testing::DefaultLines;
using testing::ScoreFileTestAccess;
using testing::ValidTable;

// One score-file operation told to `sign`; returns what it gave: the table loaded, or the change's
// message.
struct WaitCase {
    const char* name;
    std::function<std::string(const ScoreFile& file, const LockWaitSign& sign)> run;
};

class LockWaitSignTest : public ::testing::TestWithParam<WaitCase> {
  protected:
    testing::TempFolder folder;
    std::string path = folder.Path("Corvella.ini");
    ScoreFile file{path};
};

TEST_P(LockWaitSignTest, AWaitIsToldFromItsBeginningToItsEnd) {
    testing::WriteFileBytes(path, CrLfLines(DefaultLines()));
    testing::CopyHoldingTheLock other(path, ValidTable());
    std::vector<LockWait> stages;
    const std::string outcome = GetParam().run(file, [&](LockWait stage) {
        stages.push_back(stage);
        if (stage == LockWait::Began) {
            other.Release();  // lets go once this copy has begun to wait
        }
    });
    EXPECT_TRUE(other.Saved());
    EXPECT_EQ(outcome, "done");
    ASSERT_GE(stages.size(), 2u);
    EXPECT_EQ(stages.front(), LockWait::Began);
    EXPECT_EQ(stages.back(), LockWait::Ended);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), LockWait::Began), 1);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), LockWait::Ended), 1);
}

TEST_P(LockWaitSignTest, AFileNoOtherCopyHoldsIsNotWaitedFor) {
    testing::WriteFileBytes(path, CrLfLines(testing::ValidLines()));
    std::vector<LockWait> stages;
    GetParam().run(file, [&stages](LockWait stage) { stages.push_back(stage); });
    EXPECT_TRUE(stages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, LockWaitSignTest,
    ::testing::Values(WaitCase{"Load",
                               [](const ScoreFile& file, const LockWaitSign& sign) {
                                   return file.LoadScores(sign) == ValidTable() ? "done"
                                                                                : "other table";
                               }},
                      WaitCase{"Save",
                               [](const ScoreFile& file, const LockWaitSign& sign) {
                                   std::string seen = "other table";
                                   const auto keep = [&seen](const ScoreTable& current) {
                                       seen = current == ValidTable() ? "done" : seen;
                                       return std::optional<ScoreTable>(current);
                                   };
                                   return testing::Outcome(
                                       ScoreFileTestAccess::UpdateScores(file, keep, sign), seen);
                               }},
                      WaitCase{"Clear",
                               [](const ScoreFile& file, const LockWaitSign& sign) {
                                   return testing::Outcome(file.ResetScores(sign), "done");
                               }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace corvella
