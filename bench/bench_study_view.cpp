// Benchmark of the study view's move values, a timed command-line run that prints a table:
// the time until every legal move's exact value is known at 20 empty squares (at 26 with
// --empties 26), the time until the first values of a midgame position appear, and the midgame
// depths reached in one second; on the board's share of the cores (all but two: one is the
// program's, one the graph's) and on one core. Positions from bench/data/study-view.txt; --empties
// N times only that set. With --calibrate FILE it fits the scale of Nimbo's evaluation to exact
// disc differences instead (positions in the endgame-test form, solved here). The leaves are
// valued by Nimbo's evaluation, as in the program.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/CMoveValueSearch.h"
#include "engine/PositionLine.h"
#include "plugins/nimbo/core/CNimboEvaluator.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::CMoveValueLimits;
using orvalis::engine::CMoveValueSearch;
using orvalis::engine::CMoveValueSet;
using orvalis::engine::LiveMoveValueLimits;

namespace {

using Clock = std::chrono::steady_clock;

const orvalis::nimbo::CNimboEvaluator kEvaluator;

struct CPosition {
    std::uint64_t player = 0;
    std::uint64_t opponent = 0;
    bool playerIsBlack = true;
    int empties = 0;
};

std::vector<CPosition> Load(const char* path) {
    std::vector<CPosition> positions;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        orvalis::engine::CPosition read;
        CPosition p;
        if (!orvalis::engine::ParsePositionLine(line, read, p.playerIsBlack)) continue;
        p = {read.player, read.opponent, p.playerIsBlack,
             orvalis::engine::Count(orvalis::engine::Empties(read))};
        positions.push_back(p);
    }
    return positions;
}

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Time until the search reports every move exact (limits as the board uses at that count of
// empty squares), and the time of its first report.
void TimeExact(const std::vector<CPosition>& positions, int empties, int threads) {
    CMoveValueSearch search(kEvaluator, threads, 21);
    std::vector<double> times, firsts;
    for (const CPosition& p : positions) {
        if (p.empties != empties) continue;
        const CMoveValueLimits limits = LiveMoveValueLimits();
        const Clock::time_point start = Clock::now();
        double first = -1;
        CMoveValueSet result;
        search.Run(
            p.player, p.opponent, p.playerIsBlack, limits,
            [&](const CMoveValueSet&) {
                if (first < 0) first = Seconds(start);
            },
            result);
        times.push_back(Seconds(start));
        firsts.push_back(first);
        std::printf("  %2d empties, %2d threads, position %zu: all exact after %.3f s\n", empties,
                    threads, times.size(), times.back());
    }
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    std::sort(firsts.begin(), firsts.end());
    std::printf(
        "%2d empties, %2d threads: all exact   median %7.3f s  max %7.3f s  (%zu positions)"
        "; first values max %.3f s\n",
        empties, threads, times[times.size() / 2], times.back(), times.size(), firsts.back());
}

// The midgame: time of the first report and the depth reached within one second.
void TimeMidgame(const std::vector<CPosition>& positions, int threads) {
    CMoveValueSearch search(kEvaluator, threads, 21);
    std::vector<double> firsts;
    std::vector<int> depths;
    for (const CPosition& p : positions) {
        if (p.empties < 30) continue;
        std::atomic<bool> stop{false};
        search.SetStopFlag(&stop);
        CMoveValueLimits limits = LiveMoveValueLimits();
        limits.maxDepth = 30;
        const Clock::time_point start = Clock::now();
        double first = -1;
        int depth = 0;
        std::thread timer([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            stop = true;
        });
        CMoveValueSet result;
        search.Run(
            p.player, p.opponent, p.playerIsBlack, limits,
            [&](const CMoveValueSet& set) {
                if (first < 0) first = Seconds(start);
                depth = set.depth;
            },
            result);
        timer.join();
        search.SetStopFlag(nullptr);
        firsts.push_back(first);
        depths.push_back(depth);
    }
    if (firsts.empty()) return;
    std::sort(firsts.begin(), firsts.end());
    std::sort(depths.begin(), depths.end());
    std::printf(
        "midgame (40 empties), %2d threads: first values max %.4f s; depth in 1 s: "
        "min %d median %d\n",
        threads, firsts.back(), depths.front(), depths[depths.size() / 2]);
}

// Least squares through the origin of the exact value of the position (side to move) on the
// raw static evaluation.
void Calibrate(const char* path) {
    const std::vector<CPosition> positions = Load(path);
    CEndgameSolver solver(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())), 21);
    double sxy = 0, sxx = 0;
    int n = 0;
    for (const CPosition& p : positions) {
        // The fit is done on the scaled value, so the printed factor multiplies the scale.
        const double x = kEvaluator.Evaluate(p.player, p.opponent, p.playerIsBlack) / 100.0;
        const double y = solver.Solve(p.player, p.opponent).value;
        sxy += x * y;
        sxx += x * x;
        ++n;
    }
    std::printf("%d positions: exact discs = %.3f x (current scaled value in discs)\n", n,
                sxx > 0 ? sxy / sxx : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--calibrate") == 0) {
        Calibrate(argv[2]);
        return 0;
    }
    // --empties N: only the exact values at N empty squares, on the board's share of the cores.
    const bool only = argc == 3 && std::strcmp(argv[1], "--empties") == 0;
    const char* path = argc > 1 && !only ? argv[1] : ORVALIS_BENCH_DATA "/study-view.txt";
    const std::vector<CPosition> positions = Load(path);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const std::time_t now = std::time(nullptr);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", std::gmtime(&now));
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("study_view_bench %s UTC, %d cores, load %.2f\n", date, cores, load);
    // The board's engine has every core but one (the graph's review has the last one).
    const int board = std::max(1, cores - 2);
    if (only) {
        TimeExact(positions, std::atoi(argv[2]), board);
        return 0;
    }
    // The 26-empty set takes up to two minutes a position: run it with --empties 26.
    TimeMidgame(positions, board);
    TimeExact(positions, 20, board);
    TimeMidgame(positions, 1);
    TimeExact(positions, 20, 1);
    return 0;
}
