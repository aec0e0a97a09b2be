#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "Board.h"
#include "HintFinder.h"

namespace corvella {

// Looks for a hint on a worker thread so that play goes on while the solver thinks. At most one
// search is wanted at a time; its outcome arrives on the thread that owns the runner, unless it
// was cancelled first. The owner's thread never waits for a search: a cancelled one that has not
// ended yet is left to end on its own while the next one starts.
class HintRunner final : public QObject {
    Q_OBJECT

  public:
    // Searches with `search` (FindHint when empty). `search` may run on several threads at once.
    explicit HintRunner(HintSearch search = {}, QObject* parent = nullptr);
    // Asks every search still running to stop, and waits for them.
    ~HintRunner() override;

    // Starts a search on a copy of the board, in place of one still running (which is cancelled,
    // its outcome never delivered).
    void Start(const Board& board);
    // Stops the running search, if any; its outcome is never delivered.
    void Cancel();
    // True from Start until the outcome is delivered or the search is cancelled.
    bool Busy() const { return busy_; }

  signals:
    // The tile at `cell` is the one to slide; `movesToGo` is the length of a shortest solution.
    void found(int cell, int movesToGo);
    // The search ended and was not cancelled: after found(), or alone when it found no move or
    // failed (a search that throws counts as one that found nothing).
    void finished();

  private:
    // One search's thread, and whether its work is done (the thread is then about to end).
    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    // The search itself, as run on the worker: nothing when it throws.
    std::optional<Hint> Search(const Board& board, std::stop_token stop) const;
    // Hands an outcome over on the runner's thread, unless a later Start or Cancel made it stale.
    void Deliver(std::uint64_t generation, std::optional<Hint> hint);
    // Joins the threads whose work is done, which takes no time.
    void ForgetDoneWorkers();

    HintSearch search_;
    std::uint64_t generation_ = 0;
    std::stop_source current_;  // the running search's stop
    bool busy_ = false;
    std::vector<Worker> workers_;  // last, so the threads are joined before the rest goes
};

}  // namespace corvella
