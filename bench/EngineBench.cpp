// Speed of the engine's hot paths: a whole shuffle, and one move with its solved test.
#include <benchmark/benchmark.h>

#include "ClockSeededRandom.h"
#include "Game.h"
#include "ShuffleBoard.h"

namespace {

using corvella::Game;

void BM_ShuffleBoard(benchmark::State& state) {
    corvella::ClockSeededRandom random;
    for (auto _ : state) {
        benchmark::DoNotOptimize(corvella::ShuffleBoard(random));
    }
}
BENCHMARK(BM_ShuffleBoard)->Unit(benchmark::kMicrosecond);

// TryMove runs IsSolved after every slide; the benchmark moves one tile back and forth.
void BM_TryMoveAndIsSolved(benchmark::State& state) {
    corvella::SteadyClock clock;
    corvella::ClockSeededRandom random;
    Game game(clock, random);
    game.NewGame();
    const int blank = game.BlankIndex();
    const int neighbour = blank - 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.TryMove(neighbour));
        benchmark::DoNotOptimize(game.TryMove(blank));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TryMoveAndIsSolved)->Unit(benchmark::kNanosecond);

}  // namespace
