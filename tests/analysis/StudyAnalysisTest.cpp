// The study tools on the book board: the lookahead and endgame-analysis steps against the plain
// one-sided minimax on the 91-cell board (kept here as the oracle), their texts and tie rule,
// the abort flag, and the evaluation list with its clamp and sort.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/StudyAnalysis.h"

namespace {

// The oracle: full-width minimax from side 1's point of view, each node cut only against its
// parent's best so far, the empty squares tried in list order with the last one swapped in.
int EndgameSolve(const BookBoard& board, int* list, int c, int side, int bound, int passed) {
    if (c == 1) {
        BookBoard after = board;
        if (PlaceBookStone(after, list[0], side)) return BoardValue(after);
        if (PlaceBookStone(after, list[0], -side)) return BoardValue(after);
        return BoardValue(board);
    }
    int copy[64];
    for (int i = 0; i < c - 1; ++i) copy[i] = list[i];
    int best = side == 1 ? -64 : 64;
    int moves = 0;
    for (int j = 0; j < c; ++j) {
        const int s = list[j];
        BookBoard after = board;
        if (!PlaceBookStone(after, s, side)) continue;
        ++moves;
        if (j < c - 1) copy[j] = list[c - 1];
        const int v = EndgameSolve(after, copy, c - 1, -side, best, 0);
        if (j < c - 1) copy[j] = s;
        if (side == 1 ? v > best : v < best) {
            best = v;
            if (side == 1 ? v >= bound : v <= bound) return v;
        }
    }
    if (moves > 0) return best;
    if (passed) return BoardValue(board);
    return EndgameSolve(board, list, c, -side, side == 1 ? -64 : 64, 1);
}

// The oracle's value of side 1's move at square on an oriented board.
int OracleMoveValue(const BookBoard& oriented, int square) {
    BookBoard after = oriented;
    EXPECT_TRUE(PlaceBookStone(after, square, 1));
    SolverEmptyList list = MakeSolverEmptyList(after);
    if (list.count == 0) return BoardValue(after);
    return EndgameSolve(after, list.squares.data(), list.count, -1, -10000, 0);
}

// Runs the work here and keeps the texts; it can set the abort flag before the work starts.
class CRecordingHost : public IStudyHost {
public:
    void Status(const std::string& text) override { statuses.push_back(text); }
    void Output(const std::string& text) override { output.push_back(text); }
    void Run(const std::function<void()>& work) override {
        ++runs;
        if (abortAtRun == runs) abort->store(true);
        work();
    }
    std::vector<std::string> statuses;
    std::vector<std::string> output;
    int runs = 0;
    int abortAtRun = 0;  // 0: never
    std::atomic<bool>* abort = nullptr;
};

// A book board from 64 characters a1..h8: 'X' 1, 'O' -1, anything else empty.
BookBoard Board(const std::string& squares) {
    BookBoard board = EmptyBookBoard();
    for (int i = 0; i < 64; ++i) {
        const char c = squares[static_cast<std::size_t>(i)];
        board.cells[BookSquare(i % 8 + 1, i / 8 + 1)] = c == 'X' ? 1 : c == 'O' ? -1 : 0;
    }
    return board;
}

// A position reached by random legal moves from the start, with `empties` squares left (or
// fewer when the game ends first), and the side to move (passing when it must).
BookBoard RandomPosition(std::mt19937& random, int empties, int& side) {
    BookBoard board = BookStartBoard();
    side = 1;
    while (MakeSolverEmptyList(board).count > empties) {
        std::vector<int> moves;
        for (int s = 10; s <= 80; ++s) {
            BookBoard trial = board;
            if (PlaceBookStone(trial, s, side)) moves.push_back(s);
        }
        if (moves.empty()) {
            bool other = false;
            for (int s = 10; s <= 80 && !other; ++s) {
                BookBoard trial = board;
                other = PlaceBookStone(trial, s, -side);
            }
            if (!other) break;
            side = -side;
            continue;
        }
        PlaceBookStone(board, moves[random() % moves.size()], side);
        side = -side;
    }
    return board;
}

std::vector<int> LegalSquares(const BookBoard& board, int side) {
    std::vector<int> moves;
    for (int s = 10; s <= 80; ++s) {
        BookBoard trial = board;
        if (PlaceBookStone(trial, s, side)) moves.push_back(s);
    }
    return moves;
}

std::string SquareName(int square) {
    return std::string(1, static_cast<char>(96 + square % 9)) + std::to_string(square / 9);
}

}  // namespace

TEST(StudyBoard, OrientSwapsOnlyTheDiscsAndTheEmptyListRunsA1ToH8) {
    const BookBoard start = BookStartBoard();
    EXPECT_EQ(OrientBoard(start, 1), start);
    const BookBoard swapped = OrientBoard(start, -1);
    for (int cell = 0; cell < 91; ++cell) {
        const int c = start.cells[cell];
        EXPECT_EQ(swapped.cells[cell], c == 1 || c == -1 ? -c : c) << cell;
    }
    const SolverEmptyList list = MakeSolverEmptyList(start);
    ASSERT_EQ(list.count, 60);
    EXPECT_EQ(list.squares[0], 10);   // a1
    EXPECT_EQ(list.squares[1], 11);   // b1
    EXPECT_EQ(list.squares[8], 19);   // a2
    EXPECT_EQ(list.squares[59], 80);  // h8
    EXPECT_EQ(BoardValue(start), 0);
}

// Every legal move's exact value, from the mover's side, as the oracle finds it, on random
// positions of both colours to move, with passes and games that end early.
TEST(StudyLookahead, EveryMoveValueMatchesTheOracle) {
    std::mt19937 random(20261218);
    CStudySolver solver(2, 16);
    int checked = 0;
    for (int i = 0; i < 120; ++i) {
        int side = 1;
        const BookBoard board = RandomPosition(random, 3 + i % 7, side);
        const BookBoard oriented = OrientBoard(board, side);
        for (const int s : LegalSquares(board, side)) {
            CRecordingHost host;
            int value = 99;
            ASSERT_EQ(LookaheadMove(host, solver, board, side, s % 9, s / 9, value), 1);
            ASSERT_EQ(value, OracleMoveValue(oriented, s)) << "position " << i << " " << s;
            char text[32];
            std::snprintf(text, sizeof text, "%s = %+02d", SquareName(s).c_str(), value);
            EXPECT_EQ(host.output, std::vector<std::string>{text});
            EXPECT_EQ(host.statuses, std::vector<std::string>{SquareName(s) + " を調べています"});
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

TEST(StudyLookahead, TextsPrintTheSignAndEveryDigit) {
    struct Case {
        const char* squares;
        int side;
        int x, y;
        const char* line;
    };
    const Case cases[] = {
        // a1 takes b1..g1: nine black discs on the board, nothing left for white.
        {"-OOOOOOX"
         "X-------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------",
         1, 1, 1, "a1 = +9"},
        // The same for white, valued for white.
        {"-XXXXXXO"
         "O-------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------",
         -1, 1, 1, "a1 = +9"},
        // b1 takes c1 and d1, and white has no disc left.
        {"--OOX---"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------",
         1, 2, 1, "b1 = +4"},
        // a1 takes b1; nobody can move then, three discs each.
        {"-OX-----"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "-----OOO",
         1, 1, 1, "a1 = +0"},
        // For white the same position is one of the opponent's.
        {"-XO-----"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "--------"
         "-----XXX",
         -1, 1, 1, "a1 = +0"},
    };
    CStudySolver solver(1, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const BookBoard board = Board(c.squares);
        CRecordingHost host;
        int value = 0;
        ASSERT_EQ(LookaheadMove(host, solver, board, c.side, c.x, c.y, value), 1);
        EXPECT_EQ(value, OracleMoveValue(OrientBoard(board, c.side), BookSquare(c.x, c.y)));
        EXPECT_EQ(host.output, std::vector<std::string>{c.line});
    }
}

// A move after which nobody can fill the last empty square: the value is the disc difference of
// the board as it stands, the empty square counting for nobody.
TEST(StudyLookahead, AnEmptySquareNobodyMayFillCountsForNobody) {
    // h8 stays empty: after a1 no disc of either colour touches it in a line.
    std::string squares(64, 'X');
    squares[0] = '-';   // a1, black's move: takes b1
    squares[1] = 'O';   // b1
    squares[63] = '-';  // h8, surrounded by black only
    const BookBoard board = Board(squares);
    CStudySolver solver(1, 12);
    CRecordingHost host;
    int value = 0;
    ASSERT_EQ(LookaheadMove(host, solver, board, 1, 1, 1, value), 1);
    EXPECT_EQ(value, 63);
    EXPECT_EQ(host.output, std::vector<std::string>{"a1 = +63"});
}

TEST(StudyLookahead, AnAbortBeforeTheSearchReportsNothing) {
    CStudySolver solver(1, 12);
    CRecordingHost host;
    host.abort = &solver.Abort();
    host.abortAtRun = 1;
    int value = 0;
    EXPECT_EQ(LookaheadMove(host, solver, BookStartBoard(), 1, 6, 5, value), 0);
    EXPECT_TRUE(host.output.empty());
    EXPECT_EQ(host.statuses, std::vector<std::string>{"f5 を調べています"});
    // The next step clears the flag first.
    BookBoard small = Board(
        "-OOOOOOX"
        "X-------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------");
    CRecordingHost next;
    EXPECT_EQ(LookaheadMove(next, solver, small, 1, 1, 1, value), 1);
    EXPECT_EQ(value, 9);
}

// An abort while a deep search runs on another thread ends it: with 27 empties left after the
// move the search would run for minutes, so this test only finishes if the stop works.
TEST(StudyLookahead, AnAbortDuringADeepSearchEndsIt) {
    const BookBoard board = Board(
        "--XXXO--"
        "-OXXOO--"
        "OOXXXOO-"
        "OOOXOXO-"
        "OOXOXX--"
        "OOXXX---"
        "--OX----"
        "--------");
    class CThreadHost : public CRecordingHost {
    public:
        void Run(const std::function<void()>& work) override {
            std::thread worker(work);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            abort->store(true);
            worker.join();
        }
    } host;
    CStudySolver solver(2, 18);
    host.abort = &solver.Abort();
    const std::vector<int> moves = LegalSquares(board, 1);
    ASSERT_FALSE(moves.empty());
    int value = 0;
    EXPECT_EQ(LookaheadMove(host, solver, board, 1, moves[0] % 9, moves[0] / 9, value), 0);
    EXPECT_TRUE(host.output.empty());
}

// Each move of random finished-game positions: the best move is the first in a1..h8 order among
// the best values, the line says whether the played move was best, and the game value follows.
TEST(StudyEndgameAnalysis, BestMoveValueAndLineMatchTheOracle) {
    std::mt19937 random(77);
    CStudySolver solver(2, 16);
    int notBest = 0;
    int best = 0;
    for (int i = 0; i < 80; ++i) {
        int side = 1;
        const BookBoard board = RandomPosition(random, 2 + i % 8, side);
        const std::vector<int> moves = LegalSquares(board, side);
        if (moves.empty()) continue;
        const BookBoard oriented = OrientBoard(board, side);
        int bestValue = -10000;
        int bestMove = -1;
        for (const int s : moves) {
            const int v = OracleMoveValue(oriented, s);
            if (v > bestValue) {
                bestValue = v;
                bestMove = s;
            }
        }
        const int blackBest = side == 1 ? bestValue : -bestValue;
        // The recorded move: a random legal one, its game value the oracle's for it.
        const int played = moves[random() % moves.size()];
        const int playedValue = OracleMoveValue(oriented, played) * side;
        int g = playedValue;
        CRecordingHost host;
        ASSERT_EQ(AnalyseMove(host, solver, board, side, 40 + i, played % 9, played / 9, g), 1);
        const std::string head = "第" + std::to_string(40 + i) + "手 " + (side == 1 ? "黒" : "白") +
                                 " " + SquareName(played) + "： ";
        std::string line;
        if (playedValue == blackBest) {
            line = head + "最善手";
            EXPECT_EQ(g, playedValue);
            ++best;
        } else {
            line = head + SquareName(bestMove) + " が最善手 ";
            EXPECT_EQ(g, blackBest);
            ++notBest;
        }
        line += g > 0   ? "  黒" + std::to_string(g) + "石勝ち"
                : g < 0 ? "  白" + std::to_string(-g) + "石勝ち"
                        : std::string("  引き分け");
        EXPECT_EQ(host.output, std::vector<std::string>{line}) << "position " << i;
        // One status text per legal move: the first starts the reading, the later ones show
        // the best so far.
        ASSERT_EQ(host.statuses.size(), moves.size());
        EXPECT_EQ(host.statuses[0], SquareName(moves[0]) + " から読み切りを開始します. ");
    }
    EXPECT_GT(best, 5);
    EXPECT_GT(notBest, 5);
}

// Black to move with a1 and h1 worth the same: a1 comes first in the list and is the best move
// reported for the played h1; the later status text shows the best so far.
TEST(StudyEndgameAnalysis, EqualValuesReportTheFirstSquareInListOrder) {
    const BookBoard board = Board(
        "-OX--XO-"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------");
    CStudySolver solver(1, 12);
    CRecordingHost host;
    // Black's only moves are a1 and h1, which mirror each other.
    const BookBoard oriented = OrientBoard(board, 1);
    ASSERT_EQ(OracleMoveValue(oriented, BookSquare(1, 1)),
              OracleMoveValue(oriented, BookSquare(8, 1)));
    int g = OracleMoveValue(oriented, BookSquare(8, 1));
    ASSERT_EQ(AnalyseMove(host, solver, board, 1, 5, 8, 1, g), 1);
    ASSERT_EQ(host.output.size(), 1u);
    EXPECT_EQ(host.output[0].find("第5手 黒 h1： "), 0u) << host.output[0];
    // h1 ties a1 in value, so it was a best move too.
    EXPECT_NE(host.output[0].find("最善手"), std::string::npos);
    ASSERT_GE(host.statuses.size(), 2u);
    EXPECT_EQ(host.statuses[0], "a1 から読み切りを開始します. ");
    char second[64];
    std::snprintf(second, sizeof second, "%s を調べています. [%+d a1]",
                  SquareName(LegalSquares(board, 1)[1]).c_str(),
                  OracleMoveValue(oriented, BookSquare(1, 1)));
    EXPECT_EQ(host.statuses[1], second);
}

TEST(StudyEndgameAnalysis, AnAbortEndsTheStepWithoutALine) {
    CStudySolver solver(1, 12);
    CRecordingHost host;
    host.abort = &solver.Abort();
    host.abortAtRun = 2;
    int g = 0;
    const BookBoard board = Board(
        "-OX--XO-"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------"
        "--------");
    EXPECT_EQ(AnalyseMove(host, solver, board, 1, 1, 8, 1, g), 0);
    EXPECT_TRUE(host.output.empty());
    EXPECT_EQ(host.runs, 2);
    EXPECT_EQ(g, 0);
}

// The moves are asked for column by column (a1, a2, ..., h8), limited to +-9999, and sorted by
// value with equal values in that order: a plain swap would put c4 behind e6 here.
TEST(StudyEvaluations, ScanOrderClampAndAStableSort) {
    const BookBoard start = BookStartBoard();
    struct Case {
        const char* what;
        std::map<int, int> values;  // by square
        std::vector<std::string> output;
        std::vector<int> squares;
        std::vector<int> sorted;
    };
    const int c4 = BookSquare(3, 4), d3 = BookSquare(4, 3), e6 = BookSquare(5, 6),
              f5 = BookSquare(6, 5);
    const Case cases[] = {
        {"equal values",
         {},
         {"c4 = 0", "d3 = 0", "e6 = 0", "f5 = 0"},
         {c4, d3, e6, f5},
         {0, 0, 0, 0}},
        {"two pairs",
         {{c4, 5}, {d3, 7}, {e6, 5}, {f5, 7}},
         {"c4 = 5", "d3 = 7", "e6 = 5", "f5 = 7"},
         {d3, f5, c4, e6},
         {7, 7, 5, 5}},
        {"beyond the limits",
         {{c4, -10000}, {d3, 12345}, {e6, 9999}, {f5, -9999}},
         {"c4 = -9999", "d3 = 9999", "e6 = 9999", "f5 = -9999"},
         {d3, e6, c4, f5},
         {9999, 9999, -9999, -9999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordingHost host;
        std::vector<int> asked;
        const auto posState = [&](const BookBoard& board, int square, int side) {
            EXPECT_EQ(board, start);
            EXPECT_EQ(side, 1);
            asked.push_back(square);
            const auto it = c.values.find(square);
            return it == c.values.end() ? 0 : it->second;
        };
        CEvaluationList list;
        ComputeEvaluations(host, start, 1, posState, list);
        EXPECT_EQ(asked, (std::vector<int>{c4, d3, e6, f5}));
        EXPECT_EQ(host.output, c.output);
        EXPECT_EQ(host.statuses,
                  (std::vector<std::string>{"c4 を調べています", "d3 を調べています",
                                            "e6 を調べています", "f5 を調べています"}));
        ASSERT_EQ(list.count, 4);
        EXPECT_EQ(std::vector<int>(list.squares.begin(), list.squares.begin() + 4), c.squares);
        EXPECT_EQ(std::vector<int>(list.values.begin(), list.values.begin() + 4), c.sorted);
    }
}

TEST(StudyEvaluations, NoLegalMoveGivesAnEmptyList) {
    CRecordingHost host;
    CEvaluationList list;
    list.count = 7;
    ComputeEvaluations(
        host, EmptyBookBoard(), 1, [](const BookBoard&, int, int) { return 1; }, list);
    EXPECT_EQ(list.count, 0);
    EXPECT_TRUE(host.output.empty());
}
