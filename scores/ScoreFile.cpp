#include "ScoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <utility>
#include <variant>

#include "FileDescriptor.h"
#include "ScoreFilePlace.h"
#include "ScoreFileFormat.h"
#include "ScoreFileLinks.h"
#include "ScoreFileLock.h"
#include "ScoreFileRead.h"
#include "ScoreFileWrite.h"

namespace corvella {

namespace {

// How long a change waits for another copy of the game to finish with the file, and how long a
// load waits before it reads anyway. Both are far beyond the milliseconds a save takes.
constexpr std::chrono::seconds kChangeLockWait{5};
constexpr std::chrono::seconds kLoadLockWait{1};
// How many times a change finds the file again when a link took its place while it was locked.
constexpr int kFinds = 8;

// A change is a save, which builds on the file's table, or Clear, which reads nothing, leaves a
// missing file missing and replaces a read-only file where the folder allows.
using Operation = ScoreFileFailure::Operation;

// The table a change starts from, under the lock: the default table for a missing file or a
// Clear, otherwise the file's own. Nothing (with errno) when the file cannot be read: writing
// over it unread would lose its entries.
std::optional<ScoreTable> CurrentTable(const ScoreFileLock& lock, Operation operation) {
    if (!lock.Exists() || operation == Operation::Clear) {
        return ScoreTable::Default();
    }
    if (lock.ReadFd() < 0) {
        errno = lock.ReadError();
        return std::nullopt;
    }
    return ReadTable(lock.ReadFd());
}

// Writes `name` into every place a game took.
void NamePlaces(ScoreTable& table, Places places, const std::string& name) {
    if (places.moves != 0) {
        table.Entry(places.moves).Name = name;
    }
    if (places.time != 0) {
        table.Entry(places.time + 3).Name = name;
    }
}

// Whether nothing at all is at the file's name.
bool IsMissing(const ScoreFilePlace& place) {
    struct stat info {};
    return ::fstatat(place.folder.get(), place.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 &&
           errno == ENOENT;
}

// The work of UpdateScores and ResetScores under the lock at `place`: read the table the file
// holds, write what the change makes of it. Nothing on success, otherwise the reason.
std::optional<FailureReason> ChangeLocked(const ScoreFilePlace& place, const ScoreFileLock& lock,
                                          const ScoreFile::Change& change, Operation operation) {
    if (operation == Operation::Clear && !lock.Exists()) {
        return std::nullopt;
    }
    const std::optional<ScoreTable> current = CurrentTable(lock, operation);
    if (!current) {
        return SystemFailure(errno);
    }
    const std::optional<ScoreTable> table = change(*current);
    if (!table) {
        return std::nullopt;
    }
    return WriteScoreFile(place, lock, ScoreFileBytes(*table), operation == Operation::Clear);
}

// Whether the work on the opened file may go on: told to `opened`, when there is one.
bool MayGoOn(const ScoreFile::Opened& opened) {
    return !opened || opened();
}

// The work of UpdateScores and ResetScores, in three steps: find the file by the rule on links
// and lock it, read the table it holds, write what the change makes of it. A link that takes the
// file's place while it is being locked sends it back to the first step; `opened` is told once
// the lock is held. Nothing on success, otherwise the reason.
std::optional<FailureReason> FindLockAndChange(const std::string& path,
                                               const ScoreFile::Change& change, Operation operation,
                                               const LockWaitSign& sign,
                                               const ScoreFile::Opened& opened) {
    for (int found = 0; found < kFinds; ++found) {
        std::variant<ScoreFilePlace, FailureReason> where = FindScoreFile(path);
        if (const auto* reason = std::get_if<FailureReason>(&where)) {
            return *reason;
        }
        const ScoreFilePlace& place = std::get<ScoreFilePlace>(where);
        if (operation == Operation::Clear && IsMissing(place)) {
            return std::nullopt;  // nothing to lock, nor to make for the lock's sake
        }
        ScoreFileLock lock(place);
        std::optional<FailureReason> reason = lock.TakeExclusive(kChangeLockWait, sign);
        if (!reason) {
            if (!MayGoOn(opened)) {
                return SystemFailure(errno);
            }
            return ChangeLocked(place, lock, change, operation);
        }
        if (!lock.LinkAppeared()) {
            return reason;
        }
    }
    return SystemFailure(ELOOP);
}

// FindLockAndChange, its failure told as the operation's on the file at `path`.
std::optional<ScoreFileFailure> ChangeFile(const std::string& path, const ScoreFile::Change& change,
                                           Operation operation, const LockWaitSign& sign,
                                           const ScoreFile::Opened& opened) {
    std::optional<FailureReason> reason = FindLockAndChange(path, change, operation, sign, opened);
    if (!reason) {
        return std::nullopt;
    }
    return ScoreFileFailure{operation, path, std::move(*reason)};
}

}  // namespace

ScoreFile::ScoreFile(std::string path, Opened opened)
    : path_(std::move(path)), opened_(std::move(opened)) {}

ScoreTable ScoreFile::LoadScores(const LockWaitSign& sign) const {
    // Shared, so a load never sees a file in the middle of an in-place rewrite. A copy that keeps
    // the lock too long is not waited for: its save is either whole or not begun.
    const std::variant<ScoreFilePlace, FailureReason> where = FindScoreFile(path_);
    const ScoreFilePlace* place = std::get_if<ScoreFilePlace>(&where);
    if (place == nullptr) {
        return ScoreTable::Default();
    }
    ScoreFileLock lock(*place);
    if (!lock.TakeShared(kLoadLockWait, sign) || !MayGoOn(opened_)) {
        return ScoreTable::Default();
    }
    return ReadTable(lock.ReadFd()).value_or(ScoreTable::Default());
}

std::optional<ScoreFileFailure> ScoreFile::UpdateScores(const Change& change,
                                                        const LockWaitSign& sign) const {
    return ChangeFile(path_, change, Operation::Save, sign, opened_);
}

std::variant<ScoreTable, ScoreFileFailure> ScoreFile::SaveResult(std::int64_t moves,
                                                                 std::int64_t seconds,
                                                                 const std::string& name,
                                                                 const LockWaitSign& sign) const {
    ScoreTable table;
    const auto withGame = [&](const ScoreTable& current) -> std::optional<ScoreTable> {
        table = current;
        const Places places = InsertResult(table, moves, seconds);
        if (!places.Any()) {
            return std::nullopt;
        }
        NamePlaces(table, places, name);
        return table;
    };
    if (std::optional<ScoreFileFailure> failure = UpdateScores(withGame, sign)) {
        return *std::move(failure);
    }
    return table;
}

std::optional<ScoreFileFailure> ScoreFile::ResetScores(const LockWaitSign& sign) const {
    // Clear empties the table by writing the default one over the file, in one rename: the same
    // end as deleting the file and writing the table anew, without a moment when there is no file
    // or one with other permissions.
    const auto toDefault = [](const ScoreTable&) { return ScoreTable::Default(); };
    return ChangeFile(path_, toDefault, Operation::Clear, sign, opened_);
}

}  // namespace corvella
