#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "Board.h"
#include "Game.h"
#include "Hint.h"
#include "HintFinder.h"

namespace corvella {

// The hints of a game, found before they are asked for. After every change of the game (Follow)
// the board on show is searched on a worker thread at the lowest priority, unless its hint is
// known already: every board along a shortest solution found before is known, and so is every
// board searched to its end. F4 (Ask) shows a known hint at once; otherwise it waits on the search
// of the board, raised to normal priority, and the hint arrives through found(). One board is
// searched at a time; a search whose board is gone is stopped, and what it sends is only learnt
// for its own board, never shown for another.
// The owner's thread never waits for a search, except in the destructor (see there).
class HintRunner final : public QObject {
    Q_OBJECT

  public:
    // Searches with `search` (HintFinder::FindWay when empty). `search` may run on several
    // threads at once.
    explicit HintRunner(HintSearch search = {}, QObject* parent = nullptr);
    // Asks every search still running to stop, and waits for them: the solver answers a stop
    // within a few milliseconds, so closing the window waits no longer than that.
    ~HintRunner() override;

    // After any change of `game`: while a hint is awaited, nothing; while the game runs on an
    // unsolved board whose hint is not known, a search of that board at the lowest priority
    // (one already running for it goes on); otherwise (paused, won, not started) no search runs.
    void Follow(const Game& game);
    // F4 on `game`: asks it for a hint (Game::AskHint) and, when a request begins, shows the known
    // hint at once, or else waits on the search of the board, which then ends in found() and
    // finished(). True while the request then waits.
    bool Ask(Game& game);
    // A search of `board` at the lowest priority, unless its hint is known or a search of it runs
    // already; a search of another board is stopped.
    void SearchAhead(const Board& board);
    // A search of `board` that a request waits on, ending in found() and finished(): the running
    // one when it is of `board` (raised to normal priority, or where the system refuses, joined
    // by a second search of the board at normal priority, the first to end answering), or a new
    // one in its place.
    void Await(const Board& board);
    // The hint for `board` when known: its search ended, or a way found before passes it.
    std::optional<Hint> Known(const Board& board) const;
    // Forgets every known hint: a new game's boards are others.
    void Forget();
    // Stops the running search, if any; an awaited one ends without found() or finished().
    void Cancel();
    // True from an Ask that waits until its outcome is delivered or it is cancelled.
    bool Busy() const { return awaited_; }
    // True while a search runs for the board last followed or asked for.
    bool Searching() const { return searched_.has_value(); }

  signals:
    // The awaited hint, for the board it was asked for.
    void found(const corvella::Hint& hint);
    // The awaited search ended and was not cancelled: after found(), or alone when it found no
    // move or failed (a search that throws counts as one that found nothing).
    void finished();

  private:
    // Whether a search ahead is wanted at normal priority: the thread lowers itself at its start
    // only if not, and the runner raises it only while holding `mutex`, so a raise can never come
    // before the thread's own lowering and be undone by it.
    struct Raise {
        std::mutex mutex;
        bool wanted = false;
    };
    // One search's thread, whether its work is done (the thread is then about to end), and its
    // raise.
    struct Worker {
        std::jthread thread;
        std::shared_ptr<std::atomic<bool>> done;
        std::shared_ptr<Raise> raise;
    };
    // How soon a search is wanted: ahead of any request, or awaited by the player.
    enum class Priority { Ahead, Awaited };

    // Starts a search of `board`, in place of the running one, at `priority`.
    void Start(const Board& board, Priority priority);
    // Starts a thread searching `board` for the running search's generation.
    void Launch(const Board& board, Priority priority);
    // Asks every thread of the running search to stop.
    void StopCurrent();
    // The search itself, as run on the worker: nothing when it throws.
    HintWay Search(const Board& board, std::stop_token stop) const;
    // Takes an outcome in on the runner's thread: learnt whatever it is (an outcome speaks only of
    // its own board). Once the running search's board is known, by this outcome or another, that
    // search stops and a request waiting on it is answered.
    void Deliver(std::uint64_t generation, const Board& board, const HintWay& way);
    // Keeps the hint of every board along `way` from `board`; a search that ended with no way
    // keeps that `board` has none, so it is not searched again.
    void Learn(Board board, const HintWay& way);
    // Joins the threads whose work is done, which takes no time.
    void ForgetDoneWorkers();
    // Raises a search ahead to normal priority; false when the system refuses.
    static bool RaiseToNormal(Worker& worker);

    HintSearch search_;
    std::uint64_t generation_ = 0;
    // The running search's stops: two where the system would not raise a search ahead.
    std::vector<std::stop_source> current_;
    std::optional<Board> searched_;  // the running search's board
    bool awaited_ = false;           // the running search answers a request
    // Whether the latest thread started has done its work.
    std::shared_ptr<std::atomic<bool>> latestDone_;
    std::map<Board::Tiles, Hint> known_;  // a cell of -1: searched, and no hint
    std::vector<Worker> workers_;         // last, so the threads are joined before the rest goes
};

}  // namespace corvella
