#include "ScoreFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "FileDescriptor.h"
#include "ScoreFileRead.h"

namespace corvella {

namespace {

// Whether the system refused for want of a right, which another way of writing may not need.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM;
}

bool MayWrite(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// Writes all of `bytes` at the descriptor's position, going on after short writes. The errno of
// a failed write.
std::optional<int> WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        done += static_cast<std::size_t>(written);
    }
    return std::nullopt;
}

// Why a new file could not replace the old one, and whether the folder refused it, which writing
// the old file in place may get around.
struct ReplaceFailure {
    FailureReason reason;
    bool refused = false;
};

// Removes what an earlier save cut short left at `temporary`: one fixed name, so at most one
// such file is ever left behind. When something there cannot be removed, it is named; when the
// removal failed with nothing there (a read-only file system refuses even that), the reason is the
// folder's, and no leftover is blamed.
std::optional<ReplaceFailure> ClearTemporary(const std::string& temporary) {
    if (::unlink(temporary.c_str()) == 0 || errno == ENOENT) {
        return std::nullopt;
    }
    const int error = errno;
    struct stat info {};
    if (::lstat(temporary.c_str(), &info) != 0 && errno == ENOENT) {
        return ReplaceFailure{SystemFailure(error), IsRefusal(error)};
    }
    return ReplaceFailure{{FailureReason::Kind::LeftoverInTheWay, error, temporary},
                          IsRefusal(error)};
}

// Writes, flushes and closes the new file, first giving it the mode and owner of `old` when
// there was an old file. The errno of a failed step.
std::optional<int> FillNewFile(FileDescriptor fd, const std::string& bytes,
                               const struct stat* old) {
    if (old != nullptr) {
        // Owner first: a change of owner may clear mode bits. Only root may give a file away.
        if (::fchown(fd.get(), old->st_uid, old->st_gid) != 0) {
            // Not ours to give: the file keeps its new owner, and the mode below still lets
            // every player who could write the old file write this one.
        }
        if (::fchmod(fd.get(), old->st_mode & 07777) != 0) {
            return errno;
        }
    }
    if (const std::optional<int> error = WriteAll(fd.get(), bytes)) {
        return error;
    }
    if (::fsync(fd.get()) != 0 || !fd.Close()) {
        return errno;
    }
    return std::nullopt;
}

// Makes a rename in `folder` durable; best effort, the rename itself has happened.
void SyncFolder(const std::string& folder) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

// Writes `bytes` to a new file beside `target` and renames it over `target`. On failure the new
// file is removed, so `target` is untouched.
std::optional<ReplaceFailure> ReplaceFile(const std::string& target, const std::string& bytes,
                                          const struct stat* old) {
    const std::string temporary = target + ".new";
    if (std::optional<ReplaceFailure> inTheWay = ClearTemporary(temporary)) {
        return inTheWay;
    }
    FileDescriptor fd(::open(temporary.c_str(),
                             O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                             0666));  // the player's umask decides, as for any new file
    if (!fd.valid()) {
        const int error = errno;
        return ReplaceFailure{SystemFailure(error), IsRefusal(error)};
    }
    if (const std::optional<int> error = FillNewFile(std::move(fd), bytes, old)) {
        ::unlink(temporary.c_str());
        return ReplaceFailure{SystemFailure(*error), false};
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return ReplaceFailure{SystemFailure(error), IsRefusal(error)};
    }
    SyncFolder(FolderOf(target));
    return std::nullopt;
}

// Puts the first `oldStart.size()` bytes back and the length back to `oldSize`, after an in-place
// write failed part way. Best effort: it only writes over bytes the file already had room for.
void RestoreInPlace(int fd, const std::string& oldStart, off_t oldSize) {
    if (::lseek(fd, 0, SEEK_SET) == 0 && !WriteAll(fd, oldStart)) {
        if (::ftruncate(fd, oldSize) == 0) {
            ::fsync(fd);
        }
    }
}

// Writes `bytes` from the start over the old ones, flushes them, and only then cuts the file to
// their length: until the write lands the old table is there, and from then on the first 18
// lines, all that a reader takes, are the new ones. The errno of a failed step.
std::optional<int> OverwriteFromStart(int fd, const std::string& bytes, off_t oldSize) {
    if (::lseek(fd, 0, SEEK_SET) != 0) {
        return errno;
    }
    if (const std::optional<int> error = WriteAll(fd, bytes)) {
        return error;
    }
    if (::fsync(fd) != 0) {
        return errno;
    }
    const auto newSize = static_cast<off_t>(bytes.size());
    if (oldSize > newSize && (::ftruncate(fd, newSize) != 0 || ::fsync(fd) != 0)) {
        return errno;
    }
    return std::nullopt;
}

// Whether the file at `path` holds exactly `bytes`.
bool HoldsExactly(const std::string& path, const std::string& bytes) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    return fd.valid() && ReadFileStart(fd.get(), bytes.size() + 1) == bytes;
}

// Rewrites the regular file `target` in place with `bytes`; a failed step puts the old bytes
// back. The errno of a failure.
std::optional<int> RewriteInPlace(const std::string& target, const std::string& bytes) {
    FileDescriptor fd(::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        return EINVAL;
    }
    const std::optional<std::string> oldStart =
        ReadFileStart(fd.get(), std::min(static_cast<std::size_t>(info.st_size), bytes.size()));
    if (!oldStart) {
        return errno;
    }
    if (const std::optional<int> error = OverwriteFromStart(fd.get(), bytes, info.st_size)) {
        RestoreInPlace(fd.get(), *oldStart, info.st_size);
        return error;
    }
    if (!fd.Close()) {
        const int error = errno;
        // Every byte was written and flushed before the close failed: whether the save happened
        // is a matter of what the file holds now.
        return HoldsExactly(target, bytes) ? std::nullopt : std::optional<int>(error);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FailureReason> WriteScoreFile(const std::string& target, const std::string& bytes,
                                            const struct stat* old, bool evenReadOnly) {
    if (old != nullptr && !evenReadOnly && !MayWrite(target)) {
        return SystemFailure(errno);
    }
    const std::optional<ReplaceFailure> replaced = ReplaceFile(target, bytes, old);
    if (!replaced) {
        return std::nullopt;
    }
    if (old == nullptr || !replaced->refused || !MayWrite(target)) {
        return replaced->reason;
    }
    if (const std::optional<int> error = RewriteInPlace(target, bytes)) {
        return SystemFailure(*error);
    }
    return std::nullopt;
}

}  // namespace corvella
