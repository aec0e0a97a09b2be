#include "HintRunner.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace corvella {

HintRunner::HintRunner(HintSearch search, QObject* parent)
    : QObject(parent), search_(search ? std::move(search) : HintSearch(FindHint)) {}

HintRunner::~HintRunner() {
    // Every search is asked first, so that they wind down together while the joins wait.
    for (Worker& worker : workers_) {
        worker.thread.request_stop();
    }
}

void HintRunner::Start(const Board& board) {
    Cancel();
    ForgetDoneWorkers();
    busy_ = true;
    const std::uint64_t generation = ++generation_;
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([this, generation, board, done](std::stop_token stop) {
        std::optional<Hint> hint = Search(board, std::move(stop));
        // Back on the runner's own thread; dropped by Qt if the runner is gone by then.
        QMetaObject::invokeMethod(
            this, [this, generation, hint] { Deliver(generation, hint); }, Qt::QueuedConnection);
        *done = true;
    });
    current_ = thread.get_stop_source();
    workers_.push_back(Worker{std::move(thread), std::move(done)});
}

std::optional<Hint> HintRunner::Search(const Board& board, std::stop_token stop) const {
    try {
        return search_(board, std::move(stop));
    } catch (...) {
        // The solver could not be readied (its tables do not match, or memory ran out): the
        // player gets no hint this time and plays on.
        return std::nullopt;
    }
}

void HintRunner::Deliver(std::uint64_t generation, std::optional<Hint> hint) {
    ForgetDoneWorkers();
    if (generation != generation_) {
        return;
    }
    busy_ = false;
    if (hint) {
        emit found(hint->cell, hint->movesToGo);
    }
    emit finished();
}

void HintRunner::Cancel() {
    if (busy_) {
        current_.request_stop();
        ++generation_;
        busy_ = false;
    }
}

void HintRunner::ForgetDoneWorkers() {
    std::erase_if(workers_, [](const Worker& worker) { return worker.done->load(); });
}

}  // namespace corvella
