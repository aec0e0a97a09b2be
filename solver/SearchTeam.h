#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <stop_token>
#include <vector>

#include "Board.h"
#include "IdaSearch.h"
#include "PatternTables.h"

namespace corvella {

// Runs the iterations of IdaSearch up to the goal. A large iteration is searched below its nodes a
// few moves deep, those that look nearest the goal first, and the threads take those nodes in
// turn. The first solution in that order wins, so the solution and the node count are the same
// for any number of threads, however they are scheduled.
class SearchTeam {
  public:
    // A search of `start` (valid and solvable) by the calling thread and up to `threads` - 1
    // more; too few threads to start is no error, the search just uses fewer.
    SearchTeam(const PatternTables& tables, const Board& start, std::stop_token stop, int threads);

    // True when a shortest solution was found; false when `stop` was requested first.
    bool Run();

    int Length() const { return searches_[winner_].Length(); }
    int SlidFrom(int step) const { return searches_[winner_].SlidFrom(step); }
    // After a solution: the nodes one thread alone would have expanded to find it. After a stop:
    // the nodes all threads expanded.
    std::uint64_t Expanded() const;

  private:
    // What one iteration found.
    struct Iteration {
        bool found = false;
        bool stopped = false;
        int nextBound = 0;
        std::uint64_t nodes = 0;
        std::size_t winner = 0;
    };

    // An iteration searched depth-first from the start by the calling thread.
    Iteration Alone(int bound);
    // An iteration searched below its nodes a few moves deep; `lastNodes` is the size of the one
    // before.
    Iteration Shared(int bound, std::uint64_t lastNodes);
    // The calling thread's part of a shared iteration, or a started thread's.
    void Work(std::size_t search, int bound);

    std::stop_token stop_;
    std::vector<IdaSearch> searches_;
    std::size_t winner_ = 0;
    std::uint64_t counted_ = 0;
    bool solved_ = false;

    // The shared iteration under way: its nodes and what the threads made of them.
    IdaSearch::Frontier frontier_;
    int splitDepth_ = 0;
    std::vector<std::size_t> order_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> firstFound_{0};
    std::vector<std::uint64_t> nodeCounts_;
    std::vector<int> nextBounds_;
    std::vector<std::size_t> found_;
};

}  // namespace corvella
