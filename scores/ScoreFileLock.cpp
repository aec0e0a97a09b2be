#include "ScoreFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "ScoreFileLinks.h"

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

FailureReason CannotLock(int error) {
    return {FailureReason::Kind::CannotLock, error, {}};
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether a failed open found the name gone or turned into a link: something took the file's
// place since it was looked at.
bool NameChanged(int error) {
    return error == ENOENT || error == ELOOP;
}

}  // namespace

ScoreFileLock::~ScoreFileLock() {
    Release();
}

std::optional<FailureReason> ScoreFileLock::TakeExclusive(std::chrono::milliseconds patience,
                                                          const LockWaitSign& sign) {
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

bool ScoreFileLock::TakeShared(std::chrono::milliseconds patience, const LockWaitSign& sign) {
    WaitNotice notice(sign);
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        Release();
        const std::optional<Attempt> opened = OpenFile(true);
        if (opened == Attempt::Replaced && notice.Pause(deadline)) {
            continue;
        }
        if (opened != Attempt::Held) {
            return false;
        }
        Attempt attempt = LockFile(LOCK_SH);
        while (attempt == Attempt::Busy && notice.Pause(deadline)) {
            attempt = LockFile(LOCK_SH);
        }
        if (attempt == Attempt::Failed && failure_.kind != FailureReason::Kind::CannotLock) {
            return false;  // not a file to read after all
        }
        // Without the lock (busy too long, or no locking here) the file is read all the same.
        if (attempt != Attempt::Replaced || !notice.Pause(deadline)) {
            return ::fstat(file_.get(), &status_) == 0 && Checked(status_) == Attempt::Held;
        }
    }
}

ScoreFileLock::Attempt ScoreFileLock::TryExclusive() {
    Release();
    const std::optional<Attempt> opened = OpenFile(false);
    if (!opened) {
        return errno == ENOENT ? CreateAndLock() : Fail(CannotLock(errno));
    }
    return *opened == Attempt::Held ? LockFile(LOCK_EX) : *opened;
}

// Opens the file to lock it, without following a link: for reading (and writing, unless
// `readOnly`), or for as much of that as the player may. Held once it is open; nothing (with
// errno) when there is no file (ENOENT) or it cannot be opened at all; otherwise the attempt's
// end: a name that changed meanwhile, or something that may not be opened.
std::optional<ScoreFileLock::Attempt> ScoreFileLock::OpenFile(bool readOnly) {
    // Looked at first as a path, so that nothing but a regular file is ever opened for real: a
    // device or a FIFO opened may do something of its own.
    const FileDescriptor look(
        ::openat(place_.folder.get(), place_.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    if (!look.valid() || ::fstat(look.get(), &info) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return Fail(SystemFailure(errno));
    }
    if (const Attempt checked = Checked(info); checked != Attempt::Held) {
        return checked;
    }
    // 0 once the file is open, otherwise why it could not be opened so.
    const auto open = [this](int access) {
        file_ = FileDescriptor(::openat(place_.folder.get(), place_.name.c_str(),
                                        access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        return file_.valid() ? 0 : errno;
    };
    writeError_ = readOnly ? EBADF : open(O_RDWR);
    readError_ = writeError_ == 0 ? 0 : open(O_RDONLY);
    if (readError_ != 0 && !readOnly && !NameChanged(readError_) && open(O_WRONLY) == 0) {
        writeError_ = 0;
    }
    if (!file_.valid()) {
        return NameChanged(errno) ? std::optional(Attempt::Replaced) : std::nullopt;
    }
    struct stat opened {};
    if (::fstat(file_.get(), &opened) != 0 || !SameFile(opened, info)) {
        return Attempt::Replaced;
    }
    return Attempt::Held;
}

// Whether the file with the status `info` may be locked, read and written: a regular file with
// one name. A link there now means the place must be found again.
ScoreFileLock::Attempt ScoreFileLock::Checked(const struct stat& info) {
    if (S_ISLNK(info.st_mode)) {
        return LinkInPlace(info);
    }
    if (!S_ISREG(info.st_mode)) {
        return Fail({FailureReason::Kind::NotRegularFile, 0, {}});
    }
    if (info.st_nlink > 1) {
        return Fail({FailureReason::Kind::HardLinked, 0, {}});
    }
    return Attempt::Held;
}

// A link took the file's place since it was found: refused by the rule on links, or sent back to
// be found again.
ScoreFileLock::Attempt ScoreFileLock::LinkInPlace(const struct stat& link) {
    struct stat folder {};
    if (::fstat(place_.folder.get(), &folder) != 0) {
        return Fail(SystemFailure(errno));
    }
    if (!MayFollowLink(folder, link)) {
        return Fail({FailureReason::Kind::LinkNotFollowed, 0, place_.shown});
    }
    linkAppeared_ = true;
    return Fail(SystemFailure(ELOOP));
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
    if (!StillThere()) {
        return Attempt::Replaced;
    }
    return Checked(status_);
}

// Creates the missing file empty and locks it. Every copy that finds no file makes it or, when
// another one made it first, waits for that one's lock: so all of them lock one file, whoever may
// list the folder.
ScoreFileLock::Attempt ScoreFileLock::CreateAndLock() {
    file_ = FileDescriptor(::openat(place_.folder.get(), place_.name.c_str(),
                                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file_.valid()) {
        return errno == EEXIST ? Attempt::Replaced : Fail(SystemFailure(errno));
    }
    const Attempt attempt = Flock(file_.get(), LOCK_EX);
    if (attempt == Attempt::Failed) {
        ::unlinkat(place_.folder.get(), place_.name.c_str(), 0);
    }
    if (attempt != Attempt::Held) {
        return attempt;  // busy: another copy locked it first and now works on it as its own
    }
    created_ = StillThere();
    return created_ ? Attempt::Held : Attempt::Replaced;
}

// Whether the name still holds the file open at file_, compared by device and inode; its status
// is then in status_.
bool ScoreFileLock::StillThere() {
    struct stat atName {};
    return ::fstat(file_.get(), &status_) == 0 &&
           ::fstatat(place_.folder.get(), place_.name.c_str(), &atName, AT_SYMLINK_NOFOLLOW) ==
               0 &&
           SameFile(atName, status_);
}

ScoreFileLock::Attempt ScoreFileLock::Fail(FailureReason reason) {
    failure_ = std::move(reason);
    return Attempt::Failed;
}

void ScoreFileLock::Release() {
    struct stat atName {};
    // The empty file this lock made, still empty: nothing was saved into it, so it goes again.
    if (created_ &&
        ::fstatat(place_.folder.get(), place_.name.c_str(), &atName, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(atName, status_) && atName.st_size == 0) {
        ::unlinkat(place_.folder.get(), place_.name.c_str(), 0);
    }
    file_ = FileDescriptor();
    readError_ = 0;
    writeError_ = 0;
    created_ = false;
    linkAppeared_ = false;
}

}  // namespace corvella
