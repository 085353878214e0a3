// Move requests of Rilo and Pipa timed on fixed positions from random games: 41 stones (depth
// 3), 45 stones (depth 4) and 54 stones (depth 10, searched to the end without pruning).
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "plugins/pipa/PipaCore.h"
#include "plugins/rilo/RiloCore.h"

using orvalis::pipa::CPipaAnswer;
using orvalis::pipa::PipaThink;
using orvalis::rilo::CRiloAnswer;
using orvalis::rilo::RiloThink;

namespace {

using Board = std::array<unsigned char, 64>;

struct CBenchPosition {
    int stones;
    int own;                          // 1 black, 2 white
    std::array<const char*, 8> rows;  // row 1 first: '*' black, 'O' white, '.' empty
};

// The array index is the benchmark argument, so reordering entries changes which board a reported
// number such as /3 refers to. Each row string must hold at least eight characters, because
// ToBoard reads columns 0 to 7 without checking the length.
const CBenchPosition kPositions[] = {
    {41,
     2,
     {"****OOO.", ".**O.O..", "OOOOO*..", ".O.O****", "..OO**..", ".**O**O.", "...*OOOO",
      "..*...O*"}},
    {41,
     2,
     {"O.*.....", "***.....", "**OO..*.", "**OOO**O", ".**O*.*.", "OO*OOO*O", "..O****.",
      "..OO***."}},
    {41,
     2,
     {".OOO*...", ".*O**..*", ".**O*O*O", "..**OOO.", "O****OOO", "OO*.*OO.", "O.*.OO..",
      ".....O*."}},
    {45,
     2,
     {"*O......", "*O...O..", "*O****O.", "*O*****O", "OOO*****", "O.*****.", "..*.O*OO",
      "..******"}},
    {45,
     2,
     {".O***...", "..O**...", ".O*O**O.", "**O****.", "**O***O.", "O*OO**OO", "..OOOOO.",
      ".*OOO*.."}},
    {45,
     2,
     {".O*...O.", ".O**.O..", "*OO*O...", "OO*O*OOO", ".O***OO*", ".O*OOO**", ".***.**.",
      "***..***"}},
    {54,
     1,
     {"OOO*****", "*OO***OO", "**O****O", ".*OOOOOO", "*OO*OOOO", ".*O*OO..", "*.OO***.",
      "..O*.O.*"}},
    {54,
     1,
     {".*.*****", "..***O**", "O.**O*O*", "O.O*O*O*", "OOOOO***", "OO*OOO**", "O*.*O*O*",
      "*..O**.O"}},
    {54,
     1,
     {"OOOOOOOO", "O***OO..", ".*O.*O**", "***OOO**", "****OO**", "OOOO*O.*", ".*.OOOO.",
      ".**OOO*."}},
};
// Derived from the array, so a new position is picked up by both benchmarks; the nine entries here
// give arguments 0 to 8.
constexpr int kPositionCount = static_cast<int>(sizeof kPositions / sizeof kPositions[0]);

Board ToBoard(const CBenchPosition& p) {
    Board b{};
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
            const char c = p.rows[static_cast<std::size_t>(row)][column];
            // Squares are stored column by column while the strings run row by row, hence the
            // swapped indices: the 'O' at e1 of the first position (row 0, column 4) lands at 4 *
            // 8 + 0 = 32 as 2.
            b[static_cast<std::size_t>(column * 8 + row)] = c == '*' ? 1 : c == 'O' ? 2 : 0;
        }
    return b;
}

// Reverses the column * 8 + row index: 26 gives column 3 and row 2, so "d3". A negative square has
// no name and must be caught first.
std::string Label(const CBenchPosition& p, int square) {
    std::string s = std::to_string(p.stones) + " stones, ";
    s += square < 0 ? std::string("no move")
                    : std::string{static_cast<char>('a' + square / 8),
                                  static_cast<char>('1' + square % 8)};
    return s;
}

void BM_RiloThink(benchmark::State& state) {
    const CBenchPosition& p = kPositions[state.range(0)];
    // Converted before the loop so that only the move request is timed.
    const Board b = ToBoard(p);
    CRiloAnswer answer{};
    for (auto _ : state) {
        // The opponent comes before the own color here; 3 - own swaps the codes 1 and 2.
        answer = RiloThink(b.data(), 3 - p.own, p.own);
        // Keeps the compiler from dropping a search whose result is otherwise overwritten unread.
        benchmark::DoNotOptimize(answer);
    }
    // Shows the last answer beside the timing, so a speed change that also alters the move, value
    // or depth is noticeable.
    state.SetLabel(Label(p, answer.square) + " value " + std::to_string(answer.value) + " depth " +
                   std::to_string(answer.depth));
}
// DenseRange includes both ends, hence the - 1.
BENCHMARK(BM_RiloThink)->DenseRange(0, kPositionCount - 1)->Unit(benchmark::kMillisecond);

void BM_PipaThink(benchmark::State& state) {
    const CBenchPosition& p = kPositions[state.range(0)];
    const Board b = ToBoard(p);
    CPipaAnswer answer{};
    for (auto _ : state) {
        answer = PipaThink(b.data(), p.own);
        benchmark::DoNotOptimize(answer);
    }
    state.SetLabel(Label(p, answer.square));
}
BENCHMARK(BM_PipaThink)->DenseRange(0, kPositionCount - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
