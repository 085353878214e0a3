// Benchmarks of Nimbo's core: Evaluate per call, and KmhOrder and ThinkMove at the default
// settings on fixed midgame and endgame positions (reproducible random play from the start).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "NimboEval.h"
#include "NimboSearch.h"
#include "NimboTestPositions.h"

namespace {

// The first reachable position with `empties` empty squares from seed `seed` on.
BookBoard FixedPosition(int empties, std::uint32_t seed) {
    BookBoard board;
    while (!RandomPosition(seed, empties, board)) ++seed;
    return board;
}

void BM_Evaluate(benchmark::State& state) {
    std::vector<BookBoard> boards;
    for (int empties = 10; empties <= 58; empties += 4)
        boards.push_back(FixedPosition(empties, static_cast<std::uint32_t>(empties)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Evaluate(boards[i]));
        i = i + 1 == boards.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_Evaluate);

// One position per argument: its number of empty squares.
void BM_KmhOrder(benchmark::State& state) {
    const BookBoard board = FixedPosition(static_cast<int>(state.range(0)), 5);
    const NimboSearchSettings settings;
    for (auto _ : state) {
        EmptyList list = BuildEmptyList(board);
        KmhOrder(board, list, settings);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_KmhOrder)->Arg(44)->Arg(30)->Arg(26)->Arg(14)->Arg(12)->Unit(benchmark::kMillisecond);

// The list is ordered once, as the move request does before ThinkMove.
void BM_ThinkMove(benchmark::State& state) {
    const BookBoard board = FixedPosition(static_cast<int>(state.range(0)), 5);
    const NimboSearchSettings settings;
    EmptyList list = BuildEmptyList(board);
    KmhOrder(board, list, settings);
    for (auto _ : state) benchmark::DoNotOptimize(ThinkMove(board, list, settings));
}
BENCHMARK(BM_ThinkMove)->Arg(44)->Arg(30)->Arg(26)->Arg(14)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
