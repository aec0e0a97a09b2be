#include "ScoreFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <variant>

#include "FileDescriptor.h"
#include "ScoreFileRead.h"

namespace corvella {

namespace {

// How many names of the player's own are tried for a new file before giving up.
constexpr int kOwnNameTries = 16;

// Whether the system refused for want of a right, which another way of writing may not need.
bool IsRefusal(int error) {
    return error == EACCES || error == EPERM;
}

// Why a new file could not replace the old one, and whether the folder refused it, which writing
// the old file in place may get around.
struct ReplaceFailure {
    FailureReason reason;
    bool refused = false;
};

ReplaceFailure SystemReplaceFailure(int error) {
    return {SystemFailure(error), IsRefusal(error)};
}

// The new file, open for writing, and its name in the folder.
struct NewFile {
    FileDescriptor fd;
    std::string name;
};

FileDescriptor CreateExclusive(int folder, const std::string& name) {
    return FileDescriptor(::openat(folder, name.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                   0666));  // the player's umask decides, as for any new file
}

// A new file under a name no one can foresee, "<name>.new-" and eight letters or digits: beside
// another user's "<name>.new", which is neither removed nor written through.
std::variant<NewFile, ReplaceFailure> CreateUnderOwnName(int folder, const std::string& name) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    for (int tries = 0; tries < kOwnNameTries; ++tries) {
        std::string own = name + ".new-";
        for (int i = 0; i < 8; ++i) {
            own += kLetters[pick(random)];
        }
        FileDescriptor fd = CreateExclusive(folder, own);
        if (fd.valid()) {
            return NewFile{std::move(fd), own};
        }
        if (errno != EEXIST) {
            return SystemReplaceFailure(errno);
        }
    }
    return SystemReplaceFailure(EEXIST);
}

// The new file for a save, as "<name>.new" after removing what an earlier save of the player's
// cut short left there: one fixed name, so at most one such file is ever left behind. What the
// player cannot remove is named; what another user put there is left alone, and the new file gets
// a name of the player's own.
std::variant<NewFile, ReplaceFailure> CreateNewFile(const ScoreFilePlace& place) {
    const int folder = place.folder.get();
    const std::string fixed = place.name + ".new";
    struct stat info {};
    if (::fstatat(folder, fixed.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (info.st_uid != ::geteuid()) {
            return CreateUnderOwnName(folder, place.name);
        }
        if (::unlinkat(folder, fixed.c_str(), 0) != 0 && errno != ENOENT) {
            const int error = errno;
            return ReplaceFailure{
                {FailureReason::Kind::LeftoverInTheWay, error, place.shown + ".new"},
                IsRefusal(error)};
        }
    } else if (errno != ENOENT) {
        return SystemReplaceFailure(errno);
    }
    FileDescriptor fd = CreateExclusive(folder, fixed);
    if (!fd.valid()) {
        return SystemReplaceFailure(errno);
    }
    return NewFile{std::move(fd), fixed};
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

// Writes `bytes` to a new file in the folder and renames it over the file, both through the
// folder's descriptor. On failure the new file is removed, so the file is untouched.
std::optional<ReplaceFailure> ReplaceFile(const ScoreFilePlace& place, const std::string& bytes,
                                          const struct stat* old) {
    std::variant<NewFile, ReplaceFailure> created = CreateNewFile(place);
    if (auto* failure = std::get_if<ReplaceFailure>(&created)) {
        return *failure;
    }
    NewFile& made = std::get<NewFile>(created);
    const int folder = place.folder.get();
    if (const std::optional<int> error = FillNewFile(std::move(made.fd), bytes, old)) {
        ::unlinkat(folder, made.name.c_str(), 0);
        return ReplaceFailure{SystemFailure(*error), false};
    }
    if (::renameat(folder, made.name.c_str(), folder, place.name.c_str()) != 0) {
        const int error = errno;
        ::unlinkat(folder, made.name.c_str(), 0);
        return SystemReplaceFailure(error);
    }
    if (place.folderReadable) {
        ::fsync(folder);  // best effort: the rename itself has happened
    }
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

// Rewrites the regular file open at `fd` (for reading and writing) in place with `bytes`; a
// failed step puts the old bytes back. The errno of a failure.
std::optional<int> RewriteInPlace(int fd, const std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    const std::optional<std::string> oldStart =
        ReadFileStart(fd, std::min(static_cast<std::size_t>(info.st_size), bytes.size()));
    if (!oldStart) {
        return errno;
    }
    if (const std::optional<int> error = OverwriteFromStart(fd, bytes, info.st_size)) {
        RestoreInPlace(fd, *oldStart, info.st_size);
        return error;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

std::optional<FailureReason> WriteScoreFile(const ScoreFilePlace& place, const ScoreFileLock& lock,
                                            const std::string& bytes, bool evenReadOnly) {
    const struct stat* old = lock.Exists() ? &lock.Status() : nullptr;
    const bool mayWrite = lock.WriteFd() >= 0;
    if (old != nullptr && !evenReadOnly && !mayWrite) {
        return SystemFailure(lock.WriteError());
    }
    const std::optional<ReplaceFailure> replaced = ReplaceFile(place, bytes, old);
    if (!replaced) {
        return std::nullopt;
    }
    if (old == nullptr || !replaced->refused || !mayWrite || lock.ReadFd() < 0) {
        return replaced->reason;
    }
    if (const std::optional<int> error = RewriteInPlace(lock.WriteFd(), bytes)) {
        return SystemFailure(*error);
    }
    return std::nullopt;
}

}  // namespace corvella
