#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "LockWait.h"
#include "ScoreFileFailure.h"
#include "ScoreTable.h"

namespace corvella {

// Where the high-score table is kept, as the windows use it: load it, save a won game into it,
// Clear it. ScoreFile keeps it in a file the player writes; ScoreHelperClient asks the shared
// installation's helper program to. A failure comes back as the same facts either way.
class ScoreStore {
  public:
    virtual ~ScoreStore() = default;

    // The table as it stands; the default table when there is none to read.
    virtual ScoreTable LoadScores(const LockWaitSign& sign = {}) const = 0;
    // Inserts a won game (its moves and whole seconds) into the table as it stands at that
    // moment and writes `name` into every place it takes. The table that now stands, otherwise
    // the failure.
    virtual std::variant<ScoreTable, ScoreFileFailure> SaveResult(
        std::int64_t moves, std::int64_t seconds, const std::string& name,
        const LockWaitSign& sign = {}) const = 0;
    // Clear: the default table in place of the one that stands. Nothing on success, otherwise
    // the failure.
    virtual std::optional<ScoreFileFailure> ResetScores(const LockWaitSign& sign = {}) const = 0;

  protected:
    ScoreStore() = default;
    ScoreStore(const ScoreStore&) = default;
    ScoreStore& operator=(const ScoreStore&) = default;
};

}  // namespace corvella
