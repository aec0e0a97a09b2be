#include "ScoreFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace corvella {

namespace {

// How often a copy waiting for the lock tries again.
constexpr std::chrono::milliseconds kPoll{20};

// One wait for the lock, told to the sign: Began at the first pause, Continues at each later
// one, and Ended when the wait is over.
class WaitNotice {
  public:
    explicit WaitNotice(const LockWaitSign& sign) : sign_(sign) {}
    ~WaitNotice() {
        if (began_ && sign_) {
            sign_(LockWait::Ended);
        }
    }
    WaitNotice(const WaitNotice&) = delete;
    WaitNotice& operator=(const WaitNotice&) = delete;

    // Pauses before the next try; false, without pausing, once `deadline` has passed.
    bool Pause(std::chrono::steady_clock::time_point deadline) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        if (sign_) {
            sign_(began_ ? LockWait::Continues : LockWait::Began);
        }
        began_ = true;
        std::this_thread::sleep_for(kPoll);
        return true;
    }

  private:
    const LockWaitSign& sign_;
    bool began_ = false;
};

FailureReason NotRegular() {
    return {FailureReason::Kind::NotRegularFile, 0, {}};
}

FailureReason CannotLock(int error) {
    return {FailureReason::Kind::CannotLock, error, {}};
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

ScoreFileLock::~ScoreFileLock() {
    Release();
}

std::optional<FailureReason> ScoreFileLock::TakeExclusive(const std::string& target,
                                                          std::chrono::milliseconds patience,
                                                          const LockWaitSign& sign) {
    target_ = target;
    WaitNotice notice(sign);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const Attempt attempt = TryExclusive();
        if (attempt == Attempt::Held) {
            return std::nullopt;
        }
        if (attempt == Attempt::Failed) {
            return failure_;
        }
        if (!notice.Pause(deadline)) {
            Release();
            return FailureReason{FailureReason::Kind::Busy, 0, {}};
        }
    }
}

bool ScoreFileLock::TakeShared(const std::string& target, std::chrono::milliseconds patience,
                               const LockWaitSign& sign) {
    target_ = target;
    WaitNotice notice(sign);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        Release();
        struct stat info {};
        if (::stat(target_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            return false;
        }
        // Non-blocking, in case something else took the file's place since the check.
        file_ = FileDescriptor(::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (!file_.valid()) {
            return false;
        }
        readable_ = true;
        Attempt attempt = LockFile(LOCK_SH);
        while (attempt == Attempt::Busy && notice.Pause(deadline)) {
            attempt = LockFile(LOCK_SH);
        }
        // Without the lock (busy too long, or no locking here) the file is read all the same.
        if (attempt != Attempt::Replaced || !notice.Pause(deadline)) {
            return ::fstat(file_.get(), &status_) == 0 && S_ISREG(status_.st_mode);
        }
    }
}

ScoreFileLock::Attempt ScoreFileLock::TryExclusive() {
    Release();
    struct stat info {};
    if (::stat(target_.c_str(), &info) != 0) {
        if (errno != ENOENT) {
            return Fail(SystemFailure(errno));
        }
        if (const std::optional<Attempt> folder = LockFolder(false)) {
            return *folder;
        }
        return CreateAndLock();
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail(NotRegular());
    }
    if (OpenFile()) {
        return LockFile(LOCK_EX);
    }
    if (errno == ENOENT) {
        return Attempt::Replaced;
    }
    const int openError = errno;
    if (const std::optional<Attempt> folder = LockFolder(true)) {
        return *folder;
    }
    return Fail(CannotLock(openError));
}

// Opens the file to lock it: for reading, or for writing where the player may not read it.
bool ScoreFileLock::OpenFile() {
    file_ = FileDescriptor(::open(target_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    readable_ = file_.valid();
    if (readable_ || errno != EACCES) {
        readError_ = readable_ ? 0 : errno;
        return readable_;
    }
    readError_ = errno;
    file_ = FileDescriptor(::open(target_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    return file_.valid();
}

ScoreFileLock::Attempt ScoreFileLock::Flock(int fd, int operation) {
    if (::flock(fd, operation | LOCK_NB) == 0) {
        return Attempt::Held;
    }
    if (errno == EWOULDBLOCK || errno == EINTR) {
        return Attempt::Busy;
    }
    return Fail(CannotLock(errno));
}

ScoreFileLock::Attempt ScoreFileLock::LockFile(int operation) {
    const Attempt attempt = Flock(file_.get(), operation);
    if (attempt != Attempt::Held) {
        return attempt;
    }
    if (!StillAtTarget()) {
        return Attempt::Replaced;
    }
    if (!S_ISREG(status_.st_mode)) {
        return Fail(NotRegular());
    }
    exists_ = true;
    return Attempt::Held;
}

// Locks the folder in place of a file that is missing (`fileThere` false) or that cannot be
// opened. Nothing when the folder cannot be opened either.
std::optional<ScoreFileLock::Attempt> ScoreFileLock::LockFolder(bool fileThere) {
    folder_ = FileDescriptor(::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_.valid()) {
        return std::nullopt;
    }
    if (const Attempt attempt = Flock(folder_.get(), LOCK_EX); attempt != Attempt::Held) {
        return attempt;
    }
    // The file may have come or gone while the folder's lock was awaited.
    const bool there = ::stat(target_.c_str(), &status_) == 0;
    if (there != fileThere || (!there && errno != ENOENT)) {
        return Attempt::Replaced;
    }
    if (there && !S_ISREG(status_.st_mode)) {
        return Fail(NotRegular());
    }
    exists_ = there;
    return Attempt::Held;
}

// Creates the missing file empty and locks it: the lock where the folder cannot be opened.
ScoreFileLock::Attempt ScoreFileLock::CreateAndLock() {
    file_ = FileDescriptor(
        ::open(target_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file_.valid()) {
        return errno == EEXIST ? Attempt::Replaced : Fail(SystemFailure(errno));
    }
    readable_ = true;
    const Attempt attempt = Flock(file_.get(), LOCK_EX);
    if (attempt == Attempt::Failed) {
        ::unlink(target_.c_str());
    }
    if (attempt != Attempt::Held) {
        return attempt;  // busy: another copy locked it first and now works on it as its own
    }
    created_ = StillAtTarget();
    return created_ ? Attempt::Held : Attempt::Replaced;
}

bool ScoreFileLock::StillAtTarget() {
    struct stat atPath {};
    return ::fstat(file_.get(), &status_) == 0 && ::stat(target_.c_str(), &atPath) == 0 &&
           SameFile(atPath, status_);
}

ScoreFileLock::Attempt ScoreFileLock::Fail(FailureReason reason) {
    failure_ = std::move(reason);
    return Attempt::Failed;
}

void ScoreFileLock::Release() {
    struct stat atPath {};
    // The empty file this lock made, still empty: nothing was saved into it, so it goes again.
    if (created_ && ::stat(target_.c_str(), &atPath) == 0 && SameFile(atPath, status_) &&
        atPath.st_size == 0) {
        ::unlink(target_.c_str());
    }
    file_ = FileDescriptor();
    folder_ = FileDescriptor();
    readable_ = false;
    readError_ = 0;
    exists_ = false;
    created_ = false;
}

}  // namespace corvella
