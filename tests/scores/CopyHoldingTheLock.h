#pragma once

#include <sys/types.h>

#include <string>

#include "ScoreTable.h"

namespace corvella::testing {

// Another copy of the game, in a child process, in the middle of a change: it has taken the score
// file's lock and holds it until Release() or until it is killed; then its change writes `table`.
// The constructor returns once the lock is held, and throws when the copy could not take it.
class CopyHoldingTheLock {
  public:
    CopyHoldingTheLock(const std::string& path, const ScoreTable& table);
    ~CopyHoldingTheLock();
    CopyHoldingTheLock(const CopyHoldingTheLock&) = delete;
    CopyHoldingTheLock& operator=(const CopyHoldingTheLock&) = delete;

    void Release();
    void Kill();
    // Waits for the copy to end; true when it ended having saved.
    bool Saved();

  private:
    int ready_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t pid_ = -1;
};

}  // namespace corvella::testing
