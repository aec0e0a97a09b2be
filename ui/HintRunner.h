#pragma once

#include <QObject>
#include <array>
#include <cstdint>
#include <thread>

#include "Cell.h"
#include "Game.h"

namespace corvella {

// Looks for a hint on one worker thread so that play goes on while the solver thinks. At most
// one search runs; its answer arrives as found() on the thread that owns the runner, unless it was
// cancelled first.
class HintRunner final : public QObject {
    Q_OBJECT

  public:
    explicit HintRunner(QObject* parent = nullptr);
    ~HintRunner() override;

    // Starts a search on a copy of the board; does nothing and returns false while one runs.
    bool Start(const std::array<Cell, Game::kCells>& cells, int blankIndex);
    // Stops the running search, if any; its answer is never delivered.
    void Cancel();
    bool Busy() const { return busy_; }

  signals:
    // The tile at `cell` is the one to slide; `movesToGo` is the length of a shortest solution.
    void found(int cell, int movesToGo);

  private:
    std::uint64_t generation_ = 0;
    bool busy_ = false;
    std::jthread worker_;  // last, so it is stopped and joined before the rest goes
};

}  // namespace corvella
