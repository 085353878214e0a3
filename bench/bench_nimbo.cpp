// Benchmarks of Nimbo: Evaluate per call; KmhOrder and ThinkMove at the default settings on
// single positions (reproducible random play from the start); and whole move requests over
// the fixed sets bench/data/nimbo-midgame.txt (40 positions) and nimbo-endgame.txt (20) at
// the defaults and at the strongest preset, with the median and the longest time per move
// and the nodes searched per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "plugins/nimbo/CNimboRoutine.h"
#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/nimbo/core/NimboSearch.h"
#if defined(ORVALIS_BENCH_NIMBO_LITERAL)
#include "plugins/nimbo/literal/NimboLiteral.h"
#endif

using orvalis::nimbo::BuildEmptyList;
using orvalis::nimbo::CNimboEval;
using orvalis::nimbo::CNimboSearchSettings;
using orvalis::nimbo::EmptyList;
using orvalis::nimbo::Evaluate;
using orvalis::nimbo::KmhOrder;
using orvalis::nimbo::NimboNodeCount;
using orvalis::nimbo::RandomPosition;
using orvalis::nimbo::ResetNimboNodeCount;
using orvalis::nimbo::ThinkMove;

namespace {

// The first reachable position with `empties` empty squares from seed `seed` on.
BookBoard FixedPosition(int empties, std::uint32_t seed) {
    BookBoard board;
    while (!RandomPosition(seed, empties, board)) ++seed;
    return board;
}

// 13 positions of 10 to 58 empty squares, evaluated in turn.
std::vector<BookBoard> EvaluateBoards() {
    std::vector<BookBoard> boards;
    for (int empties = 10; empties <= 58; empties += 4)
        boards.push_back(FixedPosition(empties, static_cast<std::uint32_t>(empties)));
    return boards;
}

void BM_Evaluate(benchmark::State& state) {
    const std::vector<BookBoard> boards = EvaluateBoards();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Evaluate(boards[i]));
        i = i + 1 == boards.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_Evaluate);

#if defined(ORVALIS_BENCH_NIMBO_LITERAL)
// The literal evaluation the tests compare with, on the same boards.
void BM_EvaluateLiteral(benchmark::State& state) {
    const std::vector<BookBoard> boards = EvaluateBoards();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nimbo_literal::Evaluate(boards[i]));
        i = i + 1 == boards.size() ? 0 : i + 1;
    }
}
BENCHMARK(BM_EvaluateLiteral);
#endif

// One position per argument: its number of empty squares.
void BM_KmhOrder(benchmark::State& state) {
    const BookBoard board = FixedPosition(static_cast<int>(state.range(0)), 5);
    const CNimboSearchSettings settings;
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
    const CNimboSearchSettings settings;
    EmptyList list = BuildEmptyList(board);
    KmhOrder(board, list, settings);
    for (auto _ : state) benchmark::DoNotOptimize(ThinkMove(board, list, settings));
}
BENCHMARK(BM_ThinkMove)->Arg(44)->Arg(30)->Arg(26)->Arg(14)->Arg(12)->Unit(benchmark::kMillisecond);

// The position strings of a set, one per line.
std::vector<std::string> PositionSet(const char* name) {
    std::vector<std::string> positions;
    std::ifstream file(std::filesystem::path(ORVALIS_BENCH_DATA) / name);
    std::string line;
    while (std::getline(file, line))
        if (line.size() >= 66) positions.push_back(line);
    return positions;
}

// Every position of the set as one move request of a fresh routine (no book, no comment
// history), timed one by one. Counters: positions, median and longest milliseconds per move,
// nodes per second over the whole set.
void MoveSet(benchmark::State& state, const char* name, int depth) {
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
            CNimboRoutine routine;
            routine.m_settings.m_depth = depth;
            routine.m_settings.m_kansakiDepth = depth + 7;
            routine.m_settings.m_hisshoDepth = depth + 9;
            routine.m_random = [] { return 0; };
            ResetNimboNodeCount();
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(routine.Think(position.c_str()));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            nodes += NimboNodeCount();
            seconds += took.count();
            times.push_back(took.count() * 1000);
        }
    }
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_ms"] = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    state.counters["max_ms"] = times.back();
    state.counters["Mnodes_per_s"] = static_cast<double>(nodes) / seconds / 1e6;
}

// The defaults are "普通" (depth 5, exact from 12, win/loss/draw from 14 empty squares); "強い"
// is depth 7, 14 and 16.
BENCHMARK_CAPTURE(MoveSet, midgame_default, "nimbo-midgame.txt", 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MoveSet, endgame_default, "nimbo-endgame.txt", 5)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MoveSet, midgame_strong, "nimbo-midgame.txt", 7)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(MoveSet, endgame_strong, "nimbo-endgame.txt", 7)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
