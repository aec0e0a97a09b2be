#pragma once

#include <cstdint>
#include <vector>

#include "Move.h"

namespace corvella::solver {

enum class SolveStatus {
    kSolved,      // `moves` is a shortest way to the goal (empty when already there)
    kCancelled,   // the caller asked to stop before a solution was found
    kUnsolvable,  // a valid board of the wrong parity; no search was started
    kInvalid,     // not the tiles 0..15 once each, or a blank index that does not match
};

// What a solve returns: the outcome, the moves in order, and how many search nodes were
// expanded (a measure of the work done, also for cancelled searches).
struct SolveResult {
    SolveStatus status = SolveStatus::kInvalid;
    std::vector<Move> moves;
    std::uint64_t nodesExpanded = 0;
};

}  // namespace corvella::solver
