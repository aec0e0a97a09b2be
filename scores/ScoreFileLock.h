#pragma once

#include <sys/stat.h>

#include <chrono>
#include <optional>

#include "FailureReason.h"
#include "FileDescriptor.h"
#include "LockWait.h"
#include "ScoreFilePlace.h"

namespace corvella {

// The lock every copy of the game takes on the score file at `place` (see FindScoreFile):
// exclusive for a change, shared for a load. It is a flock on the file itself, opened from the
// folder without following links, for reading and writing, or only one of them where the player
// may not do the other, so it works in folders the players may not read; a file the player may
// neither read nor write cannot be locked. Once had, the name is checked to still hold that very
// file (compared by device and inode), since a save that renames a new file into place leaves
// waiting copies holding the old one. A file with more than one name (a hard link) is refused, as
// it may be any file of the player's. A change that finds no file creates it empty (which holds
// no table, like a missing file) and locks that, removing it again on release if it is still
// empty, so every copy locks the one file, whoever may list the folder. The system drops the lock
// when its holder ends, however it ends.
class ScoreFileLock {
  public:
    explicit ScoreFileLock(const ScoreFilePlace& place) : place_(place) {}
    ~ScoreFileLock();
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    // The exclusive lock, waiting up to `patience` for another copy and telling `sign` while it
    // waits. Nothing once it is held; otherwise the reason: something else kept it, something that
    // is not a regular file or that has other names is in the file's place, or no lock can be had.
    // A link that took the file's place meanwhile is refused by the rule on links (see
    // MayFollowLink); where the rule allows it, LinkAppeared() tells so: the place must be found
    // again.
    std::optional<FailureReason> TakeExclusive(std::chrono::milliseconds patience,
                                               const LockWaitSign& sign);
    // The shared lock for a load: waits up to `patience`, then goes on without it. True when
    // there is a regular file with one name to read from ReadFd().
    bool TakeShared(std::chrono::milliseconds patience, const LockWaitSign& sign);

    // Whether a file was there once the lock was had (not counting an empty one this lock made),
    // and its status then.
    bool Exists() const { return file_.valid() && !created_; }
    const struct stat& Status() const { return status_; }
    // The file open for reading, or -1 with ReadError() holding why it could not be opened so.
    int ReadFd() const { return file_.valid() && readError_ == 0 ? file_.get() : -1; }
    int ReadError() const { return readError_; }
    // The file open for writing, or -1 with WriteError() holding why it could not be opened so.
    int WriteFd() const { return file_.valid() && writeError_ == 0 ? file_.get() : -1; }
    int WriteError() const { return writeError_; }
    bool LinkAppeared() const { return linkAppeared_; }

  private:
    enum class Attempt { Held, Busy, Replaced, Failed };

    Attempt TryExclusive();
    std::optional<Attempt> OpenFile(bool readOnly);
    Attempt Flock(int fd, int operation);
    Attempt LockFile(int operation);
    Attempt CreateAndLock();
    bool StillThere();
    Attempt Checked(const struct stat& info);
    Attempt LinkInPlace(const struct stat& link);
    Attempt Fail(FailureReason reason);
    void Release();

    const ScoreFilePlace& place_;
    FileDescriptor file_;  // the file, locked itself or (when a load waited in vain) not
    int readError_ = 0;
    int writeError_ = 0;
    bool created_ = false;
    bool linkAppeared_ = false;
    struct stat status_ {};
    FailureReason failure_;
};

}  // namespace corvella
