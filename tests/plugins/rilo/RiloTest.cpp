// Rilo's core: the depth schedule, the finish values and verdicts, the tie rule, RiloEval on
// hand-checked boards, the pass, and the fast search against a plain transcription of its rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "plugins/rilo/RiloCore.h"
#include "tests/plugins/BtlBoardSupport.h"

using orvalis::rilo::CRiloAnswer;
using orvalis::rilo::CRiloVerdict;
using orvalis::rilo::kRiloNoMove;
using orvalis::rilo::RiloEval;
using orvalis::rilo::RiloSearch;
using orvalis::rilo::RiloSearchDepth;
using orvalis::rilo::RiloThink;
using orvalis::rilo::RiloVerdictFor;
using orvalis::rilo::RiloVerdictText;

namespace {

using btltest::Board;

using btltest::kBlack;
using btltest::kWhite;

int Other(int color) {
    return color == kBlack ? kWhite : kBlack;
}

using btltest::FromRows;

std::string SquareName(int square) {
    if (square == kRiloNoMove) return "none";
    return {static_cast<char>('a' + square / 8), static_cast<char>('1' + square % 8)};
}

std::string Rows(const Board& b) {
    std::string s;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 8; ++column) {
            const int v = b[static_cast<std::size_t>(column * 8 + row)];
            s += v == kBlack ? '*' : v == kWhite ? 'O' : '.';
        }
        s += '\n';
    }
    return s;
}

using btltest::kStart;

// ---------------------------------------------------------------------------------------------
// The reference: Rilo's rules transcribed as plainly as they read, with heap-allocated child
// lists and board copies, and a slow square-by-square move rule. It is the oracle of the fast
// core, which must give the same move and the same A and B on every position.
namespace reference {

struct CChild {
    Board m_board;
    int m_column;
    int m_row;
    std::unique_ptr<CChild> m_next;
};

bool OnBoard(int c, int r) {
    return c >= 0 && c < 8 && r >= 0 && r < 8;
}
unsigned char At(const Board& b, int c, int r) {
    return b[static_cast<std::size_t>(c * 8 + r)];
}

// Stones of `other` that a move of `side` on (c, r) would turn along (dc, dr).
int Closed(const Board& b, int c, int r, int dc, int dr, int side, int other) {
    int n = 0;
    c += dc;
    r += dr;
    while (OnBoard(c, r) && At(b, c, r) == other) {
        ++n;
        c += dc;
        r += dr;
    }
    return OnBoard(c, r) && At(b, c, r) == side ? n : 0;
}

bool CanPlay(const Board& b, int c, int r, int side, int other) {
    if (At(b, c, r) != 0) return false;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr)
            if ((dc != 0 || dr != 0) && Closed(b, c, r, dc, dr, side, other) > 0) return true;
    return false;
}

bool HasMove(const Board& b, int side, int other) {
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            if (CanPlay(b, c, r, side, other)) return true;
    return false;
}

Board Play(Board b, int c, int r, int side, int other) {
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0) continue;
            const int n = Closed(b, c, r, dc, dr, side, other);
            for (int i = 1; i <= n; ++i)
                b[static_cast<std::size_t>((c + i * dc) * 8 + r + i * dr)] =
                    static_cast<unsigned char>(side);
        }
    b[static_cast<std::size_t>(c * 8 + r)] = static_cast<unsigned char>(side);
    return b;
}

int Count(const Board& b, int color) {
    return static_cast<int>(std::count(b.begin(), b.end(), color));
}

// Column in the outer loop, row in the inner one, each new child put at the front.
std::unique_ptr<CChild> Children(const Board& b, int side, int other) {
    std::unique_ptr<CChild> list;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r)
            if (CanPlay(b, c, r, side, other)) {
                auto child = std::make_unique<CChild>();
                child->m_board = Play(b, c, r, side, other);
                child->m_column = c;
                child->m_row = r;
                child->m_next = std::move(list);
                list = std::move(child);
            }
    return list;
}

// Own run (positive) or opponent run (negative) that starts at the corner (c, r).
int Run(const Board& b, int c, int r, int dc, int dr, int own, int opponent) {
    const int color = At(b, c, r);
    if (color != own && color != opponent) return 0;
    int n = 0;
    while (OnBoard(c, r) && At(b, c, r) == color) {
        ++n;
        c += dc;
        r += dr;
    }
    return color == own ? n : -n;
}

int Eval(const Board& b, int own, int opponent) {
    int m = 0;
    for (int c = 0; c < 8; ++c)
        for (int r = 0; r < 8; ++r) {
            const bool inner = (c >= 2 && c <= 5) || (r >= 2 && r <= 5);
            if (!inner || At(b, c, r) == own) continue;
            const bool mine = CanPlay(b, c, r, own, opponent);
            const bool theirs = CanPlay(b, c, r, opponent, own);
            if (mine && !theirs) m += 3;
            if (!mine && theirs) m -= 3;
            if (mine && theirs) m -= 1;
        }
    const int k = Count(b, own);

    int corners = 0, edges = 0;
    const int cornerAt[4][2] = {{0, 0}, {0, 7}, {7, 0}, {7, 7}};
    bool anyCorner = false;
    for (const auto& sq : cornerAt) {
        const int v = At(b, sq[0], sq[1]);
        if (v != 0) anyCorner = true;
        if (v == own) ++corners;
        if (v == opponent) --corners;
    }
    if (!anyCorner) corners = 0;
    if (anyCorner) {
        // row 1, row 8, column a, column h: first corner and the step along the edge
        const int edge[4][4] = {{0, 0, 1, 0}, {0, 7, 1, 0}, {0, 0, 0, 1}, {7, 0, 0, 1}};
        for (const auto& e : edge) {
            bool full = true;
            int balance = 0;
            for (int i = 0; i < 8; ++i) {
                const int v = At(b, e[0] + i * e[2], e[1] + i * e[3]);
                if (v == 0) full = false;
                if (v == own) ++balance;
                if (v == opponent) --balance;
            }
            if (full) {
                edges += balance;
            } else {
                edges += Run(b, e[0], e[1], e[2], e[3], own, opponent);
                edges += Run(b, e[0] + 7 * e[2], e[1] + 7 * e[3], -e[2], -e[3], own, opponent);
            }
        }
    }

    int x = 0;
    const int xAt[4][4] = {{1, 1, 0, 0}, {1, 6, 0, 7}, {6, 1, 7, 0}, {6, 6, 7, 7}};
    for (const auto& s : xAt) {
        if (At(b, s[2], s[3]) != 0) continue;
        if (At(b, s[0], s[1]) == own) x -= 1;
        if (At(b, s[0], s[1]) == opponent) x += 1;
    }
    int y = 0;
    // b1-c1, g1-f1, a2-a3, a7-a6, b8-c8, g8-f8, h2-h3, h7-h6
    const int yAt[8][4] = {{1, 0, 2, 0}, {6, 0, 5, 0}, {0, 1, 0, 2}, {0, 6, 0, 5},
                           {1, 7, 2, 7}, {6, 7, 5, 7}, {7, 1, 7, 2}, {7, 6, 7, 5}};
    for (const auto& s : yAt)
        if (At(b, s[0], s[1]) == own && At(b, s[2], s[3]) == 0) y -= 1;

    int value = 30 * (corners + x + y) + 50 * edges + 2 * m - k;
    if (k <= 2) value -= 1000;
    return value;
}

void Search(const Board& position, int side, int& A, int& B, int depth, int own, int opponent,
            int* move) {
    const int other = side == own ? opponent : own;
    std::unique_ptr<CChild> children = Children(position, side, other);
    if (!children) {
        const bool full = Count(position, 0) == 0;
        if (full || !HasMove(position, other, side)) {
            const int k = Count(position, own), o = Count(position, opponent);
            A = k > o ? k + 9935 : k == o ? 9000 : k - 9999;
            return;
        }
        if (side == own) {
            A = -10000;
            B = 10000;
        } else {
            A = 10000;
            B = -10000;
        }
        int unused = kRiloNoMove;
        Search(position, other, A, B, depth - 1, own, opponent, &unused);
        return;
    }
    if (depth <= 0) {
        for (const CChild* child = children.get(); child; child = child->m_next.get()) {
            const int e = Eval(child->m_board, own, opponent);
            if (side == own) {
                if (e >= A) {
                    B = 10000;
                } else if (e > B) {
                    B = e;
                    *move = child->m_column * 8 + child->m_row;
                }
            } else {
                if (e <= A) {
                    B = -10000;
                } else if (e < B) {
                    B = e;
                    *move = child->m_column * 8 + child->m_row;
                }
            }
        }
        if (side == own && B < A) A = B;
        if (side != own && B > A) A = B;
        return;
    }
    int e = side == own ? -10000 : 10000;
    for (const CChild* child = children.get(); child; child = child->m_next.get()) {
        int childB = side == own ? 10000 : -10000;
        int unused = kRiloNoMove;
        Search(child->m_board, other, B, childB, depth - 1, own, opponent, &unused);
        if (side == own) {
            if (B >= A) {
                e = 10000;
            } else if (B > e) {
                e = B;
                *move = child->m_column * 8 + child->m_row;
            }
        } else {
            if (B <= A) {
                e = -10000;
            } else if (B < e) {
                e = B;
                *move = child->m_column * 8 + child->m_row;
            }
        }
    }
    if (side == own && e < A) A = e;
    if (side != own && e > A) A = e;
}

CRiloAnswer Think(const Board& b, int opponent, int own) {
    const int depth = RiloSearchDepth(64 - Count(b, 0));
    int A = 10000, B = -10000, move = kRiloNoMove;
    Search(b, own, A, B, depth, own, opponent, &move);
    return {move, A, depth, RiloVerdictFor(A)};
}

}  // namespace reference

// ---------------------------------------------------------------------------------------------
// Plain minimax on the same tree: what the bounds above amount to. Ties keep the first child
// of the list, the last legal square of the scan.
int Minimax(const Board& b, int side, int depth, int own, int opponent, int* best) {
    using namespace reference;
    const int other = side == own ? opponent : own;
    std::vector<int> squares;
    for (int square = 63; square >= 0; --square)
        if (CanPlay(b, square / 8, square % 8, side, other)) squares.push_back(square);
    if (squares.empty()) {
        if (!HasMove(b, other, side)) {
            const int k = Count(b, own), o = Count(b, opponent);
            return k > o ? k + 9935 : k == o ? 9000 : k - 9999;
        }
        return Minimax(b, other, depth - 1, own, opponent, nullptr);
    }
    int value = 0;
    for (std::size_t i = 0; i < squares.size(); ++i) {
        const Board child = Play(b, squares[i] / 8, squares[i] % 8, side, other);
        const int v = depth <= 0 ? Eval(child, own, opponent)
                                 : Minimax(child, other, depth - 1, own, opponent, nullptr);
        if (i == 0 || (side == own ? v > value : v < value)) {
            value = v;
            if (best) *best = squares[i];
        }
    }
    return value;
}

// ---------------------------------------------------------------------------------------------
// Random positions: games of random legal moves from the start, and boards of random stones.

struct CPosition {
    Board m_board;
    int m_toMove;
};

// A game of random moves until the board holds `stones` stones or the game ends.
CPosition RandomGame(std::mt19937& rng, int stones) {
    Board b = kStart;
    int side = kBlack;
    while (64 - reference::Count(b, 0) < stones) {
        std::vector<int> moves;
        for (int square = 0; square < 64; ++square)
            if (reference::CanPlay(b, square / 8, square % 8, side, Other(side)))
                moves.push_back(square);
        if (moves.empty()) {
            if (!reference::HasMove(b, Other(side), side)) break;
            side = Other(side);
            continue;
        }
        const int square = moves[rng() % moves.size()];
        b = reference::Play(b, square / 8, square % 8, side, Other(side));
        side = Other(side);
    }
    return {b, side};
}

// Stones thrown on the board: shapes no game reaches, passes and finished boards included.
CPosition RandomStones(std::mt19937& rng) {
    Board b{};
    const unsigned fill = rng() % 101;  // per cent of occupied squares
    for (auto& v : b)
        if (rng() % 100 < fill) v = static_cast<unsigned char>(1 + rng() % 2);
    return {b, static_cast<int>(1 + rng() % 2)};
}

// ---------------------------------------------------------------------------------------------

TEST(RiloThink, DepthFollowsTheStoneCount) {
    struct Case {
        int stones;
        int depth;
    };
    const Case cases[] = {{4, 3}, {41, 3}, {42, 4}, {53, 4}, {54, 10}, {63, 10}};
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        CPosition p = RandomGame(rng, c.stones);
        while (64 - reference::Count(p.m_board, 0) != c.stones) p = RandomGame(rng, c.stones);
        EXPECT_EQ(RiloThink(p.m_board.data(), Other(p.m_toMove), p.m_toMove).depth, c.depth)
            << c.stones << " stones";
    }
}

TEST(RiloThink, FinishedGamesScoreTheOwnStones) {
    struct Case {
        const char* name;
        int own, opponent;  // stones, own ones on the first squares of the scan
        int ownCode;
        bool fill;  // the rest of the board is the opponent's; otherwise it stays empty
        int value;
        const char* text;
    };
    const Case cases[] = {
        {"won with 39 stones", 39, 25, kBlack, true, 39 + 9935, "勝勢"},
        {"won as white", 40, 24, kWhite, true, 40 + 9935, "勝勢"},
        {"drawn", 32, 32, kBlack, true, 9000, "敗勢"},
        {"lost with 20 stones", 20, 44, kWhite, true, 20 - 9999, "敗勢"},
        // Neither side can move with one color alone on the board.
        {"only own stones left", 10, 0, kBlack, false, 10 + 9935, "勝勢"},
        {"no own stone left", 0, 5, kBlack, false, 0 - 9999, "敗勢"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board b{};
        for (int i = 0; i < c.own; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<unsigned char>(c.ownCode);
        for (int i = c.own; i < c.own + c.opponent; ++i)
            b[static_cast<std::size_t>(i)] = static_cast<unsigned char>(Other(c.ownCode));
        const CRiloAnswer a = RiloThink(b.data(), Other(c.ownCode), c.ownCode);
        EXPECT_EQ(a.square, kRiloNoMove);
        EXPECT_EQ(a.value, c.value);
        EXPECT_EQ(RiloVerdictText(a.verdict), c.text);
    }
}

TEST(CRiloVerdict, Thresholds) {
    struct Case {
        int value;
        const char* text;
    };
    const Case cases[] = {
        {-9999, "敗勢"}, {-50, "敗勢"},  {-49, "不利"},  {-25, "不利"},  {-24, "互角"},
        {0, "互角"},     {39, "互角"},   {40, "有利"},   {149, "有利"},  {150, "勝勢"},
        {8999, "勝勢"},  {9000, "敗勢"}, {9001, "勝勢"}, {9999, "勝勢"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RiloVerdictText(RiloVerdictFor(c.value)), c.text) << c.value;
}

TEST(RiloThink, TiesGoToTheLastSquareOfTheScan) {
    // The start position is symmetric about both diagonals, so each side's four replies are
    // mirror images of one another and score alike: black's c4 d3 e6 f5 and white's c5 d6 e3
    // f4, in the order of the scan.
    EXPECT_EQ(SquareName(RiloThink(kStart.data(), kWhite, kBlack).square), "f5");
    EXPECT_EQ(SquareName(RiloThink(kStart.data(), kBlack, kWhite).square), "f4");

    // On boards symmetric about the a1-h8 diagonal a move and its mirror image score alike, so
    // of such a pair Rilo must take the one that comes later in the scan.
    std::mt19937 rng(11);
    int pairs = 0;
    for (int i = 0; i < 300; ++i) {
        Board b = RandomStones(rng).m_board;
        for (int c = 0; c < 8; ++c)
            for (int r = 0; r < c; ++r)
                b[static_cast<std::size_t>(r * 8 + c)] = b[static_cast<std::size_t>(c * 8 + r)];
        const int own = static_cast<int>(1 + rng() % 2);
        if (64 - reference::Count(b, 0) >= 54) continue;  // keep the searches short
        const int square = RiloThink(b.data(), Other(own), own).square;
        if (square == kRiloNoMove || square / 8 == square % 8) continue;
        ++pairs;
        const int mirror = (square % 8) * 8 + square / 8;
        EXPECT_GT(square, mirror) << Rows(b) << "own " << own;
    }
    EXPECT_GT(pairs, 50);
}

TEST(RiloEval, HandCheckedPositions) {
    struct Case {
        const char* name;
        std::array<const char*, 8> rows;
        int own;
        int value;
    };
    const Case cases[] = {
        // Four replies for each side, none shared: M = 12 - 12 = 0; k = 2 costs 1002.
        {"start, black",
         {
             "........",
             "........",
             "........",
             "...O*...",
             "...*O...",
             "........",
             "........",
             "........",
         },
         kBlack,
         -1002},
        {"start, white",
         {
             "........",
             "........",
             "........",
             "...O*...",
             "...*O...",
             "........",
             "........",
             "........",
         },
         kWhite,
         -1002},
        // Black's only move is b2, inside a1's block, so only white's e5 counts: M = -3;
        // 2 * -3 - 1 - 1000.
        {"own move in a corner block",
         {
             "........",
             "........",
             "..O.....",
             "...*....",
             "........",
             "........",
             "........",
             "........",
         },
         kBlack,
         -1007},
        // White's only move is g7, inside h8's block; black's d4 counts: 2 * 3 - 1 - 1000.
        {"opponent move in a corner block",
         {
             "........",
             "........",
             "........",
             "........",
             "....O...",
             ".....*..",
             "........",
             "........",
         },
         kBlack,
         -995},
        // No corner: C = E = 0. X: own b2 with a1 empty -1. Y: own g1 with f1 empty -1.
        // 30 * -2 - 2 - 1000; nobody can move.
        {"X- and C-square without corners",
         {
             "......*.",
             ".*......",
             "........",
             "........",
             "...O....",
             "........",
             "........",
             "........",
         },
         kBlack,
         -1062},
        // The same plus e4: black c6 and white f3 (M = 3 - 3), k = 3 costs no 1000: 30 * -2 - 3.
        {"three own stones",
         {
             "......*.",
             ".*......",
             "........",
             "....*...",
             "...O....",
             "........",
             "........",
             "........",
         },
         kBlack,
         -63},
        // Corners: a1 h1 own, h8 opponent: C = +1. Edges: row 1 runs a1-c1 (+3) and h1 (+1);
        // row 8 run h8 (-1); column a run a1-a2 (+2); column h is full, 2 own and 6 opponent
        // (-4): E = +1. X: b2 does not count (a1 taken), b7 opponent with a8 empty +1. Y: a2
        // with a3 empty -1; b1 (c1 taken) and h2 (h3 taken) do not count. Black moves a3 b3
        // c2 c3 (around b2), white none: M = 12. k = 6: 30 * 1 + 50 * 1 + 24 - 6.
        {"corners, edges, X- and C-squares, black",
         {
             "***.O..*",
             "*O.....*",
             ".......O",
             ".......O",
             ".......O",
             ".......O",
             ".O.....O",
             ".......O",
         },
         kBlack,
         98},
        // The same from white: C = 1 - 2 = -1; E = -4 + 1 - 2 + 4 = -1; X: own b7 -1; Y: h7
        // with h6 taken 0; M = -12; k = 9: 30 * -2 + 50 * -1 - 24 - 9.
        {"corners, edges, X- and C-squares, white",
         {
             "***.O..*",
             "*O.....*",
             ".......O",
             ".......O",
             ".......O",
             ".......O",
             ".O.....O",
             ".......O",
         },
         kWhite,
         -143},
    };
    for (const Case& c : cases) {
        const Board b = FromRows(c.rows);
        EXPECT_EQ(RiloEval(b.data(), c.own, Other(c.own)), c.value) << c.name;
        EXPECT_EQ(reference::Eval(b, c.own, Other(c.own)), c.value) << c.name << " (reference)";
    }
}

TEST(RiloSearch, APassUsesOneLevelOfDepth) {
    // Black (own) cannot move; white's only move a4 takes black's last stone. At depth 1 the
    // pass leaves depth 0 for white, whose a4 is evaluated: C -1 (a1), E -4 (column a) -1
    // (row 1), k = 0: 30 * -1 + 50 * -5 - 1000 = -1280. At depth 2 black's turn after a4 is
    // searched and finds the end of the game, 0 - 9999.
    const Board b = FromRows({
        "O.......",
        "O.......",
        "*.......",
        "........",
        "........",
        "........",
        "........",
        "........",
    });
    struct Case {
        int depth;
        int value;
    };
    for (const Case& c : {Case{1, -1280}, Case{2, -9999}}) {
        int A = 10000, B = -10000, move = kRiloNoMove;
        RiloSearch(b.data(), kBlack, A, B, c.depth, kBlack, kWhite, &move);
        EXPECT_EQ(A, c.value) << "depth " << c.depth;
        EXPECT_EQ(move, kRiloNoMove) << "depth " << c.depth;
    }
    const CRiloAnswer a = RiloThink(b.data(), kWhite, kBlack);
    EXPECT_EQ(a.square, kRiloNoMove);
    EXPECT_EQ(a.value, -9999);
    EXPECT_EQ(a.verdict, CRiloVerdict::Losing);
}

// Node by node against the reference, from any A and B and for either side, at small depths.
TEST(RiloSearch, MatchesTheReferenceNodeByNode) {
    std::mt19937 rng(2024);
    const int bounds[] = {-10000, -9000, -300, -40, 0, 25, 150, 1000, 9000, 10000};
    for (int i = 0; i < 3000; ++i) {
        const CPosition p =
            i % 3 == 0 ? RandomStones(rng) : RandomGame(rng, 4 + static_cast<int>(rng() % 61));
        const int own = static_cast<int>(1 + rng() % 2);
        const int side = rng() % 2 ? own : Other(own);
        const int depth = static_cast<int>(rng() % 4) - 1;
        // The root window; random bounds; and the value the root window finds, as A (a child
        // equal to the bound) or as B (a child equal to the value of its elder sibling).
        const int fullA = side == own ? 10000 : -10000, fullB = -fullA;
        int value = fullA, unusedB = fullB, unusedMove = kRiloNoMove;
        RiloSearch(p.m_board.data(), side, value, unusedB, depth, own, Other(own), &unusedMove);
        int a0 = fullA, b0 = fullB;
        switch (i % 4) {
            case 1:
                a0 = bounds[rng() % 10], b0 = bounds[rng() % 10];
                break;
            case 2:
                a0 = value;
                break;
            case 3:
                b0 = value;
                break;
        }
        int fastA = a0, fastB = b0, fastMove = kRiloNoMove;
        int refA = a0, refB = b0, refMove = kRiloNoMove;
        RiloSearch(p.m_board.data(), side, fastA, fastB, depth, own, Other(own), &fastMove);
        reference::Search(p.m_board, side, refA, refB, depth, own, Other(own), &refMove);
        const auto where = [&] {
            return Rows(p.m_board) + "own " + std::to_string(own) + " side " +
                   std::to_string(side) + " depth " + std::to_string(depth) + " A " +
                   std::to_string(a0) + " B " + std::to_string(b0);
        };
        ASSERT_EQ(fastMove, refMove) << where();
        ASSERT_EQ(fastA, refA) << where();
        ASSERT_EQ(fastB, refB) << where();
        ASSERT_EQ(RiloEval(p.m_board.data(), own, Other(own)),
                  reference::Eval(p.m_board, own, Other(own)))
            << where();
    }
}

// Whole move requests at the depth of the schedule: the same move and value as the reference,
// and a legal move whenever there is one.
TEST(RiloThink, MatchesTheReferenceAtTheScheduledDepth) {
    struct Case {
        const char* name;
        int positions;
        int fewestStones, mostStones;
    };
    // From 54 stones the reference takes seconds per position; 57 to 60 stones still search
    // to the end at depth 10.
    const Case cases[] = {
        {"opening", 20, 5, 30}, {"midgame", 20, 31, 53}, {"endgame at depth 10", 30, 57, 60}};
    std::mt19937 rng(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.positions; ++i) {
            const int stones =
                c.fewestStones + static_cast<int>(rng() % (c.mostStones - c.fewestStones + 1));
            const CPosition p = RandomGame(rng, stones);
            const int own = p.m_toMove, opponent = Other(own);
            const CRiloAnswer fast = RiloThink(p.m_board.data(), opponent, own);
            const CRiloAnswer ref = reference::Think(p.m_board, opponent, own);
            ASSERT_EQ(fast.square, ref.square) << Rows(p.m_board) << "own " << own;
            ASSERT_EQ(fast.value, ref.value) << Rows(p.m_board) << "own " << own;
            ASSERT_EQ(fast.depth, ref.depth);
            const bool canMove = reference::HasMove(p.m_board, own, opponent);
            ASSERT_EQ(fast.square != kRiloNoMove, canMove) << Rows(p.m_board);
            if (canMove) {
                EXPECT_TRUE(
                    reference::CanPlay(p.m_board, fast.square / 8, fast.square % 8, own, opponent));
            }
        }
    }
}

// The bounds never change what is found: the root value is the plain minimax value and the
// move the first best child of the list, which is what makes the ties go to the last square.
TEST(RiloThink, AmountsToPlainMinimax) {
    std::mt19937 rng(5);
    for (int i = 0; i < 300; ++i) {
        const CPosition p = RandomGame(rng, 4 + static_cast<int>(rng() % 50));
        const int own = p.m_toMove;
        const int depth = static_cast<int>(rng() % 3);
        int A = 10000, B = -10000, move = kRiloNoMove, best = kRiloNoMove;
        RiloSearch(p.m_board.data(), own, A, B, depth, own, Other(own), &move);
        const int value = Minimax(p.m_board, own, depth, own, Other(own), &best);
        ASSERT_EQ(A, value) << Rows(p.m_board);
        ASSERT_EQ(move, best) << Rows(p.m_board);
    }
}

}  // namespace
