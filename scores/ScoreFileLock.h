#pragma once

#include <sys/stat.h>

#include <chrono>
#include <optional>
#include <string>

#include "FileDescriptor.h"
#include "ScoreFile.h"

namespace corvella {

// The lock every copy of the game takes on the score file at `target` (its links already
// followed): exclusive for a change, shared for a load. It is a flock on the file itself, opened
// for reading or, where the player may not read it, for writing, so it works in folders the
// players may not read; once had, the path is checked to still name that file, since a save that
// renames a new file into place leaves waiting copies holding the old one. A missing file is
// locked through its folder where the folder can be opened; otherwise a change creates the file
// empty (which holds no table, like a missing file) and locks that, removing it again on release
// if it is still empty. The system drops the lock when its holder ends, however it ends.
class ScoreFileLock {
  public:
    ScoreFileLock() = default;
    ~ScoreFileLock();
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    // The exclusive lock, waiting up to `patience` for another copy and telling `sign` while it
    // waits. Nothing once it is held; otherwise the reason: something else kept it, something that
    // is not a regular file is in the file's place, or no lock can be had.
    std::optional<FailureReason> TakeExclusive(const std::string& target,
                                               std::chrono::milliseconds patience,
                                               const LockWaitSign& sign);
    // The shared lock for a load: waits up to `patience`, then goes on without it. True when
    // there is a regular file to read from ReadFd().
    bool TakeShared(const std::string& target, std::chrono::milliseconds patience,
                    const LockWaitSign& sign);

    // Whether a file was at the target once the lock was had (not counting an empty one this
    // lock made), and its status then.
    bool Exists() const { return exists_; }
    const struct stat& Status() const { return status_; }
    // The file open for reading, or -1 with ReadError() holding why it could not be opened so.
    int ReadFd() const { return readable_ ? file_.get() : -1; }
    int ReadError() const { return readError_; }

  private:
    enum class Attempt { Held, Busy, Replaced, Failed };

    Attempt TryExclusive();
    bool OpenFile();
    Attempt Flock(int fd, int operation);
    Attempt LockFile(int operation);
    std::optional<Attempt> LockFolder(bool fileThere);
    Attempt CreateAndLock();
    bool StillAtTarget();
    Attempt Fail(FailureReason reason);
    void Release();

    std::string target_;
    FileDescriptor file_;    // the file, locked itself or (when a load waited in vain) not
    FileDescriptor folder_;  // the folder, locked in place of the file
    bool readable_ = false;
    int readError_ = 0;
    bool exists_ = false;
    bool created_ = false;
    struct stat status_ {};
    FailureReason failure_;
};

}  // namespace corvella
