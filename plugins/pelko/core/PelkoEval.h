// Pelko's evaluation: five tables of pattern values and PatternEval, the sum over the 24 line
// and corner patterns of a position, from black's point of view.
//
// Threads: The tables are constant and PatternEval only reads the board: any thread may evaluate at
// any time.
#pragma once

#include <array>
#include <cstdint>

#include "book/BookBoard.h"

namespace orvalis::pelko {

// A pattern of 8 squares s1..s8 has the index s1 * 3^7 + ... + s8 * 3^0 with each square's
// cell value (1 black, 0 empty, -1 white); the tables hold the indices 0..3280 and a negative
// index -i is worth -T[i].
inline constexpr int kPatternIndices = 3281;
using PatternTable = std::array<std::int8_t, kPatternIndices>;

struct CPelkoTables {
    PatternTable m_edge;
    PatternTable m_line2;
    PatternTable m_line3;
    PatternTable m_line4;
    PatternTable m_corner;
};

// The engine's trained tables (plugins/pelko/data/PelkoTables.cpp, made by pelko-train), the
// ones the engine plays on unless it is given others.
extern const CPelkoTables kPelkoTables;
// The naive tables (plugins/pelko/data/PelkoNaiveTables.cpp, pelko-train naive), on which
// "PelkoNaive.rvs" plays to show what the trained ones are worth; only that module links them.
extern const CPelkoTables kPelkoNaiveTables;

// The 24 patterns: four of each line table, in index order, then the eight corner blocks.
struct CPelkoPattern {
    int m_table;  // 0 edge, 1 line 2, 2 line 3, 3 line 4, 4 corner
    int m_squares[8];
};
extern const std::array<CPelkoPattern, 24> kPelkoPatterns;

// The index of pattern `p` on `board` (-3280 ... 3280).
int PatternIndex(const BookBoard& board, const CPelkoPattern& p);
// The value of `index` in `table` by the negative-index rule.
inline int PatternValue(const PatternTable& table, int index) {
    return index >= 0 ? table[index] : -table[-index];
}

// The sum of the sixteen line values plus the sum of the eight corner values halved (rounded
// towards zero). Black's point of view; never more than 1340 in magnitude.
int PatternEval(const BookBoard& board, const CPelkoTables& tables = kPelkoTables);

}  // namespace orvalis::pelko
