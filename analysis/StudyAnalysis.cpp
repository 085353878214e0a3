// The study tools: board orientation and empty lists, the exact lookahead and endgame-analysis
// steps on the bitboard solver, and the evaluation list with its sort.
#include "analysis/StudyAnalysis.h"

#include <algorithm>
#include <cstdio>

#include "engine/Square.h"
#include "model/UiText.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::ColumnLetter;

namespace {

// The buffer holds 159 characters and the terminator; snprintf cuts anything longer. Arguments go
// through C varargs, so a std::string has to be passed as c_str().
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

char Letter(int square) {
    return ColumnLetter(BookSquareX(square));
}

// The exact value, for side 1, of the position after side 1 has played: side -1 is to move.
// Solved on the host's terms (a worker thread in the program); nothing when aborted.
int SolveAfterMove(IStudyHost& host, CStudySolver& solver, const BookBoard& after) {
    std::uint64_t ones = 0;
    std::uint64_t minusOnes = 0;
    ToBitboards(after, ones, minusOnes);
    CEndgameSolver::CResult result;
    // Side -1 is to move, so its discs go first. The lambda writes to a local by reference, which
    // relies on Run returning only after the work has ended.
    host.Run([&] { result = solver.Solver().Solve(minusOnes, ones); });
    // The solver's value is for side -1, hence the sign change: -6 for it is +6 for side 1. After
    // an abort this is no finished result, so callers test Abort() before showing it.
    return -result.value;
}

}  // namespace

BookBoard OrientBoard(const BookBoard& board, int side) {
    BookBoard oriented = board;
    // Only 1 and -1 change sign; every other cell value stays as it is.
    if (side == -1)
        for (std::int8_t& cell : oriented.cells)
            if (cell == 1 || cell == -1) cell = static_cast<std::int8_t>(-cell);
    return oriented;
}

SolverEmptyList MakeSolverEmptyList(const BookBoard& board) {
    SolverEmptyList list;
    // Ascending cell order matters: AnalyseMove settles ties by it. The count test keeps writes
    // inside the 64-entry array.
    for (int cell = 0; cell < static_cast<int>(board.cells.size()); ++cell)
        if (board.cells[cell] == BOOK_EMPTY && list.count < 64) list.squares[list.count++] = cell;
    return list;
}

int BoardValue(const BookBoard& board) {
    int value = 0;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) value += board.cells[BookSquare(x, y)];
    return value;
}

void ToBitboards(const BookBoard& board, std::uint64_t& ones, std::uint64_t& minusOnes) {
    const orvalis::engine::CBlackWhite discs = DiscsOf(board);
    ones = discs.black;
    minusOnes = discs.white;
}

int LookaheadMove(IStudyHost& host, CStudySolver& solver, const BookBoard& board, int side, int x,
                  int y, int& value) {
    BookBoard after = OrientBoard(board, side);
    solver.Abort() = false;
    PlaceBookStone(after, BookSquare(x, y), 1);
    const char letter = ColumnLetter(x);
    host.Status(Format(UiText("StudyAnalysis", "%c%d を調べています").c_str(), letter, y));
    value = SolveAfterMove(host, solver, after);
    if (solver.Abort()) return 0;
    host.Output(Format("%c%d = %+02d", letter, y, value));
    return 1;
}

int AnalyseMove(IStudyHost& host, CStudySolver& solver, const BookBoard& board, int side, int n,
                int x, int y, int& gameValue) {
    const BookBoard oriented = OrientBoard(board, side);
    const SolverEmptyList list = MakeSolverEmptyList(oriented);
    solver.Abort() = false;
    int best = -10000;
    int bestMove = -1;
    // Each move is solved exactly, so the best so far in the status text is exact too; among
    // equal values the first in list order (a1, b1, ..., h8) stays the best.
    for (int j = 0; j < list.count && !solver.Abort(); ++j) {
        const int s = list.squares[j];
        BookBoard after = oriented;
        if (!PlaceBookStone(after, s, 1)) continue;
        if (bestMove < 0)
            host.Status(Format(UiText("StudyAnalysis", "%c%d から読み切りを開始します. ").c_str(),
                               Letter(s), BookSquareY(s)));
        else
            host.Status(Format(UiText("StudyAnalysis", "%c%d を調べています. [%+d %c%d]").c_str(),
                               Letter(s), BookSquareY(s), best, Letter(bestMove),
                               BookSquareY(bestMove)));
        const int v = SolveAfterMove(host, solver, after);
        if (solver.Abort()) break;
        if (bestMove < 0 || v > best) {
            bestMove = s;
            best = v;
        }
    }
    if (solver.Abort()) return 0;

    if (side == -1) best = -best;
    const std::string color =
        side == 1 ? UiText("StudyAnalysis", "黒") : UiText("StudyAnalysis", "白");
    std::string line;
    if (best == gameValue) {
        line = Format(UiText("StudyAnalysis", "第%d手 %s %c%d： 最善手").c_str(), n, color.c_str(),
                      ColumnLetter(x), y);
    } else {
        line = Format(UiText("StudyAnalysis", "第%d手 %s %c%d： %c%d が最善手 ").c_str(), n,
                      color.c_str(), ColumnLetter(x), y, Letter(bestMove), BookSquareY(bestMove));
        gameValue = best;
    }
    if (gameValue > 0)
        line += Format(UiText("StudyAnalysis", "  黒%d石勝ち").c_str(), gameValue);
    else if (gameValue < 0)
        line += Format(UiText("StudyAnalysis", "  白%d石勝ち").c_str(), -gameValue);
    else
        line += UiText("StudyAnalysis", "  引き分け");
    host.Output(line);
    return 1;
}

void ComputeEvaluations(IStudyHost& host, const BookBoard& board, int side,
                        const CPosStateFunction& posState, CEvaluationList& list) {
    list.count = 0;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const int square = BookSquare(x, y);
            BookBoard trial = board;
            if (!PlaceBookStone(trial, square, side)) continue;
            const char letter = ColumnLetter(x);
            host.Status(Format(UiText("StudyAnalysis", "%c%d を調べています").c_str(), letter, y));
            int v = 0;
            host.Run([&] { v = posState(board, square, side); });
            v = std::clamp(v, -9999, 9999);
            list.values[list.count] = v;
            list.squares[list.count] = square;
            host.Output(Format("%c%d = %d", letter, y, v));
            ++list.count;
        }
    SortEvaluations(list);
}

void SortEvaluations(CEvaluationList& list) {
    for (int k = 0; k + 1 < list.count; ++k) {
        int j = k;
        // The strict comparison keeps the earliest of equal largest values.
        for (int i = k + 1; i < list.count; ++i)
            if (list.values[i] > list.values[j]) j = i;
        // Shifting the entries between k and j down by one, rather than swapping the first and
        // the chosen one, keeps equal values in their scan order.
        std::rotate(list.values.begin() + k, list.values.begin() + j, list.values.begin() + j + 1);
        // The same rotation as for the values, so each square stays at its value's index. With
        // values 5, 5, 9 the first pass gives 9, 5, 5 with both fives in their old order.
        std::rotate(list.squares.begin() + k, list.squares.begin() + j,
                    list.squares.begin() + j + 1);
    }
}
