// Benchmarks of the exact endgame solver: FFO #40-#49 (20 to 26 empties) and #50-#59 from
// bench/data/ffo40-59.txt, and our own sets of 14, 18, 22 and 24 empties from
// bench/data/solver-endgames.txt, solved one after another on one thread and on all cores. Each
// reports the median seconds per position, the total nodes and the nodes per second; every value
// is checked against the file, under the file's count of the empties left at the end (the FFO
// file's is the field's, empties to the winner; ours counts them for nobody).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/CEndgameSolver.h"
#include "engine/PositionLine.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::CEndRule;

namespace {

struct CPosition {
    std::uint64_t player = 0;
    std::uint64_t opponent = 0;
    int value = 0;
    int empties = 0;
    int number = 0;  // the FFO number; 0 in our own sets
};

// Lines of the endgame-test form followed by the exact value: 64 squares, the side to move, then
// in the FFO file the best moves, the value and "#number", in our own file just the value.
std::vector<CPosition> Load(const std::string& file) {
    std::vector<CPosition> positions;
    std::ifstream in(std::string(ORVALIS_BENCH_DATA "/") + file);
    std::string line;
    while (std::getline(in, line)) {
        orvalis::engine::CPosition read;
        bool blackToMove = true;
        if (!orvalis::engine::ParsePositionLine(line, read, blackToMove)) continue;
        CPosition p{read.player, read.opponent};
        p.empties = orvalis::engine::Count(orvalis::engine::Empties(read));
        const std::size_t hash = line.rfind('#');
        if (hash != std::string::npos && hash > 65) {
            p.number = std::stoi(line.substr(hash + 1));
            const std::size_t value = line.rfind(' ', hash - 2);
            p.value = std::stoi(line.substr(value + 1, hash - value - 2));
        } else {
            p.value = std::stoi(line.substr(line.rfind(' ') + 1));
        }
        positions.push_back(p);
    }
    return positions;
}

int Threads(std::int64_t arg) {
    return arg ? static_cast<int>(arg)
               : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Solves every position once per iteration on one solver (its table kept from one position to
// the next, as the study commands use it) and reports the counters.
void SolveAll(benchmark::State& state, const std::vector<CPosition>& positions, int threads,
              CEndRule rule) {
    if (positions.empty()) {
        state.SkipWithError("no positions");
        return;
    }
    CEndgameSolver solver(threads, 23);
    solver.SetRule(rule);
    std::uint64_t nodes = 0;
    std::vector<double> seconds;
    for (auto _ : state) {
        for (const CPosition& p : positions) {
            const auto start = std::chrono::steady_clock::now();
            const CEndgameSolver::CResult result = solver.Solve(p.player, p.opponent);
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            nodes += result.nodes;
            if (result.value != p.value) state.SkipWithError("wrong value");
        }
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["threads"] = threads;
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["median_s"] = seconds[seconds.size() / 2];
    state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

// range(0), range(1): the first and last FFO number; range(2): threads (0: all cores).
void BM_SolveFfo(benchmark::State& state) {
    std::vector<CPosition> positions;
    for (const CPosition& p : Load("ffo40-59.txt"))
        if (p.number >= state.range(0) && p.number <= state.range(1)) positions.push_back(p);
    SolveAll(state, positions, Threads(state.range(2)), CEndRule::Ios);
}
BENCHMARK(BM_SolveFfo)
    ->Args({40, 49, 1})
    ->Args({40, 49, 0})
    ->Args({50, 59, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// range(0): the empty squares of the set; range(1): threads (0: all cores).
void BM_SolveOwn(benchmark::State& state) {
    std::vector<CPosition> positions;
    for (const CPosition& p : Load("solver-endgames.txt"))
        if (p.empties == state.range(0)) positions.push_back(p);
    SolveAll(state, positions, Threads(state.range(1)), CEndRule::American);
}
BENCHMARK(BM_SolveOwn)
    ->ArgsProduct({{14, 18, 22, 24}, {1, 0}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
