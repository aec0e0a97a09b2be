#pragma once

#include <cstdint>
#include <stop_token>
#include <vector>

#include "Board.h"
#include "Move.h"

namespace corvella {

enum class SolveStatus {
    Solved,      // `moves` is a shortest way to the goal (empty when already there)
    Cancelled,   // the caller asked to stop before a solution was found
    Unsolvable,  // a valid board of the wrong parity; no search was started
    Invalid,     // not the tiles 0..15 once each
};

// What a solve returns: the outcome, the moves in order, and how many search nodes were
// expanded (a measure of the work done, also for cancelled searches).
struct SolveResult {
    SolveStatus status = SolveStatus::Invalid;
    std::vector<Move> moves;
    std::uint64_t nodesExpanded = 0;
};

// The optimal solver the game calls, typically on a worker thread. Deterministic: a board always
// gets the same solution and node count, however many threads search it. Safe to call from
// several threads at once; the pattern tables are shared read-only.
class Solver {
  public:
    // A shortest move sequence from `board` to the goal (1..15 in row order, blank bottom-right).
    // Invalid and unsolvable boards return at once without searching; a requested `stop` ends the
    // search within a few milliseconds.
    static SolveResult Solve(const Board& board, std::stop_token stop = {});
    // Threads one solve searches with: two where this process may run on two cores or more
    // (the calling thread and one more), else one. The solution does not depend on it.
    static int SearchThreads();
};

}  // namespace corvella
