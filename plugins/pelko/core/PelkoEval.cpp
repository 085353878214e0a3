// PatternEval and the 24 patterns it reads.
#include "plugins/pelko/core/PelkoEval.h"

#include "engine/Square.h"

namespace orvalis::pelko {

namespace {

// A row from column a to h, or a column from row 1 to 8.
constexpr CPelkoPattern Row(int table, int row) {
    CPelkoPattern p{table, {}};
    for (int i = 0; i < 8; ++i) p.m_squares[i] = BookSquare(i + 1, row);
    return p;
}
constexpr CPelkoPattern Column(int table, int column) {
    CPelkoPattern p{table, {}};
    for (int i = 0; i < 8; ++i) p.m_squares[i] = BookSquare(column, i + 1);
    return p;
}

// A corner block: four squares from the corner along one edge, then the parallel line.
// `squares` is eight square names in a row ("a1b1c1d1a2b2c2d2").
constexpr CPelkoPattern Corner(const char* squares) {
    CPelkoPattern p{4, {}};
    for (int i = 0; i < 8; ++i) p.m_squares[i] = engine::BookCellOfName({squares + 2 * i, 2});
    return p;
}

}  // namespace

const std::array<CPelkoPattern, 24> kPelkoPatterns = {
    Row(0, 1),
    Row(0, 8),
    Column(0, 1),
    Column(0, 8),  //
    Row(1, 2),
    Row(1, 7),
    Column(1, 2),
    Column(1, 7),  //
    Row(2, 3),
    Row(2, 6),
    Column(2, 3),
    Column(2, 6),  //
    Row(3, 4),
    Row(3, 5),
    Column(3, 4),
    Column(3, 5),  //
    Corner("a1b1c1d1a2b2c2d2"),
    Corner("a1a2a3a4b1b2b3b4"),
    Corner("h1g1f1e1h2g2f2e2"),
    Corner("h1h2h3h4g1g2g3g4"),
    Corner("a8b8c8d8a7b7c7d7"),
    Corner("a8a7a6a5b8b7b6b5"),
    Corner("h8g8f8e8h7g7f7e7"),
    Corner("h8h7h6h5g8g7g6g5"),
};

int PatternIndex(const BookBoard& board, const CPelkoPattern& p) {
    int index = 0;
    for (int square : p.m_squares) index = index * 3 + board.cells[square];
    return index;
}

int PatternEval(const BookBoard& board, const CPelkoTables& tables) {
    const PatternTable* const byKind[5] = {&tables.m_edge, &tables.m_line2, &tables.m_line3,
                                           &tables.m_line4, &tables.m_corner};
    int lines = 0;
    int corners = 0;
    for (int i = 0; i < 16; ++i) {
        const CPelkoPattern& p = kPelkoPatterns[i];
        lines += PatternValue(*byKind[p.m_table], PatternIndex(board, p));
    }
    for (int i = 16; i < 24; ++i)
        corners += PatternValue(tables.m_corner, PatternIndex(board, kPelkoPatterns[i]));
    return lines + corners / 2;
}

}  // namespace orvalis::pelko
