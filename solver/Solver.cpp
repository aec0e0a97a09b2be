#include "Solver.h"

#include <algorithm>
#include <atomic>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

#include "BoardRules.h"
#include "PatternTables.h"
#include "SearchTeam.h"

namespace corvella {

namespace {

// The searches running in this process. The last to end gives the pattern tables' pages back,
// so between searches (a game waiting for its player's next move) the tables take no memory.
class SearchesRunning {
  public:
    SearchesRunning() { ++count_; }
    ~SearchesRunning() {
        if (--count_ == 0) {
            PatternTables::Instance().ReleasePages();
        }
    }
    SearchesRunning(const SearchesRunning&) = delete;
    SearchesRunning& operator=(const SearchesRunning&) = delete;

  private:
    static inline std::atomic<int> count_{0};
};

}  // namespace

// More threads than two would leave the player's own thread no core, and the second brings most
// of the gain.
int Solver::SearchThreads() {
    int cores = static_cast<int>(std::thread::hardware_concurrency());
#if defined(__linux__)
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        cores = CPU_COUNT(&allowed);
    }
#endif
    return std::clamp(cores, 1, 2);
}

SolveResult Solver::Solve(const Board& board, std::stop_token stop) {
    SolveResult result;
    if (!board.IsValid()) {
        result.status = SolveStatus::Invalid;
        return result;
    }
    if (!board.IsSolvable()) {
        result.status = SolveStatus::Unsolvable;
        return result;
    }
    const SearchesRunning running;
    SearchTeam search(PatternTables::Instance(), board, std::move(stop), SearchThreads());
    const bool solved = search.Run();
    result.nodesExpanded = search.Expanded();
    if (!solved) {
        result.status = SolveStatus::Cancelled;
        return result;
    }
    // Replay the blank's path to name the tile of every slide.
    Board replay = board;
    result.moves.reserve(static_cast<std::size_t>(search.Length()));
    for (int step = 0; step < search.Length(); ++step) {
        const auto move = BoardRules::SlideFrom(replay, search.SlidFrom(step));
        BoardRules::Apply(replay, *move);
        result.moves.push_back(*move);
    }
    result.status = SolveStatus::Solved;
    return result;
}

}  // namespace corvella
