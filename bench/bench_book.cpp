// Opening-book benchmarks: the move rule, filling a tree with 2460 lines of 16 moves (the
// size of the largest built-in book) and the searches in a tree of that size.
#include <benchmark/benchmark.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "book/BookBoard.h"
#include "book/COpeningTree.h"
#include "model/SquareText.h"

namespace {

constexpr int kBookLines = 2460;
constexpr int kLineMoves = 16;

std::vector<int> LegalMoves(const BookBoard& board, int side) {
    std::vector<int> legal;
    for (int n = 10; n <= 80; ++n) {
        BookBoard trial = board;
        if (PlaceBookStone(trial, n, side)) legal.push_back(n);
    }
    return legal;
}

// A random walk from the start beginning with f5, sides alternating; empty when a side
// runs out of moves before `length`.
std::vector<int> RandomLine(std::mt19937& random, int length) {
    BookBoard board = BookStartBoard();
    std::vector<int> line;
    int side = BOOK_BLACK;
    while (static_cast<int>(line.size()) < length) {
        const std::vector<int> legal = LegalMoves(board, side);
        if (legal.empty()) return {};
        const int move = line.empty() ? BookSquare(6, 5) : legal[random() % legal.size()];
        PlaceBookStone(board, move, side);
        line.push_back(move);
        side = -side;
    }
    return line;
}

std::string LineText(const std::vector<int>& line) {
    std::string text;
    for (int move : line) {
        text += ColumnLetter(BookSquareX(move));
        text += RowDigit(BookSquareY(move));
    }
    return text;
}

// 2460 distinct 32-character lines, the same on every run.
const std::vector<std::string>& BookTexts() {
    static const std::vector<std::string> texts = [] {
        std::mt19937 random(2460u);
        std::set<std::string> seen;
        std::vector<std::string> lines;
        while (static_cast<int>(lines.size()) < kBookLines) {
            const std::vector<int> line = RandomLine(random, kLineMoves);
            if (line.empty()) continue;
            std::string text = LineText(line);
            if (seen.insert(text).second) lines.push_back(std::move(text));
        }
        return lines;
    }();
    return texts;
}

void BM_PlaceBookStone(benchmark::State& state) {
    std::mt19937 random(60u);
    std::vector<int> game;
    while (game.empty()) game = RandomLine(random, 56);
    for (auto _ : state) {
        BookBoard board = BookStartBoard();
        int side = BOOK_BLACK;
        for (int move : game) {
            benchmark::DoNotOptimize(PlaceBookStone(board, move, side));
            side = -side;
        }
        benchmark::DoNotOptimize(board);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(game.size()));
}
BENCHMARK(BM_PlaceBookStone);

void BM_BookLoad2460Lines(benchmark::State& state) {
    const std::vector<std::string>& texts = BookTexts();
    for (auto _ : state) {
        COpeningTree tree;
        tree.Create();
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(tree.AddLineText(text.c_str()));
        benchmark::DoNotOptimize(tree.CountLines());
        tree.Release();
    }
    state.SetItemsProcessed(state.iterations() * kBookLines);
}
BENCHMARK(BM_BookLoad2460Lines)->Unit(benchmark::kMillisecond);

// The position after the first `moves` moves of the first book line, or with `inBook`
// false of a line made with another seed (so, at 10 moves, not in the book).
BookBoard BookPosition(int moves, int& side, bool inBook = true) {
    BookBoard board = BookStartBoard();
    side = BOOK_BLACK;
    static const std::string other = [] {
        std::mt19937 random(1u);
        std::vector<int> line;
        while (line.empty()) line = RandomLine(random, kLineMoves);
        return LineText(line);
    }();
    const std::string& text = inBook ? BookTexts().front() : other;
    for (int i = 0; i < moves; ++i) {
        PlaceBookStone(board, BookSquare(ColumnOfLetter(text[2 * i]), RowOfDigit(text[2 * i + 1])),
                       side);
        side = -side;
    }
    return board;
}

class CBookTreeFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        m_tree.Create();
        for (const std::string& text : BookTexts()) m_tree.AddLineText(text.c_str());
        m_tree.Seed(1);
    }
    void TearDown(const benchmark::State&) override { m_tree.Release(); }

protected:
    COpeningTree m_tree;
};

// Arguments: policy, moves played before the probe, and whether the probe is missing from
// the book (then the walk covers the whole tree, as after leaving the book).
BENCHMARK_DEFINE_F(CBookTreeFixture, BM_BookFindMove)(benchmark::State& state) {
    const int policy = static_cast<int>(state.range(0));
    int side = 0;
    const BookBoard probe =
        BookPosition(static_cast<int>(state.range(1)), side, state.range(2) == 0);
    int found = 0;
    for (auto _ : state) {
        found = m_tree.FindMove(probe, policy, side);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found != 0;
}
BENCHMARK_REGISTER_F(CBookTreeFixture, BM_BookFindMove)
    ->ArgNames({"policy", "moves", "miss"})
    ->Args({BOOK_UNIFORM, 4, 0})
    ->Args({BOOK_WEIGHTED, 4, 0})
    ->Args({BOOK_UNIFORM, 10, 0})
    ->Args({BOOK_WEIGHTED, 10, 0})
    ->Args({BOOK_UNIFORM, 10, 1})
    ->Args({BOOK_WEIGHTED, 10, 1})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_DEFINE_F(CBookTreeFixture, BM_BookListMoves)(benchmark::State& state) {
    int side = 0;
    const BookBoard probe = BookPosition(static_cast<int>(state.range(0)), side);
    int count = 0;
    for (auto _ : state) {
        const int* moves = nullptr;
        m_tree.ListMoves(probe, side, moves, count);
        benchmark::DoNotOptimize(moves);
    }
    state.counters["listed"] = count;
}
BENCHMARK_REGISTER_F(CBookTreeFixture, BM_BookListMoves)
    ->ArgNames({"moves"})
    ->Arg(4)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
