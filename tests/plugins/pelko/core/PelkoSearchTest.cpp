// Tests of Pelko's searches against plain negamax references on copied boards: the midgame
// values with passes and finished games, the endgame values (exact and win/loss/draw), the
// two-empties resolution, and PelkoSearch's phases. The references keep no chain, no order
// and no flip stack, and a pass costs them no depth, as it costs the engine none.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/pelko/core/PelkoSearch.h"

using orvalis::pelko::CPelkoEngine;
using orvalis::pelko::CPelkoResult;
using orvalis::pelko::PatternEval;
using orvalis::pelko::PelkoLine;
using orvalis::pelko::StaticOrder;

using orvalis::nimbo::CanMakeMove;
using orvalis::nimbo::EmptyCount;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::RandomPosition;

namespace {

// The squares come out in ascending index order, and an empty result is what the callers below
// read as a pass or a finished game.
std::vector<int> LegalSquares(const BookBoard& board, int side) {
    std::vector<int> moves;
    // Indices 10 to 80 cover the board but also hold entries between the rows that are no squares,
    // so IsBookSquare has to come before CanMakeMove.
    for (int square = 10; square <= 80; ++square)
        if (IsBookSquare(square) && CanMakeMove(board, square, side)) moves.push_back(square);
    return moves;
}

int Stones(const BookBoard& board, int colour) {
    int n = 0;
    // No IsBookSquare test here: the count is right as long as `colour` is 1 or -1 and the entries
    // between the rows never hold those values. Do not use it to count empty squares.
    for (int square = 10; square <= 80; ++square) n += board.cells[square] == colour;
    return n;
}

// Negamax to `depth` on PatternEval with the engine's finishing values.
int PlainMid(const BookBoard& board, int side, int depth, bool passed, int alpha, int beta) {
    const std::vector<int> moves = LegalSquares(board, side);
    if (moves.empty()) {
        // A pass hands the same board and the same depth to the other side with the window negated
        // and swapped. `passed` is then true, so a second side without a move ends the game
        // instead of passing back for ever.
        if (!passed) return -PlainMid(board, -side, depth, true, -beta, -alpha);
        const int d = Stones(board, 1) - Stones(board, -1);
        // A wipeout counts as 64 discs times 10000 however few stones are left; the sign of d *
        // side tells whether `side` is the one that survived.
        if (Stones(board, 1) == 0 || Stones(board, -1) == 0) return d * side > 0 ? 640000 : -640000;
        // Each disc is worth 10000: 40 against 24 gives 16 * 10000 = 160000 for black and -160000
        // for white.
        return d * side * 10000;
    }
    // There is at least one move from here on, so INT_MIN is replaced by a real value before
    // anything is returned.
    int best = INT_MIN;
    for (int square : moves) {
        BookBoard child;
        MakeMove(board, child, square, side);
        // PatternEval is multiplied by `side`, so it scores from black's point of view. At depth 1
        // the child is scored statically even if the game is over there; finishing values appear
        // only when a node is entered. The child's window starts from the larger of alpha and
        // best. Callers pass -INT_MAX and not INT_MIN as alpha, because negating INT_MIN
        // overflows.
        const int v =
            depth <= 1 ? PatternEval(child) * side
                       : -PlainMid(child, -side, depth - 1, false, -beta, -std::max(alpha, best));
        best = std::max(best, v);
        // After a cutoff the value is only a lower bound, and it may lie above beta because
        // nothing is cut to the window.
        if (best >= beta) break;
    }
    return best;
}

// The final disc difference for `side` under perfect play; a wipeout is 64, empty squares at
// the end count for nobody.
int PlainEnd(const BookBoard& board, int side, bool passed, int alpha, int beta) {
    const std::vector<int> moves = LegalSquares(board, side);
    if (moves.empty()) {
        // No depth is needed to stop: each move fills a square, and two passes in a row reach the
        // count below.
        if (!passed) return -PlainEnd(board, -side, true, -beta, -alpha);
        const int own = Stones(board, side);
        const int other = Stones(board, -side);
        // A side without stones scores the full 64 even when the other has far fewer discs, so
        // both wipeout tests come before the plain difference.
        if (own == 0) return -64;
        if (other == 0) return 64;
        return own - other;
    }
    int best = INT_MIN;
    for (int square : moves) {
        BookBoard child;
        MakeMove(board, child, square, side);
        // The same negated window as in PlainMid. The bounds are small here and best is replaced
        // by the first move, so no negation can overflow.
        best = std::max(best, -PlainEnd(child, -side, false, -beta, -std::max(alpha, best)));
        if (best >= beta) break;
    }
    return best;
}

int Exact(const BookBoard& board, int side) {
    // Results lie between -64 and 64, so a window of -65 to 65 is never reached at either end and
    // the value is exact, not a bound.
    return PlainEnd(board, side, false, -65, 65);
}

int Clamp(int v) {
    // The engine is called with a window of -9999 to 9999, and beyond it a value is only a bound
    // that may differ from the reference. Clamping both sides makes them comparable: a win by 16
    // discs, 160000, and any other decided game both become 9999 or -9999, while a draw stays 0.
    return std::clamp(v, -9999, 9999);
}

// Black to move with a legal move, `empties` empty squares; ends without one after 50 tries.
std::vector<BookBoard> Positions(int empties, int count, std::uint32_t seed) {
    std::vector<BookBoard> out;
    // Each board may use up 50 seeds on average, so 6 boards try at most 300. If they run out the
    // list is shorter than `count`, and the callers' loops simply run fewer times.
    for (std::uint32_t s = seed;
         out.size() < static_cast<std::size_t>(count) && s < seed + 50u * count; ++s) {
        BookBoard board;
        if (RandomPosition(s, empties, board)) out.push_back(board);
    }
    return out;
}

// Compares MidRoot with the plain search over game stages, depths and preorder settings. The
// preorder may change the order in which moves are tried but never the value, which is why the
// expected value is computed once, outside that loop.
TEST(PelkoSearch, MidRootMatchesPlainNegamaxAtEveryPreorder) {
    for (int empties : {8, 20, 36, 50}) {
        for (const BookBoard& board : Positions(empties, 6, 100u + empties)) {
            const int count = static_cast<int>(LegalSquares(board, 1).size());
            for (int depth : {1, 2, 3, 4}) {
                const int expected = Clamp(PlainMid(board, 1, depth, false, -INT_MAX, INT_MAX));
                for (int preorder : {0, 2, 4}) {
                    // A fresh engine for each setting, so nothing left by one search can help or
                    // spoil the next.
                    CPelkoEngine engine;
                    engine.Start(board);
                    PelkoLine line{};
                    const int v =
                        engine.MidRoot(1, -9999, 9999, false, preorder, depth, count, line);
                    ASSERT_EQ(Clamp(v), expected) << empties << " " << depth << " " << preorder;
                    // The line starts as zeros and 0 is no square, so a nonzero first entry shows
                    // that the root wrote a move.
                    ASSERT_NE(line[0], 0);
                    ASSERT_TRUE(CanMakeMove(board, line[0], 1));
                    // The search plays on the engine's own board, so every move must have been
                    // taken back: the board equals the one given to Start and no flips remain on
                    // the stack.
                    ASSERT_EQ(engine.m_board, board);
                    ASSERT_EQ(engine.m_flips.m_size, 0);
                }
            }
        }
    }
}

// Solves each position twice, once for the exact difference and once for win, loss or draw, and
// checks the chosen move apart from the value.
TEST(PelkoSearch, EndRootIsExactAndWinLossDrawAgainstPlainSearch) {
    int checked = 0;
    for (int empties = 1; empties <= 12; ++empties) {
        // Fewer of the larger ones, which take most of the time.
        const int count = empties <= 8 ? 8 : empties <= 10 ? 4 : 1;
        for (const BookBoard& board : Positions(empties, count, 1000u + 37u * empties)) {
            const int legal = static_cast<int>(LegalSquares(board, 1).size());
            const int expected = Exact(board, 1);
            CPelkoEngine engine;
            engine.Start(board);
            PelkoLine line{};
            // The full window -64 to 64 asks for the exact difference. The fifth argument is two
            // thirds of the empty squares in whole numbers: 10 give 6, and 1 gives 0.
            const int exact = engine.EndRoot(1, -64, 64, 2, 2 * empties / 3, empties, legal, line);
            ASSERT_EQ(exact, expected) << empties;
            BookBoard child;
            ASSERT_TRUE(MakeMove(board, child, line[0], 1));
            // The reference plays on from the engine's move with white to move, and its value is
            // negated back to black's view. A right value paired with a wrong move fails here.
            ASSERT_EQ(-Exact(child, -1), expected) << "the move reaches the value";
            ASSERT_EQ(engine.m_board, board);

            // The same engine is started again, so Start must clear what the exact search left
            // behind.
            engine.Start(board);
            // With the window -1 to 1 only the sign is meaningful: for a true value of 12, any
            // positive answer is right.
            const int wld = engine.EndRoot(1, -1, 1, 1, 2 * empties / 3, empties, legal, line);
            const int sign = (expected > 0) - (expected < 0);
            ASSERT_EQ((wld > 0) - (wld < 0), sign) << empties;
            ASSERT_TRUE(MakeMove(board, child, line[0], 1));
            // The move too needs only the right sign, so a move that wins by 2 is accepted where
            // the best one wins by 12.
            ASSERT_EQ(((-Exact(child, -1)) > 0) - ((-Exact(child, -1)) < 0), sign);
            ++checked;
        }
    }
    // The loop asks for 8 * 8 + 2 * 4 + 2 * 1 = 74 boards. The bound leaves room for seeds that
    // give none, yet stops the test from passing with hardly anything checked.
    EXPECT_GT(checked, 50);
}

TEST(PelkoSearch, FinishedGamesAndWipeouts) {
    // A full board, 40 black and 24 white.
    BookBoard full = EmptyBookBoard();
    int n = 0;
    // The counter runs along StaticOrder: the first 40 squares become black and the rest white.
    for (int square : StaticOrder) full.cells[square] = n++ < 40 ? BOOK_BLACK : BOOK_WHITE;
    // Black alone with empty squares nobody can fill.
    BookBoard wiped = BookStartBoard();
    for (int square : StaticOrder)
        if (wiped.cells[square] != BOOK_EMPTY) wiped.cells[square] = BOOK_BLACK;
    // Expected values from the view of `side`. The full board is 40 - 24 = 16, times 10000 in the
    // midgame. The wiped board has only four black stones, yet counts as 64 and not as 4.
    const struct {
        const BookBoard* board;
        int side;
        int mid;
        int end;
    } cases[] = {{&full, 1, 160000, 16},
                 {&full, -1, -160000, -16},
                 {&wiped, 1, 640000, 64},
                 {&wiped, -1, -640000, -64}};
    for (const auto& c : cases) {
        CPelkoEngine engine;
        engine.Start(*c.board);
        PelkoLine line;
        // Filled with a nonzero number so that the 0 expected below can only come from the node
        // clearing the line.
        line.fill(5);
        for (int depth : {1, 3}) {
            // Finishing values come back whole although they lie outside the window, and the depth
            // makes no difference to them.
            EXPECT_EQ(engine.MidNode(c.side, -9999, 9999, 0, 1, 0, depth, line), c.mid);
            EXPECT_EQ(line[0], 0) << "a finished game has no line";
        }
        const int empties = engine.m_chain.m_count;
        // EndNode takes the disc difference from the view of the side to move, here 16 or -16 for
        // the full board and 4 or -4 for the wiped one.
        const int diff = (Stones(*c.board, 1) - Stones(*c.board, -1)) * c.side;
        EXPECT_EQ(engine.EndNode(c.side, -64, 64, 0, 1, 0, empties, diff), c.end);
    }
}

// The root's only move ends the game lost by 49 discs, below the floor the best starts from:
// the root still answers with that move and its value rather than with no move at all.
TEST(PelkoSearch, ALostRootStillAnswersWithAMove) {
    // Row 1: a1 and b1 empty, c1 white, d1 to h1 black; every other square white.
    BookBoard board = EmptyBookBoard();
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            board.cells[BookSquare(x, y)] = y > 1 || x == 3 ? BOOK_WHITE : x >= 4 ? BOOK_BLACK : 0;
    // Guards the setup: b1 turns c1 against d1, and a1 has no black stone to flank with, so b1
    // must be the single legal move.
    ASSERT_EQ(LegalSquares(board, 1), std::vector<int>{BookSquare(2, 1)});
    for (int depth : {1, 2, 3}) {
        CPelkoEngine engine;
        engine.Start(board);
        PelkoLine line{};
        const int v = engine.MidRoot(1, -9999, 9999, false, 0, depth, 1, line);
        EXPECT_EQ(line[0], BookSquare(2, 1)) << depth;
        // After b1 black holds b1 to h1, 7 discs, against 56 white ones, and neither side can fill
        // a1: (7 - 56) * 10000 = -490000. At depth 1 only the move is checked, since the child is
        // not entered as a finished game there.
        if (depth > 1) {
            EXPECT_EQ(v, -490000) << depth;
        }
    }
}

// Positions where black must pass and white can move: the pass costs no depth.
TEST(PelkoSearch, PassKeepsTheDepthAndTheEmptySquares) {
    int found = 0;
    // Plays random games from the start position, each from its own seed, and takes at most one
    // position per game, until 8 are found or 4000 games are played.
    for (std::uint32_t seed = 0; seed < 4000 && found < 8; ++seed) {
        std::mt19937 random(seed);
        BookBoard board = BookStartBoard();
        int side = 1;
        for (;;) {
            std::vector<int> moves = LegalSquares(board, side);
            if (moves.empty()) {
                // Neither side can move, so this game ended without a pass by black and the next
                // seed is tried.
                if (LegalSquares(board, -side).empty()) break;
                // White's pass is not the case wanted here: the turn goes back to black, who has a
                // move because the test above found one.
                if (side == -1) {
                    side = 1;
                    continue;
                }
                ++found;
                const int empties = EmptyCount(board);
                for (int depth : {2, 3}) {
                    CPelkoEngine engine;
                    engine.Start(board);
                    PelkoLine line{};
                    const int v = engine.MidNode(1, -9999, 9999, 0, 1, 0, depth, line);
                    EXPECT_EQ(Clamp(v), Clamp(PlainMid(board, 1, depth, false, -INT_MAX, INT_MAX)));
                    // Inside the window the line goes on with white's move; a won game
                    // fails low for white everywhere and leaves no line.
                    if (v > -9999 && v < 9999) {
                        // The pass takes no entry in the line, so its first move must be legal for
                        // white, not black.
                        EXPECT_TRUE(CanMakeMove(board, line[0], -1)) << v;
                    }
                }
                // The plain endgame search visits far too many nodes on emptier boards, so only
                // late passes are compared exactly.
                if (empties <= 12) {
                    CPelkoEngine engine;
                    engine.Start(board);
                    const int diff = Stones(board, 1) - Stones(board, -1);
                    EXPECT_EQ(engine.EndNode(1, -64, 64, 0, 1, 0, empties, diff), Exact(board, 1));
                }
                break;
            }
            BookBoard next;
            MakeMove(board, next, moves[random() % moves.size()], side);
            board = next;
            side = -side;
        }
    }
    // Fails if the random games hardly ever reached a pass, as the checks above would then have
    // proved little.
    EXPECT_GE(found, 4);
}

// Three empty squares where a move leaves a last square that neither side can fill.
TEST(PelkoSearch, TwoEmptiesResolveTheLastSquare) {
    int unfillable = 0;
    int checked = 0;
    // Goes on until both goals are met, 5 boards with an unfillable square and 100 boards in all,
    // or until the seeds run out.
    for (std::uint32_t seed = 0; seed < 3000 && (unfillable < 5 || checked < 100); ++seed) {
        BookBoard board;
        if (!RandomPosition(seed, 3, board)) continue;
        bool hasUnfillable = false;
        for (int square : LegalSquares(board, 1)) {
            BookBoard child;
            MakeMove(board, child, square, 1);
            for (int last = 10; last <= 80; ++last) {
                if (!IsBookSquare(last) || child.cells[last] != BOOK_EMPTY) continue;
                // A square counts if neither colour can take it on the board right after black's
                // move, when two squares are still empty.
                if (!CanMakeMove(child, last, 1) && !CanMakeMove(child, last, -1) &&
                    EmptyCount(child) == 2)
                    hasUnfillable = true;
            }
        }
        // Two empty squares at the node below the root: EndNode resolves the last one itself.
        CPelkoEngine engine;
        engine.Start(board);
        const int diff = Stones(board, 1) - Stones(board, -1);
        ASSERT_EQ(engine.EndNode(1, -64, 64, 0, 1, 2, 3, diff), Exact(board, 1)) << seed;
        // The same boards one move later, entered directly with two empty squares and white to
        // move. The difference is therefore white minus black, and white may have to pass.
        for (int square : LegalSquares(board, 1)) {
            BookBoard child;
            MakeMove(board, child, square, 1);
            CPelkoEngine inner;
            inner.Start(child);
            const int d = Stones(child, -1) - Stones(child, 1);
            ASSERT_EQ(inner.EndNode(-1, -64, 64, 0, 1, 0, 2, d), Exact(child, -1)) << seed;
        }
        ++checked;
        if (hasUnfillable) ++unfillable;
    }
    EXPECT_GE(unfillable, 1);
}

TEST(PelkoSearch, PelkoSearchPhases) {
    // The rows set the limits between the kinds. Up to `perfect` empty squares the result is exact
    // (2), with one or two more it is win, loss or draw (1), and far above it is a midgame search
    // (0). So 13 empties give 2 with perfect 13 and 1 with perfect 11.
    const struct {
        int empties;
        int depth;
        int perfect;
        int kind;
    } cases[] = {{9, 2, 10, 2},  {10, 2, 10, 2}, {11, 2, 10, 1}, {12, 2, 10, 1}, {13, 2, 13, 2},
                 {13, 2, 11, 1}, {30, 2, 10, 0}, {31, 6, 10, 0}, {28, 5, 10, 0}};
    for (const auto& c : cases) {
        // Both rows with 13 empty squares start from the same seed and take a single board,
        // because the reference has to search the whole tree.
        for (const BookBoard& board :
             Positions(c.empties, c.empties == 13 ? 1 : 2, 5000u + c.empties)) {
            const int count = static_cast<int>(LegalSquares(board, 1).size());
            // With one legal move there is no second root move to report, which the message checks
            // below rely on.
            if (count < 2) continue;
            CPelkoEngine engine;
            engine.Start(board);
            std::vector<std::string> shown;
            // The text is copied into a string at once, so the pointer need not stay valid after
            // the call.
            engine.m_progress = [&shown](const char* text) { shown.emplace_back(text); };
            const CPelkoResult result = engine.PelkoSearch(c.depth, c.perfect, count);
            ASSERT_EQ(result.m_kind, c.kind) << c.empties;
            ASSERT_TRUE(CanMakeMove(board, result.m_square, 1));
            ASSERT_EQ(engine.m_board, board);
            if (c.kind == 2) {
                EXPECT_EQ(result.m_value, Exact(board, 1));
            } else if (c.kind == 1) {
                const int e = Exact(board, 1);
                EXPECT_EQ((result.m_value > 0) - (result.m_value < 0), (e > 0) - (e < 0));
            } else {
                EXPECT_EQ(Clamp(result.m_value),
                          Clamp(PlainMid(board, 1, c.depth, false, -INT_MAX, INT_MAX)));
            }
            // The ordering message is expected for every midgame search, and for endgames only
            // above 12 empty squares. It shifts the later messages by one.
            const bool ordered = c.empties > 12 || c.kind == 0;
            EXPECT_EQ(!shown.empty() && shown[0] == "順序づけ探索", ordered) << c.empties;
            const char* prefix = c.kind == 0   ? "中盤探索： "
                                 : c.kind == 1 ? "必勝読み： "
                                               : "完全読み： ";
            ASSERT_GE(shown.size(), 2u);
            // rfind with position 0 can match only at the start, so this tests the prefix without
            // searching the whole text.
            EXPECT_EQ(shown[ordered ? 1 : 0].rfind(prefix, 0), 0u) << shown[ordered ? 1 : 0];
            if (count >= 2) {
                // The phase's next message must name the second root move out of `count` and
                // already show a best move.
                const std::string& second = shown[ordered ? 2 : 1];
                EXPECT_NE(second.find("(2/" + std::to_string(count) + ") を調べています. 最善手["),
                          std::string::npos)
                    << second;
            }
        }
    }
}

}  // namespace
