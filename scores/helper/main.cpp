// corvella-scores: the shared installation's keeper of the high-score table. Installed
// set-group-id `games` beside the game; the table (a path fixed when it was built) may be opened
// by that group alone, so every player's load, save and Clear comes through here. Reads one
// request from standard input (see ScoreRequest), answers on standard output (see ScoreAnswer)
// and exits 0; exits 2 without touching anything for anything that is not a request. Trusts
// nothing of its caller: the environment, open descriptors, signal dispositions and file-size
// limit it was given are dropped first, the group's right is held only to open and lock the
// table (then given up for good, before a byte of it is read, parsed or written through what was
// opened), and an alarm ends it within seconds whatever it is given.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "ScoreAnswer.h"
#include "ScoreFile.h"
#include "ScoreFileWrite.h"
#include "ScoreRequest.h"

#ifndef CORVELLA_SHARED_SCORE_FILE
#error "CORVELLA_SHARED_SCORE_FILE names the table the helper keeps"
#endif

namespace corvella {

namespace {

// The whole run's limit: the table's lock is waited for 5 s at most, the rest takes milliseconds.
constexpr unsigned kSecondsToLive = 8;

constexpr int kRefused = 2;

// Leaves nothing of the caller's but the three standard descriptors and the ids: every other
// descriptor closed, every signal at its default and none blocked (a write the file-size limit
// stops fails instead of killing the helper part way), that limit as high as allowed, no
// environment, and an alarm that ends the run.
void ResetProcess() {
    ::close_range(3, ~0u, 0);
    for (int signal = 1; signal < NSIG; ++signal) {
        ::signal(signal, SIG_DFL);
    }
    ::signal(SIGXFSZ, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    rlimit size{};
    if (::getrlimit(RLIMIT_FSIZE, &size) == 0) {
        size.rlim_cur = size.rlim_max;
        ::setrlimit(RLIMIT_FSIZE, &size);
    }
    ::clearenv();
    ::umask(007);
    ::alarm(kSecondsToLive);
}

// All of standard input up to one byte past the longest request; nothing when reading fails.
std::optional<std::string> ReadInput() {
    std::string bytes(kMaxScoreRequestBytes + 1, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(STDIN_FILENO, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return bytes;
}

bool WriteOut(std::string_view bytes) {
    return !WriteAll(STDOUT_FILENO, bytes);
}

// Gives up the group's right for good: real, effective and saved group all the player's, and
// checked to be so. False (with errno) when the system refused.
bool DropGroup(gid_t player) {
    if (::setresgid(player, player, player) != 0) {
        return false;
    }
    gid_t real = 0;
    gid_t effective = 0;
    gid_t saved = 0;
    if (::getresgid(&real, &effective, &saved) != 0) {
        return false;
    }
    if (real != player || effective != player || saved != player) {
        errno = EPERM;
        return false;
    }
    return true;
}

// Whether the table's folder and the table are the installation's own: the folder root's, a real
// folder and writable by root alone (so nobody else can put anything in the table's place); the
// table a regular file, not a link, with one name, root's, of `group` (the helper's own), and
// not writable by others. 0 when they are; ENOENT when there is no table; otherwise the errno
// of the failed step, or EPERM for a file that is not the helper's own.
int CheckOwnTable(const std::string& path, gid_t group) {
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (folderFd < 0 || ::fstat(folderFd, &status) != 0) {
        return errno;
    }
    if (status.st_uid != 0 || (status.st_mode & 022) != 0) {
        ::close(folderFd);
        return EPERM;
    }
    const std::string name = path.substr(folder.size());
    const int fileFd =
        ::openat(folderFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int openError = errno;
    ::close(folderFd);
    if (fileFd < 0) {
        return openError == ELOOP ? EPERM : openError;
    }
    const bool ownTable = ::fstat(fileFd, &status) == 0 && S_ISREG(status.st_mode) &&
                          status.st_nlink == 1 && status.st_uid == 0 && status.st_gid == group &&
                          (status.st_mode & 002) == 0;
    ::close(fileFd);
    return ownTable ? 0 : EPERM;
}

// Writes the wait line as the lock's wait begins, so the game can show that it is busy.
void TellWaitBegan(LockWait stage) {
    if (stage == LockWait::Began) {
        WriteOut(kWaitLine);
    }
}

// What the request makes of the table, as the answer's bytes. Starts with the group's right and
// gives it up once the table is open and locked: one operation on the table, nothing after it.
std::string Serve(const ScoreRequest& request, const std::string& path, gid_t group,
                  gid_t player) {
    const ScoreFile table(path, [player] { return DropGroup(player); });
    if (const int error = CheckOwnTable(path, group); error != 0) {
        const bool nothingToChange = request.kind != ScoreRequest::Kind::Save && error == ENOENT;
        return nothingToChange ? TableAnswerBytes(ScoreTable::Default())
                               : FailureAnswerBytes({FailureReason::Kind::System, error, {}});
    }
    switch (request.kind) {
        case ScoreRequest::Kind::Load:
            break;
        case ScoreRequest::Kind::Save: {
            auto saved =
                table.SaveResult(request.moves, request.seconds, request.name, TellWaitBegan);
            if (auto* failure = std::get_if<ScoreFileFailure>(&saved)) {
                return FailureAnswerBytes(failure->reason);
            }
            return TableAnswerBytes(std::get<ScoreTable>(saved));
        }
        case ScoreRequest::Kind::Clear:
            if (auto failure = table.ResetScores(TellWaitBegan)) {
                return FailureAnswerBytes(failure->reason);
            }
            return TableAnswerBytes(ScoreTable::Default());  // what the Clear wrote
    }
    return TableAnswerBytes(table.LoadScores(TellWaitBegan));
}

int Run() {
    ResetProcess();
    const gid_t group = ::getegid();
    const gid_t player = ::getgid();
    // The request is read and checked with the player's own rights.
    if (::setegid(player) != 0) {
        return kRefused;
    }
    const std::optional<std::string> input = ReadInput();
    const std::optional<ScoreRequest> request =
        input ? ParseScoreRequest(*input) : std::optional<ScoreRequest>();
    if (!request) {
        WriteOut("refused\n");
        return kRefused;
    }
    if (::setegid(group) != 0) {
        return kRefused;
    }
    const std::string answer = Serve(*request, CORVELLA_SHARED_SCORE_FILE, group, player);
    // Where the table was never opened (refused, or missing), the group's right ends here, still
    // before anything is written back.
    if (!DropGroup(player)) {
        return kRefused;
    }
    return WriteOut(answer) ? 0 : 1;
}

}  // namespace

}  // namespace corvella

int main() {
    return corvella::Run();
}
