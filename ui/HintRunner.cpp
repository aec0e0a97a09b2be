#include "HintRunner.h"

#include <optional>
#include <utility>

namespace corvella {

HintRunner::HintRunner(HintSearch search, QObject* parent)
    : QObject(parent), search_(search ? std::move(search) : HintSearch(FindHint)) {}

HintRunner::~HintRunner() {
    worker_.request_stop();
}

bool HintRunner::Start(const Board& board) {
    if (busy_) {
        return false;
    }
    if (worker_.joinable()) {
        // A cancelled search ends within milliseconds of its stop request.
        worker_.request_stop();
        worker_.join();
    }
    busy_ = true;
    const std::uint64_t generation = ++generation_;
    worker_ = std::jthread([this, generation, board](std::stop_token stop) {
        const std::optional<Hint> hint = search_(board, stop);
        // Back on the runner's own thread; dropped by Qt if the runner is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, generation, hint] {
                if (generation != generation_) {
                    return;
                }
                busy_ = false;
                if (hint) {
                    emit found(hint->cell, hint->movesToGo);
                }
                emit finished();
            },
            Qt::QueuedConnection);
    });
    return true;
}

void HintRunner::Cancel() {
    if (busy_) {
        worker_.request_stop();
        ++generation_;
        busy_ = false;
    }
}

}  // namespace corvella
