#include "ScoreHelperClient.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "FileDescriptor.h"
#include "ScoreAnswer.h"

namespace corvella {

namespace {

using Clock = std::chrono::steady_clock;

// How often a wait for the helper's answer tells the sign that it goes on.
constexpr std::chrono::milliseconds kSignEvery{20};

struct Pipe {
    FileDescriptor read;
    FileDescriptor write;
};

std::optional<Pipe> MakePipe() {
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    return Pipe{FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

// Starts the helper with `input` as its standard input and `output` as its standard output,
// its standard error on /dev/null, every signal at its default and none blocked, and no
// environment. The child's id, or the errno of the failure.
struct Spawned {
    pid_t child = -1;
    int error = 0;
};
Spawned Spawn(const std::string& helper, int input, int output) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* const argv[] = {const_cast<char*>(helper.c_str()), nullptr};
    char* const envp[] = {nullptr};
    pid_t child = -1;
    const int error = ::posix_spawn(&child, helper.c_str(), &actions, &attributes, argv, envp);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error != 0 ? Spawned{-1, error} : Spawned{child, 0};
}

// Whether the child ended of itself with status 0; it is reaped either way.
bool EndedWell(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the helper writes until it closes its output, its wait line (told to `sign`) taken off;
// the errno ETIMEDOUT past `deadline` or EPROTO past the answer's bound.
class AnswerReader {
  public:
    AnswerReader(int fd, Clock::time_point deadline, const LockWaitSign& sign)
        : fd_(fd), deadline_(deadline), sign_(sign) {}
    ~AnswerReader() { Tell(LockWait::Ended); }
    AnswerReader(const AnswerReader&) = delete;
    AnswerReader& operator=(const AnswerReader&) = delete;

    std::variant<std::string, int> ReadAll() {
        char chunk[4096];
        while (Clock::now() < deadline_) {
            pollfd ready{fd_, POLLIN, 0};
            const int polled = ::poll(&ready, 1, static_cast<int>(kSignEvery.count()));
            if (polled < 0 && errno != EINTR) {
                return errno;
            }
            if (polled <= 0) {
                Tell(LockWait::Continues);
                continue;
            }
            const ssize_t got = ::read(fd_, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return got == 0 ? std::variant<std::string, int>(std::move(bytes_)) : errno;
            }
            bytes_.append(chunk, static_cast<std::size_t>(got));
            TakeWaitLine();
            if (bytes_.size() > kMaxScoreAnswerBytes + kWaitLine.size()) {
                return EPROTO;
            }
        }
        return ETIMEDOUT;
    }

  private:
    void TakeWaitLine() {
        if (!began_ && bytes_.starts_with(kWaitLine)) {
            bytes_.erase(0, kWaitLine.size());
            began_ = true;
            if (sign_) {
                sign_(LockWait::Began);
            }
        }
    }
    void Tell(LockWait stage) {
        if (began_ && !ended_ && sign_) {
            sign_(stage);
        }
        ended_ = ended_ || stage == LockWait::Ended;
    }

    int fd_;
    Clock::time_point deadline_;
    const LockWaitSign& sign_;
    std::string bytes_;
    bool began_ = false;
    bool ended_ = false;
};

ScoreFileFailure FailureOf(ScoreFileFailure::Operation operation, const std::string& file,
                           FailureReason reason) {
    return {operation, file, std::move(reason)};
}

}  // namespace

ScoreHelperClient::ScoreHelperClient(std::string helper, std::string file,
                                     std::chrono::milliseconds patience)
    : helper_(std::move(helper)), file_(std::move(file)), patience_(patience) {}

std::variant<ScoreTable, FailureReason> ScoreHelperClient::Ask(const ScoreRequest& request,
                                                               const LockWaitSign& sign) const {
    std::optional<Pipe> input = MakePipe();
    std::optional<Pipe> output = MakePipe();
    if (!input || !output) {
        return SystemFailure(errno);
    }
    // The request (far below a pipe's buffer) is in the pipe before the helper starts, so the
    // game never writes to a helper that has already ended.
    const std::string bytes = ScoreRequestBytes(request);
    if (::write(input->write.get(), bytes.data(), bytes.size()) !=
        static_cast<ssize_t>(bytes.size())) {
        return SystemFailure(errno);
    }
    input->write = FileDescriptor();
    const Spawned spawned = Spawn(helper_, input->read.get(), output->write.get());
    if (spawned.error != 0) {
        return SystemFailure(spawned.error);
    }
    const pid_t child = spawned.child;
    input->read = FileDescriptor();
    output->write = FileDescriptor();
    std::variant<std::string, int> answer = [&] {
        AnswerReader reader(output->read.get(), Clock::now() + patience_, sign);
        return reader.ReadAll();
    }();
    if (std::holds_alternative<int>(answer)) {
        ::kill(child, SIGKILL);
    }
    const bool endedWell = EndedWell(child);
    if (const int* error = std::get_if<int>(&answer)) {
        return SystemFailure(*error);
    }
    auto parsed = ParseScoreAnswer(std::get<std::string>(answer));
    if (!endedWell || !parsed) {
        return SystemFailure(EPROTO);
    }
    return *std::move(parsed);
}

ScoreTable ScoreHelperClient::LoadScores(const LockWaitSign& sign) const {
    std::variant<ScoreTable, FailureReason> answer =
        Ask({ScoreRequest::Kind::Load, 0, 0, {}}, sign);
    if (auto* table = std::get_if<ScoreTable>(&answer)) {
        return std::move(*table);
    }
    return ScoreTable::Default();
}

std::variant<ScoreTable, ScoreFileFailure> ScoreHelperClient::SaveResult(
    std::int64_t moves, std::int64_t seconds, const std::string& name,
    const LockWaitSign& sign) const {
    std::variant<ScoreTable, FailureReason> answer =
        Ask({ScoreRequest::Kind::Save, moves, seconds, name}, sign);
    if (auto* reason = std::get_if<FailureReason>(&answer)) {
        return FailureOf(ScoreFileFailure::Operation::Save, file_, std::move(*reason));
    }
    return std::get<ScoreTable>(std::move(answer));
}

std::optional<ScoreFileFailure> ScoreHelperClient::ResetScores(const LockWaitSign& sign) const {
    std::variant<ScoreTable, FailureReason> answer =
        Ask({ScoreRequest::Kind::Clear, 0, 0, {}}, sign);
    if (auto* reason = std::get_if<FailureReason>(&answer)) {
        return FailureOf(ScoreFileFailure::Operation::Clear, file_, std::move(*reason));
    }
    return std::nullopt;
}

}  // namespace corvella
