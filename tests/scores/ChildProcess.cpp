#include "ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace corvella::testing {

namespace {

constexpr int kSkipped = 3;

[[noreturn]] void RunChild(int out, const std::function<bool()>& setup,
                           const std::function<std::string()>& work, unsigned deadlineSeconds) {
    alarm(deadlineSeconds);
    if (setup && !setup()) {
        _exit(kSkipped);
    }
    const std::string result = work();
    std::size_t done = 0;
    while (done < result.size()) {
        const ssize_t written = write(out, result.data() + done, result.size() - done);
        if (written <= 0) {
            _exit(1);
        }
        done += static_cast<std::size_t>(written);
    }
    _exit(0);
}

}  // namespace

std::optional<std::string> RunInChild(const std::function<bool()>& setup,
                                      const std::function<std::string()>& work,
                                      unsigned deadlineSeconds) {
    int fds[2];
    if (pipe(fds) != 0) {
        return "<child failed>";
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        RunChild(fds[1], setup, work, deadlineSeconds);
    }
    close(fds[1]);
    std::string result;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fds[0], buffer, sizeof buffer)) > 0) {
        result.append(buffer, static_cast<std::size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return "<child failed>";
    }
    if (WEXITSTATUS(status) == kSkipped) {
        return std::nullopt;
    }
    return WEXITSTATUS(status) == 0 ? std::optional<std::string>(result) : "<child failed>";
}

bool BecomeNobody(const std::string& folder) {
    constexpr uid_t kNobody = 65534;
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 &&
           access(folder.c_str(), X_OK) == 0;
}

std::optional<std::string> RunWithPermissionsEnforced(const std::string& folder,
                                                      const std::function<std::string()>& work) {
    if (geteuid() != 0) {
        return work();
    }
    return RunInChild([&folder] { return BecomeNobody(folder); }, work);
}

}  // namespace corvella::testing
