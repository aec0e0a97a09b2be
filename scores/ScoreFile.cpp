#include "ScoreFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

#include "ScoreFileFormat.h"

namespace corvella {

namespace {

// How long a change waits for another copy of the game to finish with the file, and how long a
// load waits before it reads anyway. Both are far beyond the milliseconds a save takes.
constexpr std::chrono::seconds kChangeLockWait{5};
constexpr std::chrono::seconds kLoadLockWait{1};
// How many symbolic links in a row are followed before giving up, as the system itself does.
constexpr int kMaxLinks = 40;

// An open file descriptor, closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and tells whether the system reported an error (a deferred write error among
    // them); errno holds it.
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

// A failure of a system call: the errno it left.
struct Failure {
    int error = 0;
};

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// `path` with the symbolic links at its end followed to the name they finally point at, which may
// not exist yet. Nothing (and errno) when they loop or cannot be read.
std::optional<std::string> FinalTarget(std::string path) {
    for (int links = 0; links <= kMaxLinks; ++links) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;  // a missing name, or one the later calls report on
        }
        std::string target(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 256) + 1,
                           '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// A lock on a folder shared by every copy of the game: flock on the folder itself, which needs
// only read access to it, so it works where the players may not create files. The system drops
// it when the holder ends, however it ends. Where the folder cannot be opened, there is no lock
// and the work goes on without one.
class FolderLock {
  public:
    // Waits up to `patience` for the lock (`operation` is LOCK_EX or LOCK_SH). False when another
    // holder kept it all that time.
    bool Take(const std::string& folder, int operation, std::chrono::milliseconds patience) {
        folder_ = Descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.valid()) {
            return true;
        }
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (::flock(folder_.get(), operation | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                return true;  // a file system without flock: go on unlocked
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // Makes a rename in the folder durable; best effort, the rename itself has happened.
    void SyncFolder() const {
        if (folder_.valid()) {
            ::fsync(folder_.get());
        }
    }

  private:
    Descriptor folder_;
};

// Writes all of `bytes` at the descriptor's position, going on after short writes.
std::optional<Failure> WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return Failure{written < 0 ? errno : EIO};
        }
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

// Up to `size` bytes from the start of the file.
std::optional<std::string> ReadStart(int fd, std::size_t size) {
    std::string bytes(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size - done, static_cast<off_t>(done));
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

// The table in the regular file at `path`, which must not be a link: the default table when
// there is none or it holds none, and nothing (with errno) when it cannot be opened. Nothing but
// a regular file is ever opened, so a FIFO or a device in the file's place cannot block or be
// disturbed.
std::optional<ScoreTable> ReadTableAt(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return ScoreTable::Default();
    }
    // Non-blocking, in case something else took the file's place since the check.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        return std::nullopt;
    }
    QFile file;
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        return ScoreTable::Default();
    }
    return ReadScoreTable(file);
}

// The name a new file is written under before it replaces `target`. One fixed name, so a save
// cut short can leave at most one such file behind, which the next save replaces.
std::string TemporaryName(const std::string& target) {
    return target + ".new";
}

// Why a replacement failed, and whether it failed before the folder let a file be created.
struct ReplaceFailure {
    Failure failure;
    bool couldNotCreate = false;
};

// Writes `bytes` to a new file beside `target` and renames it over `target`, giving it the mode
// and owner of `old` when there was an old file. On failure the new file is removed, so `target`
// is untouched.
std::optional<ReplaceFailure> ReplaceFile(const std::string& target, const std::string& bytes,
                                          const struct stat* old, const FolderLock& lock) {
    const std::string temporary = TemporaryName(target);
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return ReplaceFailure{{errno}, true};
    }
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         0666));  // the player's umask decides, as for any new file
    if (!fd.valid()) {
        return ReplaceFailure{{errno}, true};
    }
    const auto fail = [&temporary](int error) {
        ::unlink(temporary.c_str());
        return ReplaceFailure{{error}, false};
    };
    if (old != nullptr) {
        // Owner first: a change of owner may clear mode bits. Only root may give a file away;
        // for anyone else the file keeps its new owner and the mode below still lets every
        // player who could write the old file write this one.
        (void)::fchown(fd.get(), old->st_uid, old->st_gid);
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0) {
            return fail(errno);
        }
    }
    if (const std::optional<Failure> failure = WriteAll(fd.get(), bytes)) {
        return fail(failure->error);
    }
    if (::fsync(fd.get()) != 0 || !fd.Close()) {
        return fail(errno);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return fail(errno);
    }
    lock.SyncFolder();
    return std::nullopt;
}

// Puts the first `oldStart.size()` bytes back and the length back to `oldSize`, after an in-place
// write failed part way. Best effort: it only writes over bytes the file already had room for.
void RestoreInPlace(int fd, const std::string& oldStart, off_t oldSize) {
    if (::lseek(fd, 0, SEEK_SET) == 0 && !WriteAll(fd, oldStart)) {
        (void)::ftruncate(fd, oldSize);
        (void)::fsync(fd);
    }
}

// Rewrites the regular file `target` in place with `bytes`. The new bytes go over the old ones
// from the start without emptying the file first, and only then is the file cut to its new
// length: until the write lands the old table is there, and from then on the first 18 lines,
// all that a reader takes, are the new ones. A failed step puts the old bytes back.
std::optional<Failure> RewriteInPlace(const std::string& target, const std::string& bytes) {
    Descriptor fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
        return Failure{errno};
    }
    if (!S_ISREG(info.st_mode)) {
        return Failure{EINVAL};
    }
    const auto oldSize = info.st_size;
    const std::optional<std::string> oldStart =
        ReadStart(fd.get(), std::min(static_cast<std::size_t>(oldSize), bytes.size()));
    if (!oldStart) {
        return Failure{errno};
    }
    const auto fail = [&](int error) {
        RestoreInPlace(fd.get(), *oldStart, oldSize);
        return Failure{error};
    };
    if (::lseek(fd.get(), 0, SEEK_SET) != 0) {
        return Failure{errno};
    }
    if (const std::optional<Failure> failure = WriteAll(fd.get(), bytes)) {
        return fail(failure->error);
    }
    if (::fsync(fd.get()) != 0) {
        return fail(errno);
    }
    if (oldSize > static_cast<off_t>(bytes.size()) &&
        (::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 || ::fsync(fd.get()) != 0)) {
        return fail(errno);
    }
    if (!fd.Close()) {
        return Failure{errno};
    }
    return std::nullopt;
}

// How a change treats an existing file.
struct WriteRules {
    bool onlyIfExists = false;  // a missing file stays missing (Clear)
    bool evenReadOnly = false;  // a read-only file is replaced when the folder allows (Clear)
    bool keepsNothing = false;  // the change does not build on the file's table (Clear)
};

bool MayWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The work of UpdateScores and ResetScores: nothing on success, otherwise the reason.
std::optional<std::string> ChangeFile(const std::string& path, const ScoreFile::Change& change,
                                      WriteRules rules) {
    const std::optional<std::string> target = FinalTarget(path);
    if (!target) {
        return Reason(errno);
    }
    FolderLock lock;
    if (!lock.Take(FolderOf(*target), LOCK_EX, kChangeLockWait)) {
        return "another copy of Corvella kept the score file busy";
    }
    struct stat info {};
    const bool exists = ::stat(target->c_str(), &info) == 0;
    if (!exists && errno != ENOENT) {
        return Reason(errno);
    }
    if (exists && !S_ISREG(info.st_mode)) {
        return "it is not a regular file";
    }
    if (!exists && rules.onlyIfExists) {
        return std::nullopt;
    }
    // A table that cannot be read is not written over unread: its entries would be lost.
    const std::optional<ScoreTable> current =
        exists && !rules.keepsNothing ? ReadTableAt(*target) : ScoreTable::Default();
    if (!current) {
        return Reason(errno);
    }
    const std::optional<ScoreTable> table = change(*current);
    if (!table) {
        return std::nullopt;
    }
    const std::string bytes = ScoreFileBytes(*table);
    if (exists && !rules.evenReadOnly && !MayWrite(*target)) {
        return Reason(errno);
    }
    const std::optional<ReplaceFailure> replaced =
        ReplaceFile(*target, bytes, exists ? &info : nullptr, lock);
    if (!replaced) {
        return std::nullopt;
    }
    // A folder the players may not create files in, holding a file they may write: the shared
    // install. Write the file itself.
    const int error = replaced->failure.error;
    if (replaced->couldNotCreate && (error == EACCES || error == EPERM) && exists &&
        MayWrite(*target)) {
        if (const std::optional<Failure> failure = RewriteInPlace(*target, bytes)) {
            return Reason(failure->error);
        }
        return std::nullopt;
    }
    return Reason(error);
}

std::string Message(const std::string& what, const std::string& path, const std::string& reason) {
    return what + " \"" + path + "\": " + reason;
}

}  // namespace

ScoreFile::ScoreFile(std::string path) : path_(std::move(path)) {}

ScoreTable ScoreFile::LoadScores() const {
    const std::optional<std::string> target = FinalTarget(path_);
    if (!target) {
        return ScoreTable::Default();
    }
    // Shared, so a load never sees a file in the middle of an in-place rewrite. A copy that keeps
    // the lock too long is not waited for: its save is either whole or not begun.
    FolderLock lock;
    (void)lock.Take(FolderOf(*target), LOCK_SH, kLoadLockWait);
    return ReadTableAt(*target).value_or(ScoreTable::Default());
}

std::optional<std::string> ScoreFile::UpdateScores(const Change& change) const {
    if (std::optional<std::string> reason = ChangeFile(path_, change, {})) {
        return Message("Could not save the high scores to", path_, *reason);
    }
    return std::nullopt;
}

std::optional<std::string> ScoreFile::SaveScores(const ScoreTable& table) const {
    const auto toTable = [&table](const ScoreTable&) { return table; };
    if (std::optional<std::string> reason = ChangeFile(path_, toTable, {.keepsNothing = true})) {
        return Message("Could not save the high scores to", path_, *reason);
    }
    return std::nullopt;
}

std::optional<std::string> ScoreFile::ResetScores() const {
    // Clear empties the table by writing the default one over the file, in one rename: the same
    // end as deleting the file and writing the table anew, without a moment when there is no file
    // or one with other permissions.
    const auto toDefault = [](const ScoreTable&) { return ScoreTable::Default(); };
    if (std::optional<std::string> reason = ChangeFile(
            path_, toDefault, {.onlyIfExists = true, .evenReadOnly = true, .keepsNothing = true})) {
        return Message("Could not clear the high scores in", path_, *reason);
    }
    return std::nullopt;
}

}  // namespace corvella
