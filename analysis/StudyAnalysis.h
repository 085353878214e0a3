// The study tools on the opening book's board: one move of the complete lookahead, one move of
// the endgame analysis (both exact, on the bitboard solver) and the evaluation list of every
// legal move. Standard C++ only; what they show goes through an IStudyHost.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "book/BookBoard.h"
#include "engine/CEndgameSolver.h"

// For side 1 a plain copy; for side -1 every 1 becomes -1 and every -1 becomes 1. The tools
// always search with the side to move as 1.
BookBoard OrientBoard(const BookBoard& board, int side);

// The empty squares of a board, found by scanning cells 0 to 90 in ascending order: a1, b1,
// ..., h1, a2, ..., h8.
struct SolverEmptyList {
    std::array<int, 64> squares{};
    int count = 0;
};
SolverEmptyList MakeSolverEmptyList(const BookBoard& board);

// (discs of side 1) - (discs of side -1): empty squares count for nobody.
int BoardValue(const BookBoard& board);

// The discs of side 1 and of side -1 as the solver's bitboards (a1 = bit 0, h8 = bit 63).
void ToBitboards(const BookBoard& board, std::uint64_t& ones, std::uint64_t& minusOnes);

// What the tools need of the program around them. Status and Output are called on the thread
// that called the tool; Run may run its work elsewhere.
class IStudyHost {
public:
    virtual ~IStudyHost() = default;
    // The first status pane.
    virtual void Status(const std::string& text) = 0;
    // One line of the output window.
    virtual void Output(const std::string& text) = 0;
    // Runs `work` to its end and returns then. The program runs it on a worker thread, keeps
    // the window painted meanwhile and sets the tool's abort flag when Escape is pressed.
    virtual void Run(const std::function<void()>& work) = 0;
};

// One command's solver and its abort flag, which is the solver's stop flag: set, it ends any
// running search at once.
class CStudySolver {
public:
    explicit CStudySolver(int threads, int tableBits = 20) : m_solver(threads, tableBits) {
        m_solver.SetStopFlag(&m_abort);
    }
    orvalis::engine::CEndgameSolver& Solver() { return m_solver; }
    std::atomic<bool>& Abort() { return m_abort; }

private:
    std::atomic<bool> m_abort{false};
    orvalis::engine::CEndgameSolver m_solver;
};

// The exact final disc difference of the position after `side` plays (x, y) on board, for
// that side, under perfect play. Shows "%c%d を調べています" and writes "%c%d = %+02d". The
// caller has made sure that the move is legal. 1, or 0 when the abort flag ended the search
// (nothing is written then).
int LookaheadMove(IStudyHost& host, CStudySolver& solver, const BookBoard& board, int side, int x,
                  int y, int& value);

// Move n of a finished game, played by `side` at (x, y) on board. gameValue holds the value of
// the position after that move from black's point of view; it becomes the best value when the
// move was not best. Writes the line "第%d手 ..." with the result. 1, or 0 when interrupted.
int AnalyseMove(IStudyHost& host, CStudySolver& solver, const BookBoard& board, int side, int n,
                int x, int y, int& gameValue);

// The value of the position after `side` plays `square` on `board`, for that side (the
// evaluation routine's NimboPosState). It gets a copy of the board.
using CPosStateFunction = std::function<int(const BookBoard& board, int square, int side)>;

// Values and square numbers (column + 9 * row) at the same index, best first.
struct CEvaluationList {
    std::array<int, 64> values{};
    std::array<int, 64> squares{};
    int count = 0;
};

// Asks `posState` for every legal move of `side` in the order a1, a2, ..., a8, b1, ..., h8,
// showing "%c%d を調べています" and writing "%c%d = %d" for each; values are limited to
// -9999..9999. The list is then sorted by value, highest first, equal values in that order.
void ComputeEvaluations(IStudyHost& host, const BookBoard& board, int side,
                        const CPosStateFunction& posState, CEvaluationList& list);
// The sort of ComputeEvaluations: a selection sort that moves the first largest value of the
// rest to the front of it, so that equal values keep their order.
void SortEvaluations(CEvaluationList& list);
