#include "HintRunner.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <utility>

namespace corvella {

namespace {

// Past this many known boards the oldest game's knowledge is not worth its memory: all is
// forgotten and found again as needed (about 1 MiB).
constexpr std::size_t kMostKnown = 16384;

}  // namespace

HintRunner::HintRunner(HintSearch search, QObject* parent)
    : QObject(parent), search_(search ? std::move(search) : HintSearch(HintFinder::FindWay)) {}

HintRunner::~HintRunner() {
    // Every search is asked first, so that they wind down together while the joins wait.
    for (Worker& worker : workers_) {
        worker.thread.request_stop();
    }
}

void HintRunner::Follow(const Game& game) {
    if (game.HintAsked()) {
        return;
    }
    const Board& board = game.CurrentBoard();
    if (!game.HintEnabled() || board.IsSolved()) {
        Cancel();
        return;
    }
    SearchAhead(board);
}

void HintRunner::SearchAhead(const Board& board) {
    // No request waits on the running search now; it goes on as a search ahead.
    awaited_ = false;
    if (searched_ == board) {
        return;
    }
    if (known_.contains(board.InRowOrder())) {
        Cancel();  // the running search is of a board gone
        return;
    }
    Start(board, Priority::Ahead);
}

bool HintRunner::Ask(Game& game) {
    if (!game.AskHint()) {
        return false;
    }
    if (game.CurrentBoard().IsSolved()) {
        game.WithdrawHint();  // no move to show
        return false;
    }
    if (const std::optional<Hint> hint = Known(game.CurrentBoard())) {
        game.ShowHint(*hint);
        return false;
    }
    Await(game.CurrentBoard());
    return true;
}

std::optional<Hint> HintRunner::Known(const Board& board) const {
    const auto known = known_.find(board.InRowOrder());
    if (known == known_.end() || known->second.cell < 0) {
        return std::nullopt;
    }
    return known->second;
}

void HintRunner::Forget() {
    known_.clear();
}

void HintRunner::Await(const Board& board) {
    awaited_ = true;
    if (searched_ != board) {
        Start(board, Priority::Awaited);
        return;
    }
    // The search ahead of this board has a head start: it goes on at normal priority. Where the
    // system will not raise it, it goes on where a processor is free, beside a second search of
    // the board at normal priority; the first to end answers. One whose work is done has its
    // answer on the way already.
    const auto ahead = std::find_if(workers_.begin(), workers_.end(), [this](const Worker& worker) {
        return worker.done == latestDone_;
    });
    if (ahead != workers_.end() && !ahead->done->load() && !RaiseToNormal(*ahead)) {
        Launch(board, Priority::Awaited);
    }
}

void HintRunner::Start(const Board& board, Priority priority) {
    Cancel();
    awaited_ = priority == Priority::Awaited;
    ForgetDoneWorkers();
    searched_ = board;
    ++generation_;
    Launch(board, priority);
}

void HintRunner::Launch(const Board& board, Priority priority) {
    const std::uint64_t generation = generation_;
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto raise = std::make_shared<Raise>();
    std::jthread thread([this, generation, board, done, priority, raise](std::stop_token stop) {
        if (priority == Priority::Ahead) {
            // The thread lowers itself: a policy set from outside through a handle can land on
            // the caller's own thread once the worker has ended (the system then reads no thread
            // id and takes the caller's). Best effort: where refused, it runs at normal priority.
            const std::lock_guard hold(raise->mutex);
            if (!raise->wanted) {
                const sched_param param{};
                pthread_setschedparam(pthread_self(), SCHED_IDLE, &param);
            }
        }
        HintWay way = Search(board, std::move(stop));
        // Back on the runner's own thread; dropped by Qt if the runner is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation, board, way] { Deliver(generation, board, way); },
            Qt::QueuedConnection);
        *done = true;
    });
    current_.push_back(thread.get_stop_source());
    latestDone_ = done;
    workers_.push_back(Worker{std::move(thread), std::move(done), std::move(raise)});
}

HintWay HintRunner::Search(const Board& board, std::stop_token stop) const {
    try {
        return search_(board, std::move(stop));
    } catch (...) {
        // The solver could not be readied (its tables do not match, or memory ran out): the
        // player gets no hint this time and plays on.
        return {};
    }
}

void HintRunner::Deliver(std::uint64_t generation, const Board& board, const HintWay& way) {
    ForgetDoneWorkers();
    // A stopped search comes back empty, which says nothing of its board.
    if (!way.empty() || generation == generation_) {
        Learn(board, way);
    }
    // Whichever search this was, the running one's board may be known now (its own answer, or a
    // way found for another board passes it): that search need go no further.
    if (!searched_ || !known_.contains(searched_->InRowOrder())) {
        return;
    }
    const Hint hint = known_.at(searched_->InRowOrder());
    StopCurrent();
    ++generation_;
    searched_.reset();
    if (!std::exchange(awaited_, false)) {
        return;
    }
    if (hint.cell >= 0) {
        emit found(hint);
    }
    emit finished();
}

void HintRunner::Learn(Board board, const HintWay& way) {
    if (known_.size() + way.size() + 1 > kMostKnown) {
        known_.clear();
    }
    if (way.empty()) {
        known_.try_emplace(board.InRowOrder(), Hint{});
        return;
    }
    for (const Hint& hint : way) {
        known_.insert_or_assign(board.InRowOrder(), hint);
        // The next hint is for the board this one leaves; a way that leaves the board's lines
        // speaks of no further board.
        if (!board.SlideTiles(hint.cell)) {
            break;
        }
    }
}

void HintRunner::Cancel() {
    if (searched_) {
        StopCurrent();
        ++generation_;
        searched_.reset();
    }
    awaited_ = false;
}

void HintRunner::StopCurrent() {
    for (std::stop_source& stop : current_) {
        stop.request_stop();
    }
    current_.clear();
}

bool HintRunner::RaiseToNormal(Worker& worker) {
    // SCHED_OTHER runs it as any other thread. The system refuses an unprivileged process a
    // thread out of SCHED_IDLE where its nice limit forbids it. Should the worker have ended just
    // now, the policy lands on this thread, which has it already.
    const std::lock_guard hold(worker.raise->mutex);
    worker.raise->wanted = true;
    const sched_param param{};
    return pthread_setschedparam(worker.thread.native_handle(), SCHED_OTHER, &param) == 0;
}

void HintRunner::ForgetDoneWorkers() {
    std::erase_if(workers_, [](const Worker& worker) { return worker.done->load(); });
}

}  // namespace corvella
