// The endgame solver checked against a plain minimax on an array board (kept here as the oracle):
// random positions, passes, blocked games, wipeouts, every move's value under each rule for the
// squares left empty, threads and stopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/Bitboard.h"
#include "engine/CEndgameSolver.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::CEndRule;

namespace {

// The oracle's board: 64 cells a1..h8 holding 1 (side to move), -1 (other side) or 0.
using Cells = std::array<int, 64>;

// Plays `square` for `side` by walking the eight directions; false (the board unchanged) when
// the move turns nothing.
bool Play(Cells& cells, int square, int side) {
    if (cells[square] != 0) return false;
    bool any = false;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            int x = square % 8 + dx;
            int y = square / 8 + dy;
            int run = 0;
            while (x >= 0 && x < 8 && y >= 0 && y < 8 && cells[x + 8 * y] == -side) {
                x += dx;
                y += dy;
                ++run;
            }
            if (run == 0 || x < 0 || x >= 8 || y < 0 || y >= 8 || cells[x + 8 * y] != side)
                continue;
            any = true;
            for (int i = 1; i <= run; ++i) cells[square + i * (dx + 8 * dy)] = side;
        }
    if (any) cells[square] = side;
    return any;
}

bool HasMove(const Cells& cells, int side) {
    for (int s = 0; s < 64; ++s) {
        Cells copy = cells;
        if (Play(copy, s, side)) return true;
    }
    return false;
}

// The final disc difference for side 1 of a finished game, the empties counted as the end of a
// game counts them: Japanese, a side wiped out loses every square, else the two sides share the
// empties (an odd one to nobody); American, they count for nobody; IOS, the side with more discs
// takes them all.
int Score(const Cells& cells, CEndRule rule) {
    int one = 0;
    int other = 0;
    for (const int c : cells) {
        one += c == 1;
        other += c == -1;
    }
    if (rule == CEndRule::Japanese) {
        if (one < other && one == 0) other = 64;
        if (one > other && other == 0) one = 64;
        const int half = (64 - one - other) / 2;
        one += half;
        other += half;
    } else if (rule == CEndRule::Ios) {
        if (one < other) other = 64 - one;
        if (one > other) one = 64 - other;
    }
    return one - other;
}

// Minimax to the end from side 1's point of view, trying the empty squares in list order; a
// node stops as soon as a move reaches its parent's best so far (`bound`), which cannot change
// the parent's choice. Empties left at the end count by `rule`.
int Minimax(const Cells& cells, int* list, int count, int side, int bound, bool passed,
            CEndRule rule) {
    int best = -100 * side;
    bool moved = false;
    Cells next = cells;
    for (int j = 0; j < count; ++j) {
        const int s = list[j];
        if (!Play(next, s, side)) continue;
        moved = true;
        list[j] = list[count - 1];
        const int v = Minimax(next, list, count - 1, -side, best, false, rule);
        list[j] = s;
        next = cells;
        if (side * (v - best) > 0) {
            best = v;
            if (side * (v - bound) >= 0) return v;
        }
    }
    if (moved) return best;
    if (passed) return Score(cells, rule);
    return Minimax(cells, list, count, -side, -100 * side, true, rule);
}

int Minimax(const Cells& cells, int side, CEndRule rule = CEndRule::American) {
    int list[64];
    int count = 0;
    for (int s = 0; s < 64; ++s)
        if (cells[s] == 0) list[count++] = s;
    return Minimax(cells, list, count, side, 1000 * side, false, rule);
}

// Each legal move's exact value for the side to move (1), in a1..h8 order.
std::vector<std::pair<int, int>> OracleValues(const Cells& cells, CEndRule rule) {
    std::vector<std::pair<int, int>> values;
    for (int s = 0; s < 64; ++s) {
        Cells next = cells;
        if (Play(next, s, 1)) values.emplace_back(s, Minimax(next, -1, rule));
    }
    return values;
}

std::uint64_t Bits(const Cells& cells, int side) {
    std::uint64_t bits = 0;
    for (int s = 0; s < 64; ++s)
        if (cells[s] == side) bits |= std::uint64_t{1} << s;
    return bits;
}

// Up to 64 characters a1..h8: X the side to move, O the other side, - (or nothing) empty.
Cells FromText(const std::string& text) {
    Cells cells{};
    for (int s = 0; s < static_cast<int>(text.size()); ++s)
        cells[s] = text[s] == 'X' ? 1 : text[s] == 'O' ? -1 : 0;
    return cells;
}

// A position reached by random play with `empties` empty squares, seen from the side to move
// (which may have to pass); false when the game ended before.
bool RandomPosition(std::mt19937& random, int empties, Cells& cells) {
    cells = Cells{};
    cells[27] = cells[36] = -1;
    cells[28] = cells[35] = 1;
    int side = 1;
    for (int left = 60; left > empties;) {
        std::vector<int> moves;
        for (int s = 0; s < 64; ++s) {
            Cells copy = cells;
            if (Play(copy, s, side)) moves.push_back(s);
        }
        if (moves.empty()) {
            if (!HasMove(cells, -side)) return false;
            side = -side;
            continue;
        }
        Play(cells, moves[random() % moves.size()], side);
        side = -side;
        --left;
    }
    if (side == -1)
        for (int& c : cells) c = -c;
    return true;
}

// Checks the solver's best move, value and every move's value against the oracle, under the
// solver's rule.
void ExpectSolved(CEndgameSolver& solver, const Cells& cells, const std::string& what) {
    SCOPED_TRACE(what);
    const std::uint64_t player = Bits(cells, 1);
    const std::uint64_t opponent = Bits(cells, -1);
    const CEndRule rule = solver.Rule();
    const auto values = OracleValues(cells, rule);
    const CEndgameSolver::CResult result = solver.Solve(player, opponent);
    const CEndgameSolver::CMoveValues all = solver.SolveAll(player, opponent);
    EXPECT_FALSE(result.stopped);
    EXPECT_FALSE(all.stopped);
    EXPECT_GT(result.nodes, 0u);
    if (values.empty()) {
        EXPECT_EQ(result.move, CEndgameSolver::kNoMove);
        EXPECT_EQ(result.value, Minimax(cells, 1, rule));
        EXPECT_EQ(all.moves, 0u);
        return;
    }
    int best = values[0].second;
    int bestMove = values[0].first;
    std::uint64_t moves = 0;
    for (const auto& [square, value] : values) {
        moves |= std::uint64_t{1} << square;
        EXPECT_EQ(all.value[square], value) << "move " << square;
        if (value > best) {
            best = value;
            bestMove = square;
        }
    }
    EXPECT_EQ(all.moves, moves);
    EXPECT_EQ(result.value, best);
    EXPECT_EQ(result.move, bestMove);
}

TEST(EndgameSolver, BitboardMovesMatchTheArrayBoard) {
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) {
        Cells cells;
        if (!RandomPosition(random, static_cast<int>(random() % 58) + 1, cells)) continue;
        const std::uint64_t player = Bits(cells, 1);
        const std::uint64_t opponent = Bits(cells, -1);
        std::uint64_t legal = 0;
        for (int s = 0; s < 64; ++s) {
            Cells next = cells;
            if (!Play(next, s, 1)) {
                EXPECT_EQ(orvalis::engine::Flips(s, player, opponent) & ~opponent, 0u);
                continue;
            }
            legal |= std::uint64_t{1} << s;
            if (cells[s] == 0) {
                EXPECT_EQ(orvalis::engine::Flips(s, player, opponent), Bits(next, 1) & opponent)
                    << s;
            }
        }
        EXPECT_EQ(orvalis::engine::LegalMoves(player, opponent), legal);
    }
}

// The count for the board's last empty square agrees with the discs Flips turns there, for the
// side to move and for the other side, whether the move turns some or none.
TEST(EndgameSolver, LastFlipCountMatchesFlips) {
    std::mt19937_64 random(11);
    for (int i = 0; i < 2000; ++i) {
        const int square = static_cast<int>(random() % 64);
        const std::uint64_t bit = std::uint64_t{1} << square;
        // Mostly one colour now and then, so that long runs and rays without a closing disc occur.
        std::uint64_t mover = random();
        if (i % 3 == 1) mover |= random() | random();
        if (i % 3 == 2) mover &= random() & random();
        mover &= ~bit;
        const std::uint64_t other = ~mover & ~bit;
        EXPECT_EQ(orvalis::engine::LastFlipCount(square, mover),
                  std::popcount(orvalis::engine::Flips(square, mover, other)))
            << "square " << square << " mover " << std::hex << mover;
    }
}

// Hundreds of positions from random games, up to 12 empties; random games include passes, games
// that end early and wipeouts on the way.
TEST(EndgameSolver, RandomPositionsMatchTheOracle) {
    CEndgameSolver solver(1, 12);
    std::mt19937 random(1);
    int checked = 0;
    // The oracle's cost grows about fivefold per empty square: few positions of 11 and 12.
    for (int i = 0; checked < 308; ++i) {
        const int empties = checked < 300 ? 1 + checked % 10 : checked < 306 ? 11 : 12;
        Cells cells;
        if (!RandomPosition(random, empties, cells)) continue;
        ExpectSolved(solver, cells, "random position " + std::to_string(checked));
        ++checked;
    }
}

// Random positions of 8 to 11 empties where the other side keeps only one to three discs: the
// values lie near the top of the range, many lines end in a wipeout with squares left empty,
// and several moves often tie, so the first in a1..h8 order must be the best.
TEST(EndgameSolver, NearWipeoutsMatchTheOracle) {
    CEndgameSolver solver(1, 12);
    std::mt19937 random(5);
    int high = 0;
    for (int checked = 0; checked < 40;) {
        Cells cells;
        if (!RandomPosition(random, 8 + checked % 4, cells)) continue;
        std::vector<int> theirs;
        for (int s = 0; s < 64; ++s)
            if (cells[s] == -1) theirs.push_back(s);
        std::shuffle(theirs.begin(), theirs.end(), random);
        const std::size_t keep = 1 + random() % 3;
        for (std::size_t i = keep; i < theirs.size(); ++i) cells[theirs[i]] = 1;
        ExpectSolved(solver, cells, "near wipeout " + std::to_string(checked));
        if (Minimax(cells, 1) >= 40) ++high;
        ++checked;
    }
    EXPECT_GT(high, 10);
}

TEST(EndgameSolver, SpecialPositionsMatchTheOracle) {
    struct CCase {
        const char* what;
        const char* board;  // a1..h8, X to move
    };
    const CCase cases[] = {
        {"one empty square nobody may fill",
         "-XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXOXXXXXXXX"},
        {"the same, the side to move behind",
         "-OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOXOOOOOOOO"},
        {"neither side can move, empties left",
         "XXXX--OOXXXX--OOXXXX--OOXXXX--OOXXXX--OOXXXX--OOXXXX--OOXXXX--OO"},
        {"the side to move must pass, then is wiped out",
         "OX-OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-"},
        {"a move that wipes out the other side", "XO"},
        {"the other side is already gone", "XXX"},
        {"full board", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOX"},
        {"two empties in a corner",
         "--XXXXXXOXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"},
    };
    CEndgameSolver solver(1, 10);
    for (const CCase& c : cases) ExpectSolved(solver, FromText(c.board), c.what);
}

// Known values: a blocked game scores as it stands, and a wipeout scores the discs on the board.
TEST(EndgameSolver, EmptySquaresCountForNobody) {
    CEndgameSolver solver(1, 10);
    const CEndgameSolver::CResult blocked = solver.Solve(
        Bits(FromText("-XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXOXXXXXXXX"), 1),
        Bits(FromText("-XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXOXXXXXXXX"), -1));
    EXPECT_EQ(blocked.value, 61);
    EXPECT_EQ(blocked.move, CEndgameSolver::kNoMove);
    const Cells wipe = FromText("XO");
    const CEndgameSolver::CResult wipeout = solver.Solve(Bits(wipe, 1), Bits(wipe, -1));
    EXPECT_EQ(wipeout.value, 3);
    EXPECT_EQ(wipeout.move, 2);  // c1
    const Cells passed =
        FromText("OX-OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-");
    const CEndgameSolver::CResult lost = solver.Solve(Bits(passed, 1), Bits(passed, -1));
    EXPECT_EQ(lost.value, -63);
    EXPECT_EQ(lost.move, CEndgameSolver::kNoMove);
}

// A board not from a game: every square the side to move's (`percent` of them) or the other's at
// random, then `empties` of them emptied. With one side far ahead such boards often leave
// squares that nobody may fill, and games that end at once or after a few moves with empties.
Cells RandomBoard(std::mt19937& random, int empties, int percent) {
    Cells cells{};
    for (int& c : cells) c = static_cast<int>(random() % 100) < percent ? 1 : -1;
    std::vector<int> squares(64);
    for (int s = 0; s < 64; ++s) squares[s] = s;
    std::shuffle(squares.begin(), squares.end(), random);
    for (int i = 0; i < empties; ++i) cells[squares[i]] = 0;
    return cells;
}

const CEndRule kRules[] = {CEndRule::Japanese, CEndRule::American, CEndRule::Ios};

// Finished games with empties under each rule: the winner takes them under IOS, a wipeout counts
// 64 under Japanese and IOS, a draw stays a draw; the oracle counts the same.
TEST(EndgameSolver, EachRuleCountsTheEmptiesOfAFinishedGame) {
    struct CCase {
        const char* what;
        const char* board;  // a1..h8, X to move
        int japanese, american, ios;
    };
    const CCase cases[] = {
        {"one empty square nobody may fill",
         "-XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXOXXXXXXXX", 61, 61, 62},
        {"a move that wipes out the other side", "XO", 64, 3, 64},
        {"the side to move must pass, then is wiped out",
         "OX-OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO-", -64, -63, -64},
        {"a blocked draw with empties",
         "XXX--OOOXXX--OOOXXX--OOOXXX--OOOXXX--OOOXXX--OOOXXX--OOOXXX--OOO", 0, 0, 0},
        {"a blocked loss with empties",
         "XX---OOOXX---OOOXX---OOOXX---OOOXX---OOOXX---OOOXX---OOOXX---OOO", -8, -8, -32},
    };
    for (const CCase& c : cases) {
        const Cells cells = FromText(c.board);
        const int expected[] = {c.japanese, c.american, c.ios};
        for (int r = 0; r < 3; ++r) {
            SCOPED_TRACE(std::string(c.what) + ", rule " + std::to_string(r));
            CEndgameSolver solver(1, 10);
            solver.SetRule(kRules[r]);
            EXPECT_EQ(solver.Solve(Bits(cells, 1), Bits(cells, -1)).value, expected[r]);
            EXPECT_EQ(Minimax(cells, 1, kRules[r]), expected[r]);
        }
    }
}

// Under each rule the solver agrees with the oracle, on positions of random games, random boards
// and near wipeouts. Each position is solved under the three rules one after another on one
// solver, so a table entry kept from another rule would show.
TEST(EndgameSolver, EveryRuleMatchesTheOracle) {
    CEndgameSolver solver(1, 12);
    std::mt19937 random(17);
    std::vector<std::pair<std::string, Cells>> positions;
    for (int n = 0; positions.size() < 30; ++n) {
        const int empties = n < 26 ? 2 + n % 9 : n < 28 ? 11 : 12;
        Cells cells;
        if (RandomPosition(random, empties, cells))
            positions.emplace_back("game " + std::to_string(n), cells);
    }
    for (int n = 0; n < 30; ++n)
        positions.emplace_back("board " + std::to_string(n),
                               RandomBoard(random, 3 + n % 10, n % 2 ? 95 : 5));
    for (int n = 0; n < 40;) {
        Cells cells;
        if (!RandomPosition(random, 8 + n % 4, cells)) continue;
        std::vector<int> theirs;
        for (int s = 0; s < 64; ++s)
            if (cells[s] == -1) theirs.push_back(s);
        std::shuffle(theirs.begin(), theirs.end(), random);
        for (std::size_t i = 1 + random() % 2; i < theirs.size(); ++i) cells[theirs[i]] = 1;
        positions.emplace_back("near wipeout " + std::to_string(n++), cells);
    }
    int differ = 0;
    for (const auto& [what, cells] : positions) {
        int values[3];
        for (int r = 0; r < 3; ++r) {
            solver.SetRule(kRules[r]);
            ExpectSolved(solver, cells, what + ", rule " + std::to_string(r));
            values[r] = solver.Solve(Bits(cells, 1), Bits(cells, -1)).value;
        }
        differ += values[0] != values[1] || values[1] != values[2];
    }
    // Enough of them end with empties under perfect play for the rules to part.
    EXPECT_GE(differ, 15);
}

// Several threads give the same best move and values as one, on positions deep enough for all
// of them to search together (from 15 empties on) and to finish in any order.
TEST(EndgameSolver, ThreadsGiveTheSameResults) {
    CEndgameSolver one(1, 16);
    CEndgameSolver four(4, 14);
    std::mt19937 random(3);
    for (int checked = 0; checked < 5;) {
        Cells cells;
        if (!RandomPosition(random, 13 + checked, cells)) continue;
        SCOPED_TRACE("position " + std::to_string(checked));
        const std::uint64_t player = Bits(cells, 1);
        const std::uint64_t opponent = Bits(cells, -1);
        const CEndgameSolver::CResult a = one.Solve(player, opponent);
        const CEndgameSolver::CResult b = four.Solve(player, opponent);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.move, b.move);
        const CEndgameSolver::CMoveValues c = one.SolveAll(player, opponent);
        const CEndgameSolver::CMoveValues d = four.SolveAll(player, opponent);
        EXPECT_EQ(c.moves, d.moves);
        EXPECT_EQ(c.value, d.value);
        ++checked;
    }
}

// Guesses only change how the values are found: exact, near, far off on either side and beyond
// the range of disc differences, on one and on four threads, each on a fresh table so that
// nothing is read from an earlier solve. Each move is reported once, with its final value.
TEST(EndgameSolver, GuessesAndReportsKeepEveryValue) {
    std::mt19937 random(21);
    const std::array<int, 6> offsets = {0, 1, -3, 20, -40, 200};
    for (int checked = 0; checked < 4;) {
        Cells cells;
        // From 15 empties on the four threads search together.
        if (!RandomPosition(random, 15 + checked / 2, cells)) continue;
        const std::uint64_t player = Bits(cells, 1);
        const std::uint64_t opponent = Bits(cells, -1);
        CEndgameSolver plain(1, 16);
        const CEndgameSolver::CMoveValues expected = plain.SolveAll(player, opponent);
        for (const int threads : {1, 4})
            for (const int offset : offsets) {
                SCOPED_TRACE("position " + std::to_string(checked) + ", threads " +
                             std::to_string(threads) + ", guess off by " + std::to_string(offset));
                std::array<int, 64> guess{};
                for (int s = 0; s < 64; ++s) guess[s] = expected.value[s] + offset;
                std::array<int, 64> reported{};
                std::uint64_t seen = 0;
                int reports = 0;
                CEndgameSolver solver(threads, 14);
                const CEndgameSolver::CMoveValues got =
                    solver.SolveAll(player, opponent, &guess, [&](int square, int value) {
                        ++reports;
                        seen |= std::uint64_t{1} << square;
                        reported[square] = value;
                    });
                EXPECT_FALSE(got.stopped);
                EXPECT_EQ(got.moves, expected.moves);
                EXPECT_EQ(got.value, expected.value);
                EXPECT_EQ(seen, expected.moves);
                EXPECT_EQ(reports, std::popcount(expected.moves));
                for (int s = 0; s < 64; ++s) {
                    if (expected.moves >> s & 1) {
                        EXPECT_EQ(reported[s], expected.value[s]) << s;
                    }
                }
            }
        ++checked;
    }
}

// Many threads on a small table: they settle nodes for each other all the time, leave subtrees
// another thread settled and lose table entries to each other, and still give one thread's
// results.
TEST(EndgameSolver, ManyThreadsOnASmallTableGiveTheSameResults) {
    CEndgameSolver one(1, 16);
    CEndgameSolver eight(8, 8);
    std::mt19937 random(11);
    for (int checked = 0; checked < 6;) {
        Cells cells;
        if (!RandomPosition(random, 15 + checked % 3, cells)) continue;
        SCOPED_TRACE("position " + std::to_string(checked));
        const std::uint64_t player = Bits(cells, 1);
        const std::uint64_t opponent = Bits(cells, -1);
        const CEndgameSolver::CResult a = one.Solve(player, opponent);
        const CEndgameSolver::CResult b = eight.Solve(player, opponent);
        EXPECT_FALSE(b.stopped);
        EXPECT_EQ(a.value, b.value);
        EXPECT_EQ(a.move, b.move);
        ++checked;
    }
}

// A search of 26 empties stops when another thread sets the flag, and the half-finished search
// leaves nothing wrong behind for the next one.
TEST(EndgameSolver, StopFlagEndsADeepSearch) {
    std::mt19937 random(5);
    Cells deep;
    while (!RandomPosition(random, 26, deep)) {
    }
    std::atomic<bool> stop{false};
    for (const int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        stop = false;
        CEndgameSolver solver(threads, 14);
        solver.SetStopFlag(&stop);
        std::thread stopper([&stop] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            stop = true;
        });
        const CEndgameSolver::CResult result = solver.Solve(Bits(deep, 1), Bits(deep, -1));
        stopper.join();
        EXPECT_TRUE(result.stopped);
        EXPECT_TRUE(solver.SolveAll(Bits(deep, 1), Bits(deep, -1)).stopped);

        stop = false;
        Cells small;
        while (!RandomPosition(random, 9, small)) {
        }
        ExpectSolved(solver, small, "after the stop");
    }
}

// A flag already set when the solve starts stops it at once, on one thread and on several, for
// the best move and for every move's value; cleared, the same solver solves as before.
TEST(EndgameSolver, StopFlagSetBeforeTheSolve) {
    std::mt19937 random(9);
    Cells deep;
    while (!RandomPosition(random, 26, deep)) {
    }
    std::atomic<bool> stop{true};
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        stop = true;
        CEndgameSolver solver(threads, 14);
        solver.SetStopFlag(&stop);
        EXPECT_TRUE(solver.Solve(Bits(deep, 1), Bits(deep, -1)).stopped);
        EXPECT_TRUE(solver.SolveAll(Bits(deep, 1), Bits(deep, -1)).stopped);
        stop = false;
        Cells small;
        while (!RandomPosition(random, 10, small)) {
        }
        ExpectSolved(solver, small, "after the stop");
    }
}

// A set-up position may give the side to move more than 32 moves (34 here): the move lists hold
// them all (the sanitizer build sees any write past them). Stopped at once, as it is too deep.
TEST(EndgameSolver, ManyLegalMovesFitTheMoveLists) {
    const Cells cells =
        FromText("-OX------OX-OXO----X-XO--XO--OO--OXO--X---XXXO---OOXOO-O-------X");
    ASSERT_EQ(std::popcount(orvalis::engine::LegalMoves(Bits(cells, 1), Bits(cells, -1))), 34);
    std::atomic<bool> stop{true};
    for (const int threads : {1, 2}) {
        CEndgameSolver solver(threads, 10);
        solver.SetStopFlag(&stop);
        EXPECT_TRUE(solver.Solve(Bits(cells, 1), Bits(cells, -1)).stopped);
        EXPECT_TRUE(solver.SolveAll(Bits(cells, 1), Bits(cells, -1)).stopped);
    }
}

// The table is kept from one solve to the next: solving a position again gives the same answer
// from what the first solve proved, in far fewer nodes; a related position (one move on) too.
TEST(EndgameSolver, TheTableServesTheNextSolve) {
    std::mt19937 random(13);
    Cells cells;
    while (!RandomPosition(random, 16, cells)) {
    }
    CEndgameSolver solver(1, 18);
    const CEndgameSolver::CResult first = solver.Solve(Bits(cells, 1), Bits(cells, -1));
    const CEndgameSolver::CResult again = solver.Solve(Bits(cells, 1), Bits(cells, -1));
    EXPECT_EQ(again.value, first.value);
    EXPECT_EQ(again.move, first.move);
    EXPECT_LT(again.nodes * 4, first.nodes);
    ASSERT_NE(first.move, CEndgameSolver::kNoMove);
    Cells next = cells;
    ASSERT_TRUE(Play(next, first.move, 1));
    for (int& c : next) c = -c;  // the other side to move
    CEndgameSolver fresh(1, 18);
    const CEndgameSolver::CResult reply = solver.Solve(Bits(next, 1), Bits(next, -1));
    const CEndgameSolver::CResult alone = fresh.Solve(Bits(next, 1), Bits(next, -1));
    EXPECT_EQ(reply.value, -first.value);
    EXPECT_EQ(alone.value, -first.value);
    EXPECT_EQ(reply.move, alone.move);
    EXPECT_LT(reply.nodes, alone.nodes);
}

}  // namespace
