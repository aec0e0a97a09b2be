#pragma once

#include <stop_token>

#include "BoardRules.h"
#include "SolveResult.h"

namespace corvella::solver {

// The optimal solver the game calls, typically on a worker thread. Deterministic: a board always
// gets the same solution. Safe to call from several threads at once; the pattern tables are
// shared read-only.
class Solver {
  public:
    // A shortest move sequence from `cells` to the goal. Invalid and unsolvable boards return at
    // once without searching; a requested `stop` ends the search within a few milliseconds.
    static SolveResult Solve(const Cells& cells, std::stop_token stop = {});
    // The same for a caller that tracks the blank: a `blankIndex` that is not the board's blank
    // makes the board kInvalid.
    static SolveResult Solve(const Cells& cells, int blankIndex, std::stop_token stop = {});
    // Makes the pattern tables ready ahead of the first solve. Instant when they are linked into
    // the program (the usual build); otherwise builds them, taking seconds, so call it from a
    // background thread at start-up. Thread-safe; later calls return at once.
    static void PrepareTables();
};

}  // namespace corvella::solver
