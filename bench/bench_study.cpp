// Benchmark of the complete lookahead as the command runs it: every legal move of FFO positions
// solved exactly, one search after another on all cores, with the table size the program uses.
// The best move's value is checked against the file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "analysis/StudyAnalysis.h"
#include "engine/PositionLine.h"

namespace {

struct CFfoBoard {
    BookBoard board;
    int side = 1;
    int value = 0;
};

std::vector<CFfoBoard> LoadFfoBoards(int first, int last) {
    std::vector<CFfoBoard> positions;
    std::ifstream in(ORVALIS_BENCH_DATA "/ffo40-59.txt");
    std::string line;
    while (std::getline(in, line)) {
        orvalis::engine::CBlackWhite discs;
        bool blackToMove = true;
        if (!orvalis::engine::ParsePositionLine(line, discs, blackToMove)) continue;
        const std::size_t hash = line.rfind('#');
        const int number = std::stoi(line.substr(hash + 1));
        if (number < first || number > last) continue;
        CFfoBoard p;
        p.board = EmptyBookBoard();
        SetDiscs(p.board, discs);
        p.side = blackToMove ? 1 : -1;
        const std::size_t value = line.rfind(' ', hash - 2);
        p.value = std::stoi(line.substr(value + 1, hash - value - 2));
        positions.push_back(p);
    }
    return positions;
}

// Runs the work on this thread and drops the texts.
class CQuietHost : public IStudyHost {
public:
    void Status(const std::string&) override {}
    void Output(const std::string&) override {}
    void Run(const std::function<void()>& work) override { work(); }
};

// range(0), range(1): the first and last FFO number; range(2): threads (0: all cores).
void BM_LookaheadFfo(benchmark::State& state) {
    const std::vector<CFfoBoard> positions =
        LoadFfoBoards(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int threads = state.range(2) ? static_cast<int>(state.range(2))
                                       : static_cast<int>(std::thread::hardware_concurrency());
    CStudySolver solver(threads, 18);
    CQuietHost host;
    int moves = 0;
    for (auto _ : state) {
        for (const CFfoBoard& p : positions) {
            int best = -100;
            for (int square = 10; square <= 80; ++square) {
                BookBoard trial = p.board;
                if (!PlaceBookStone(trial, square, p.side)) continue;
                int value = 0;
                LookaheadMove(host, solver, p.board, p.side, square % 9, square / 9, value);
                best = std::max(best, value);
                ++moves;
            }
            if (best != p.value) state.SkipWithError("wrong value");
        }
    }
    state.counters["threads"] = threads;
    state.counters["moves"] = moves / static_cast<double>(state.iterations());
}
// #40-#44 (20 to 24 empties) by default; --benchmark_filter=/40/49/ for the whole first set.
BENCHMARK(BM_LookaheadFfo)
    ->Args({40, 44, 0})
    ->Args({40, 49, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
