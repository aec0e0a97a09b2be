// hint_bench [BOARDS]
// Times the game's Hint path (HintFinder::FindHint on the board a new game shows) on BOARDS
// boards from ShuffleBoard (default 200), each searched cold the moment it is dealt, with the
// threads the solver takes on this machine: the first answer in this fresh process, whose pattern
// tables are not yet paged in, then the median, 99th percentile and slowest of all, and the
// resident memory after.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Clock.h"
#include "ClockSeededRandom.h"
#include "Game.h"
#include "HintFinder.h"
#include "ResidentMemory.h"
#include "Solver.h"

int main(int argc, char* argv[]) {
    const int boards = argc > 1 ? std::max(1, std::stoi(argv[1])) : 200;
    corvella::SteadyClock clock;
    corvella::ClockSeededRandom random;
    corvella::Game game(clock, random);

    std::vector<double> ms;
    long moves = 0;
    for (int i = 0; i < boards; ++i) {
        game.NewGame();
        const auto start = std::chrono::steady_clock::now();
        const auto hint = corvella::HintFinder::FindHint(game.CurrentBoard());
        const auto end = std::chrono::steady_clock::now();
        if (!hint) {
            std::fprintf(stderr, "hint_bench: no hint for board %d\n", i);
            return 1;
        }
        moves += hint->movesToGo;
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const double first = ms.front();
    std::sort(ms.begin(), ms.end());
    std::printf("boards: %d, mean length %.1f moves, search threads: %d\n", boards,
                static_cast<double>(moves) / boards, corvella::Solver::SearchThreads());
    std::printf("first hint in a fresh process: %.1f ms\n", first);
    std::printf("hint time: median %.1f ms, 99th percentile %.1f ms, slowest %.1f ms\n",
                ms[ms.size() / 2], ms[std::min(ms.size() - 1, ms.size() * 99 / 100)], ms.back());
    std::printf("resident memory after: %.1f MiB\n", corvella::ResidentMiB());
    return 0;
}
