// Benchmarks of the exact endgame solver: FFO #40-#49 (20 to 26 empties) and #50-#59 from
// bench/data/ffo40-59.txt, solved one after another on one thread and on all cores, with the
// total seconds, the nodes and the nodes per second; every value is checked against the file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/CEndgameSolver.h"

namespace {

struct CFfoPosition {
    std::uint64_t player = 0;
    std::uint64_t opponent = 0;
    int value = 0;
};

// The positions #first to #last of the FFO file: board, side to move, best moves, value, number.
std::vector<CFfoPosition> LoadFfo(int first, int last) {
    std::vector<CFfoPosition> positions;
    std::ifstream in(ORVALIS_BENCH_DATA "/ffo40-59.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 66 || line[0] == '#') continue;
        const std::size_t hash = line.rfind('#');
        const int number = std::stoi(line.substr(hash + 1));
        if (number < first || number > last) continue;
        CFfoPosition p;
        for (int i = 0; i < 64; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << i;
            if (line[static_cast<std::size_t>(i)] == line[65])
                p.player |= bit;
            else if (line[static_cast<std::size_t>(i)] != '-')
                p.opponent |= bit;
        }
        const std::size_t value = line.rfind(' ', hash - 2);
        p.value = std::stoi(line.substr(value + 1, hash - value - 2));
        positions.push_back(p);
    }
    return positions;
}

// range(0), range(1): the first and last FFO number; range(2): threads (0: all cores).
void BM_SolveFfo(benchmark::State& state) {
    const std::vector<CFfoPosition> positions =
        LoadFfo(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int threads = state.range(2) ? static_cast<int>(state.range(2))
                                       : static_cast<int>(std::thread::hardware_concurrency());
    CEndgameSolver solver(threads, 21);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        for (const CFfoPosition& p : positions) {
            const CEndgameSolver::CResult result = solver.Solve(p.player, p.opponent);
            nodes += result.nodes;
            if (result.value != p.value) state.SkipWithError("wrong value");
        }
    }
    state.counters["threads"] = threads;
    state.counters["nodes"] = static_cast<double>(nodes) / static_cast<double>(state.iterations());
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveFfo)
    ->Args({40, 49, 1})
    ->Args({40, 49, 0})
    ->Args({50, 59, 1})
    ->Args({50, 59, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
