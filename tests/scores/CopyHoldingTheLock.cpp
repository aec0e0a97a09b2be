#include "CopyHoldingTheLock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <stdexcept>

#include "ScoreFile.h"
#include "ScoreFileTestAccess.h"

namespace corvella::testing {

CopyHoldingTheLock::CopyHoldingTheLock(const std::string& path, const ScoreTable& table) {
    if (pipe(ready_) != 0 || pipe(release_) != 0) {
        throw std::runtime_error("pipe");
    }
    pid_ = fork();
    if (pid_ == 0) {
        const std::optional<ScoreFileFailure> error =
            ScoreFileTestAccess::UpdateScores(ScoreFile(path), [&](const ScoreTable&) {
                char byte = 'L';
                (void)!write(ready_[1], &byte, 1);
                (void)!read(release_[0], &byte, 1);
                return std::optional<ScoreTable>(table);
            });
        _exit(error ? 1 : 0);
    }
    // Only the copy writes here now, so a copy that ends without taking the lock ends the read.
    close(ready_[1]);
    ready_[1] = -1;
    char byte = 0;
    if (pid_ < 0 || read(ready_[0], &byte, 1) != 1) {
        throw std::runtime_error("the other copy did not take the lock");
    }
}

CopyHoldingTheLock::~CopyHoldingTheLock() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (const int fd : {ready_[0], ready_[1], release_[0], release_[1]}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

void CopyHoldingTheLock::Release() {
    const char byte = 'R';
    (void)!write(release_[1], &byte, 1);
}

void CopyHoldingTheLock::Kill() {
    kill(pid_, SIGKILL);
}

bool CopyHoldingTheLock::Saved() {
    int status = 0;
    const bool ended = waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace corvella::testing
