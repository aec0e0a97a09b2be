#pragma once

#include <chrono>
#include <string>
#include <variant>

#include "ScoreFileFailure.h"
#include "ScoreRequest.h"
#include "ScoreStore.h"

namespace corvella {

// The shared installation's high scores, kept by the score helper program (set-group-id, the only
// one that may open the table): each operation runs the helper at `helper` with an empty
// environment, hands it one request on its standard input and reads its answer. A helper that
// cannot be started, ends without a whole answer or takes longer than `patience` (it is then
// killed) is a failure of the operation with System and an errno (the spawn's own, EPROTO or
// ETIMEDOUT); a load then gives the default table. Failures name `file`, the table the helper
// keeps. A helper's wait for the lock is told to the sign as the game's own wait would be.
class ScoreHelperClient : public ScoreStore {
  public:
    ScoreHelperClient(std::string helper, std::string file,
                      std::chrono::milliseconds patience = std::chrono::seconds(10));

    ScoreTable LoadScores(const LockWaitSign& sign = {}) const override;
    std::variant<ScoreTable, ScoreFileFailure> SaveResult(
        std::int64_t moves, std::int64_t seconds, const std::string& name,
        const LockWaitSign& sign = {}) const override;
    std::optional<ScoreFileFailure> ResetScores(const LockWaitSign& sign = {}) const override;

  private:
    // The helper's answer to `request`: the table that stands, or why there is none.
    std::variant<ScoreTable, FailureReason> Ask(const ScoreRequest& request,
                                                const LockWaitSign& sign) const;

    std::string helper_;
    std::string file_;
    std::chrono::milliseconds patience_;
};

}  // namespace corvella
