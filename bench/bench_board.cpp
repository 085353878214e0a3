// Board benchmarks: legal-move generation and move making on CBoard, as a perft count.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "model/CBoard.h"

namespace {

// Counts leaves by recursion. Each move is made on a copy of the board, so b stays unchanged for
// the next square and no undo is needed.
std::uint64_t Perft(const CBoard& b, int color, int depth, bool passed = false) {
    if (depth == 0) return 1;
    std::uint64_t leaves = 0;
    bool moved = false;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (!b.CanPut(x, y, color)) continue;
            moved = true;
            CBoard next(b);
            next.PutQuiet(x, y, color);
            leaves += Perft(next, Opponent(color), depth - 1);
        }
    if (moved) return leaves;
    // The previous side had no move either, so the game is over and counts as one leaf, however
    // much depth is left.
    if (passed) return 1;
    // A pass uses up a ply: at depth 1 it returns 1 from the next call.
    return Perft(b, Opponent(color), depth - 1, true);
}

// Every node generates its moves and makes each one; items are leaves.
void BM_CBoardPerft(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    const CBoard start;
    std::uint64_t leaves = 0;
    for (auto _ : state) {
        leaves = Perft(start, BLACK, depth);
        benchmark::DoNotOptimize(leaves);
    }
    state.counters["leaves"] = static_cast<double>(leaves);
    // Each iteration counts the same tree, so the last count times the iterations is the total.
    state.SetItemsProcessed(static_cast<std::int64_t>(leaves) * state.iterations());
}
BENCHMARK(BM_CBoardPerft)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_CBoardCanPutAllSquares(benchmark::State& state) {
    CBoard b;
    // Three alternating moves from BLACK leave WHITE to move, the color probed below.
    b.PutQuiet(6, 5, BLACK);
    b.PutQuiet(6, 6, WHITE);
    b.PutQuiet(5, 6, BLACK);
    for (auto _ : state) {
        int n = 0;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) n += b.CanPut(x, y, WHITE);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_CBoardCanPutAllSquares);

}  // namespace
