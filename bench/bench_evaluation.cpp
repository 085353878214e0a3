// The study view's cost per leaf: one static evaluation of a bitboard position for the side to
// move, as the move-value search calls it at every leaf (Nimbo's, and Vela's with its committed
// weights, through the evaluation interface), over the positions of bench/data/study-view.txt
// (20, 26 and 40 empty squares) and their children.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/IEvaluator.h"
#include "engine/PositionLine.h"
#include "engine/VelaEval.h"
#include "engine/VelaWeights.h"
#include "plugins/nimbo/core/CNimboEvaluator.h"

namespace {

struct CLeaf {
    std::uint64_t player = 0;
    std::uint64_t opponent = 0;
    bool playerIsBlack = true;
};

std::vector<CLeaf> LoadLeaves() {
    std::vector<CLeaf> leaves;
    std::ifstream in(ORVALIS_BENCH_DATA "/study-view.txt");
    std::string line;
    while (std::getline(in, line)) {
        orvalis::engine::CPosition p;
        bool blackToMove = true;
        if (!orvalis::engine::ParsePositionLine(line, p, blackToMove)) continue;
        leaves.push_back({p.player, p.opponent, blackToMove});
        leaves.push_back({p.opponent, p.player, !blackToMove});
    }
    return leaves;
}

// One evaluation a round, the leaves in turn, through the interface the searches call.
void TimeLeaves(benchmark::State& state, const std::vector<CLeaf>& leaves,
                const orvalis::engine::IEvaluator& evaluator) {
    std::size_t i = 0;
    for (auto _ : state) {
        const CLeaf& leaf = leaves[i];
        benchmark::DoNotOptimize(
            evaluator.Evaluate(leaf.player, leaf.opponent, leaf.playerIsBlack));
        i = i + 1 == leaves.size() ? 0 : i + 1;
    }
}

void BM_StudyViewLeaf(benchmark::State& state) {
    const std::vector<CLeaf> leaves = LoadLeaves();
    if (leaves.empty()) {
        state.SkipWithError("no positions in study-view.txt");
        return;
    }
    TimeLeaves(state, leaves, orvalis::nimbo::CNimboEvaluator());
}
BENCHMARK(BM_StudyViewLeaf);

void BM_VelaLeaf(benchmark::State& state) {
    const std::vector<CLeaf> leaves = LoadLeaves();
    orvalis::engine::vela::CVelaWeights weights;
    std::string error;
    if (leaves.empty() || !orvalis::engine::vela::LoadWeights(ORVALIS_VELA_WEIGHTS, weights, error)) {
        state.SkipWithError(leaves.empty() ? "no positions in study-view.txt" : error.c_str());
        return;
    }
    TimeLeaves(state, leaves, orvalis::engine::CVelaEvaluator(weights));
}
BENCHMARK(BM_VelaLeaf);

// Loading the weights file, as a program does at start-up.
void BM_VelaLoadWeights(benchmark::State& state) {
    for (auto _ : state) {
        orvalis::engine::vela::CVelaWeights weights;
        std::string error;
        if (!orvalis::engine::vela::LoadWeights(ORVALIS_VELA_WEIGHTS, weights, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        const orvalis::engine::CVelaEvaluator vela(weights);
        benchmark::DoNotOptimize(vela.Evaluate(1, 2));
    }
}
BENCHMARK(BM_VelaLoadWeights)->Unit(benchmark::kMillisecond);

}  // namespace
