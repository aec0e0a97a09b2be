#pragma once

#include <QObject>
#include <cstdint>
#include <thread>

#include "Board.h"
#include "HintFinder.h"

namespace corvella {

// Looks for a hint on one worker thread so that play goes on while the solver thinks. At most
// one search runs; its outcome arrives on the thread that owns the runner, unless it was
// cancelled first.
class HintRunner final : public QObject {
    Q_OBJECT

  public:
    // Searches with `search` (FindHint when empty).
    explicit HintRunner(HintSearch search = {}, QObject* parent = nullptr);
    ~HintRunner() override;

    // Starts a search on a copy of the board; does nothing and returns false while one runs.
    bool Start(const Board& board);
    // Stops the running search, if any; its outcome is never delivered.
    void Cancel();
    // True from Start until the outcome is delivered or the search is cancelled.
    bool Busy() const { return busy_; }

  signals:
    // The tile at `cell` is the one to slide; `movesToGo` is the length of a shortest solution.
    void found(int cell, int movesToGo);
    // The search ended and was not cancelled: after found(), or alone when it found no move.
    void finished();

  private:
    HintSearch search_;
    std::uint64_t generation_ = 0;
    bool busy_ = false;
    std::jthread worker_;  // last, so it is stopped and joined before the rest goes
};

}  // namespace corvella
