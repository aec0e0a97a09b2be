#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "CaseLabel.h"
#include "ScoreAnswer.h"
#include "ScoreHelperClient.h"
#include "TableOf.h"
#include "TempFolder.h"

namespace corvella {
namespace {

using testing::CaseLabel;

using testing::Ladder;
using testing::TempFolder;
using Kind = FailureReason::Kind;
using Operation = ScoreFileFailure::Operation;
using namespace std::chrono_literals;

constexpr const char* kTable = "/var/games/corvella/Corvella.ini";

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A helper written as a shell script in a fresh folder: it keeps the request it was given, the
// environment it was started with and its process id beside itself, then runs `body`.
class FakeHelper {
  public:
    explicit FakeHelper(const std::string& body) : path_(folder_.Path("corvella-scores")) {
        std::ofstream script(path_);
        script << "#!/bin/sh\n"
               << "/bin/cat > '" << folder_.Path("request") << "'\n"
               << "/bin/cat /proc/$$/environ > '" << folder_.Path("environment") << "'\n"
               << "echo $$ > '" << folder_.Path("pid") << "'\n"
               << body << '\n';
        script.close();
        ::chmod(path_.c_str(), 0755);
    }

    ScoreHelperClient Client(std::chrono::milliseconds patience = 5s) const {
        return ScoreHelperClient(path_, kTable, patience);
    }
    std::string Request() const { return FileText(folder_.Path("request")); }
    std::string Environment() const { return FileText(folder_.Path("environment")); }
    pid_t Pid() const { return static_cast<pid_t>(std::stol(FileText(folder_.Path("pid")))); }

  private:
    TempFolder folder_;
    std::string path_;
};

// A shell command that writes `bytes` exactly.
std::string Prints(const std::string& bytes) {
    std::string quoted;
    for (const char c : bytes) {
        quoted += c == '\n'   ? std::string("\\n")
                  : c == '\'' ? std::string("'\\''")
                              : std::string(1, c);
    }
    return "printf '" + quoted + "'";
}

TEST(ScoreHelperClientTest, LoadHandsOverALoadAndReadsTheTableInAnEmptyEnvironment) {
    const FakeHelper helper(Prints(TableAnswerBytes(Ladder())));
    EXPECT_EQ(helper.Client().LoadScores(), Ladder());
    EXPECT_EQ(helper.Request(), "load\n");
    EXPECT_EQ(helper.Environment(), "");
}

TEST(ScoreHelperClientTest, SaveHandsOverTheGameAndGivesTheTableThatStands) {
    const FakeHelper helper(Prints(TableAnswerBytes(Ladder())));
    const auto saved = helper.Client().SaveResult(62, 75, "Ada\tPlayer");
    ASSERT_TRUE(std::holds_alternative<ScoreTable>(saved));
    EXPECT_EQ(std::get<ScoreTable>(saved), Ladder());
    EXPECT_EQ(helper.Request(), "save 62 75\nAda Player\n");
}

TEST(ScoreHelperClientTest, AFailureComesBackAsTheHelpersFactsNamingTheTable) {
    const FakeHelper helper(Prints("failed busy 0\n\n"));
    const auto saved = helper.Client().SaveResult(62, 75, "Ada");
    ASSERT_TRUE(std::holds_alternative<ScoreFileFailure>(saved));
    EXPECT_EQ(std::get<ScoreFileFailure>(saved),
              (ScoreFileFailure{Operation::Save, kTable, {Kind::Busy, 0, {}}}));
}

TEST(ScoreHelperClientTest, ClearHandsOverAClearAndGivesItsFailure) {
    const FakeHelper refused(Prints("failed system 13\n\n"));
    EXPECT_EQ(refused.Client().ResetScores(),
              (ScoreFileFailure{Operation::Clear, kTable, {Kind::System, EACCES, {}}}));
    EXPECT_EQ(refused.Request(), "clear\n");
    const FakeHelper cleared(Prints(TableAnswerBytes(ScoreTable::Default())));
    EXPECT_EQ(cleared.Client().ResetScores(), std::nullopt);
}

// Helpers that give no whole answer: each save fails with the errno given, each load gives the
// default table.
struct BrokenCase {
    const char* label;
    std::string body;
    int error;
};

void PrintTo(const BrokenCase& param, std::ostream* out) {
    *out << param.label;
}

class BrokenHelperTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenHelperTest, FailsTheSaveAndLoadsTheDefaultTable) {
    const FakeHelper helper(GetParam().body);
    const ScoreHelperClient client = helper.Client(1500ms);
    const auto saved = client.SaveResult(62, 75, "Ada");
    ASSERT_TRUE(std::holds_alternative<ScoreFileFailure>(saved));
    EXPECT_EQ(std::get<ScoreFileFailure>(saved),
              (ScoreFileFailure{Operation::Save, kTable, {Kind::System, GetParam().error, {}}}));
    EXPECT_EQ(client.LoadScores(), ScoreTable::Default());
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, BrokenHelperTest,
    ::testing::Values(BrokenCase{"Garbage", Prints("garbage\n"), EPROTO},
                      BrokenCase{"Refused", Prints("refused\n") + "; exit 2", EPROTO},
                      BrokenCase{"WholeAnswerButFailingStatus",
                                 Prints(TableAnswerBytes(Ladder())) + "; exit 1", EPROTO},
                      BrokenCase{"KilledPartWay", Prints("ok\n40 100\n") + "; kill -9 $$", EPROTO},
                      BrokenCase{"Endless", "while :; do echo 1 1; done", EPROTO},
                      BrokenCase{"Silent", "exec /bin/sleep 60", ETIMEDOUT}),
    CaseLabel<BrokenCase>);

TEST(ScoreHelperClientTest, AHelperPastItsTimeIsKilled) {
    const FakeHelper helper("exec /bin/sleep 60");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(
        std::holds_alternative<ScoreFileFailure>(helper.Client(300ms).SaveResult(1, 1, "A")));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(::kill(helper.Pid(), 0), -1);
    EXPECT_EQ(errno, ESRCH);
}

TEST(ScoreHelperClientTest, AMissingHelperIsTheSpawnsFailure) {
    const TempFolder folder;
    const ScoreHelperClient client(folder.Path("none"), kTable);
    EXPECT_EQ(client.ResetScores(),
              (ScoreFileFailure{Operation::Clear, kTable, {Kind::System, ENOENT, {}}}));
    EXPECT_EQ(client.LoadScores(), ScoreTable::Default());
}

TEST(ScoreHelperClientTest, TheHelpersWaitForTheLockIsToldToTheSign) {
    const FakeHelper helper(Prints("wait\n") + "; /bin/sleep 0.3; " +
                            Prints(TableAnswerBytes(Ladder())));
    std::vector<LockWait> stages;
    EXPECT_EQ(helper.Client().LoadScores([&](LockWait stage) { stages.push_back(stage); }),
              Ladder());
    ASSERT_GE(stages.size(), 3u);
    EXPECT_EQ(stages.front(), LockWait::Began);
    EXPECT_EQ(stages.back(), LockWait::Ended);
    for (std::size_t i = 1; i + 1 < stages.size(); ++i) {
        EXPECT_EQ(stages[i], LockWait::Continues);
    }
}

TEST(ScoreHelperClientTest, NoWaitNoSign) {
    const FakeHelper helper(Prints(TableAnswerBytes(Ladder())));
    int told = 0;
    EXPECT_EQ(helper.Client().LoadScores([&](LockWait) { ++told; }), Ladder());
    EXPECT_EQ(told, 0);
}

}  // namespace
}  // namespace corvella
