#pragma once

#include <optional>

#include "ScoreFile.h"

namespace corvella::testing {

// Reaches ScoreFile's change under the lock, which the game makes only as a save: for tests that
// put a table of their own in the file as a change does, hold the lock part way, or fail there.
class ScoreFileTestAccess {
  public:
    static std::optional<ScoreFileFailure> UpdateScores(const ScoreFile& file,
                                                        const ScoreFile::Change& change,
                                                        const LockWaitSign& sign = {}) {
        return file.UpdateScores(change, sign);
    }
};

}  // namespace corvella::testing
