// Benchmarks of Pelko: PatternEval per call; whole move requests (no book) over the fixed sets
// bench/data/nimbo-midgame.txt (40 positions) and nimbo-endgame.txt (20) at each of the four
// strengths, with the median, the 95th percentile and the longest time per move and the nodes
// searched per second, and at 名人 over bench/data/pelko-endgame.txt (60 positions of 21 down to
// 17 empty squares); and loading the 2460 built-in opening lines into a tree.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "book/COpeningTree.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/pelko/CPelkoRoutine.h"
#include "plugins/pelko/core/PelkoEval.h"
#include "plugins/pelko/core/PelkoOpenings.h"

using orvalis::pelko::kPelkoOpenings;
using orvalis::pelko::PatternEval;

using orvalis::nimbo::RandomPosition;

namespace {

void BM_PatternEval(benchmark::State& state) {
    std::vector<BookBoard> boards;
    for (int empties = 10; empties <= 58; empties += 4) {
        BookBoard board;
        std::uint32_t seed = static_cast<std::uint32_t>(empties);
        while (!RandomPosition(seed, empties, board)) ++seed;
        boards.push_back(board);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PatternEval(boards[i]));
        i = i + 1 == boards.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_PatternEval);

void BM_LoadOpeningLines(benchmark::State& state) {
    for (auto _ : state) {
        COpeningTree tree;
        tree.Create();
        for (const char* line : kPelkoOpenings) tree.AddLineText(line);
        benchmark::DoNotOptimize(tree.CountLines());
        tree.Release();
    }
}
BENCHMARK(BM_LoadOpeningLines)->Unit(benchmark::kMillisecond);

std::vector<std::string> PositionSet(const char* name) {
    std::vector<std::string> positions;
    std::ifstream file(std::filesystem::path(ORVALIS_BENCH_DATA) / name);
    std::string line;
    while (std::getline(file, line))
        if (line.size() >= 66) positions.push_back(line);
    return positions;
}

// Every position of the set as one move request of a fresh routine without its book, timed
// one by one.
void MoveSet(benchmark::State& state, const char* name, int depth, int perfect) {
    const std::vector<std::string> positions = PositionSet(name);
    if (positions.empty()) {
        state.SkipWithError("the position set cannot be read");
        return;
    }
    std::vector<double> times;
    std::uint64_t nodes = 0;
    double seconds = 0;
    for (auto _ : state) {
        for (const std::string& position : positions) {
            CPelkoRoutine routine;
            routine.m_settings.m_depth = depth;
            routine.m_settings.m_perfect = perfect;
            routine.m_settings.m_useJoseki = false;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(routine.Think(position.c_str()));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            nodes += routine.m_engine.m_nodes + routine.m_engine.m_solver.m_nodes;
            seconds += took.count();
            times.push_back(took.count() * 1000);
        }
    }
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    state.counters["p95_ms"] = times[std::min(n - 1, (n * 95 + 99) / 100 - 1)];
    state.counters["max_ms"] = times.back();
    state.counters["Mnodes_per_s"] = static_cast<double>(nodes) / seconds / 1e6;
}

// "初級" (the defaults) 2/10, "中級" 5/13, "上級" 8/16, "名人" 11/19.
#define PELKO_PRESET(label, depth, perfect)                                          \
    BENCHMARK_CAPTURE(MoveSet, midgame_##label, "nimbo-midgame.txt", depth, perfect) \
        ->Iterations(1)                                                              \
        ->Unit(benchmark::kSecond);                                                  \
    BENCHMARK_CAPTURE(MoveSet, endgame_##label, "nimbo-endgame.txt", depth, perfect) \
        ->Iterations(1)                                                              \
        ->Unit(benchmark::kSecond)
PELKO_PRESET(beginner, 2, 10);
PELKO_PRESET(intermediate, 5, 13);
PELKO_PRESET(advanced, 8, 16);
PELKO_PRESET(master, 11, 19);
// 名人's exact search (17 to 19 empty squares) and win/loss/draw search (20 and 21).
BENCHMARK_CAPTURE(MoveSet, endgame17_21_master, "pelko-endgame.txt", 11, 19)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
