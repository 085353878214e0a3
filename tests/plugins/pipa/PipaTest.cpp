// Pipa's core: PipaFlips, the corner order, the corner zones, the first-of-most rule and the
// fallback, and a legal move on random positions.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "plugins/pipa/PipaCore.h"
#include "tests/plugins/BtlBoardSupport.h"

using orvalis::pipa::CPipaAnswer;
using orvalis::pipa::kPipaNoMove;
using orvalis::pipa::PipaCommentText;
using orvalis::pipa::PipaFlips;
using orvalis::pipa::PipaThink;

namespace {

using btltest::Board;

using btltest::kBlack;
using btltest::kWhite;

using btltest::FromRows;

int Sq(std::string_view name) {
    return (name[0] - 'a') * 8 + (name[1] - '1');
}

std::string SquareName(int square) {
    if (square == kPipaNoMove) return "none";
    return {static_cast<char>('a' + square / 8), static_cast<char>('1' + square % 8)};
}

using btltest::Legal;

TEST(PipaFlips, CountsTheClosedRunsOfEveryDirection) {
    // Black on d4 closes c4 (left), d3 d2 (up) and e5 (down-right); e4 ends in an empty
    // square and d5 to d8 run off the board.
    const Board lines = FromRows({
        "...*....",
        "...O....",
        "...O....",
        ".*O.O...",
        "...OO...",
        "...O.*..",
        "...O....",
        "...O....",
    });
    const Board start = FromRows({
        "........",
        "........",
        "........",
        "...O*...",
        "...*O...",
        "........",
        "........",
        "........",
    });
    struct Case {
        const char* name;
        const Board* board;
        const char* square;
        int color;
        int flips;
    };
    const Case cases[] = {
        {"three closed lines", &lines, "d4", kBlack, 4},
        {"nothing for the other color", &lines, "d4", kWhite, 0},
        {"occupied square", &start, "d4", kBlack, 0},
        {"one stone", &start, "c4", kBlack, 1},
        {"no neighbour", &start, "a1", kBlack, 0},
    };
    for (const Case& c : cases) {
        const int s = Sq(c.square);
        EXPECT_EQ(PipaFlips(c.board->data(), s / 8, s % 8, c.color), c.flips) << c.name;
    }
}

TEST(PipaThink, ChoosesBySquareClassThenFlips) {
    struct Case {
        const char* name;
        std::array<const char*, 8> rows;
        int own;
        const char* square;  // "none" for no move
        bool corner;
    };
    const Case cases[] = {
        // a1 flips b2, h8 flips g7.
        {"a1 before h8",
         {
             "........",
             ".O......",
             "..*.....",
             "........",
             "........",
             ".....*..",
             "......O.",
             "........",
         },
         kBlack,
         "a1",
         true},
        // a8 flips b7, h1 flips g2.
        {"a8 before h1",
         {
             "........",
             "......O.",
             ".....*..",
             "........",
             "........",
             "..*.....",
             ".O......",
             "........",
         },
         kBlack,
         "a8",
         true},
        // h1 flips one, h8 two: the order decides, not the flips.
        {"h1 before h8",
         {
             "........",
             "......O.",
             ".....*..",
             "........",
             "....*...",
             ".....O..",
             "......O.",
             "........",
         },
         kBlack,
         "h1",
         true},
        {"h1 before h8 for white",
         {
             "........",
             "......*.",
             ".....O..",
             "........",
             "....O...",
             ".....*..",
             "......*.",
             "........",
         },
         kWhite,
         "h1",
         true},
        // b2 flips c2 to g2 (five), d3 flips d4 (one).
        {"d3 outside the zones before b2 inside",
         {
             "........",
             "..OOOOO*",
             "........",
             "...O....",
             "...*....",
             "........",
             "........",
             "........",
         },
         kBlack,
         "d3",
         false},
        {"d3 before b2 for white",
         {
             "........",
             "..*****O",
             "........",
             "...*....",
             "...O....",
             "........",
             "........",
             "........",
         },
         kWhite,
         "d3",
         false},
        // b2 flips c2 d2 (two); b1 flips c2, b3 flips c3, d1 flips d2 (one each). b3 and d1
        // lie outside the zones (a column or a row in 2 ... 5), b1 inside.
        {"b3 and d1 are outside the zones",
         {
             "........",
             "..OO*...",
             "..O*....",
             "........",
             "........",
             "........",
             "........",
             "........",
         },
         kBlack,
         "b3",
         false},
        // c4 d3 e6 f5 flip one each.
        {"equal flips: first in column order",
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
         "c4",
         false},
        // c4 g4 g6 flip one each, f6 flips f5 f4.
        {"strictly more flips replaces",
         {
             "........",
             "........",
             ".....*..",
             "...O*O..",
             ".....O..",
             "........",
             "........",
             "........",
         },
         kBlack,
         "f6",
         false},
        // Only b2 (one: c3) and g7 (two: f6 e5) are legal.
        {"only corner zones: most flips",
         {
             "........",
             "........",
             "..O.....",
             "...*....",
             "....O...",
             ".....O..",
             "........",
             "........",
         },
         kBlack,
         "g7",
         false},
        // Only b2 (c3) and g7 (f6) are legal, one each.
        {"only corner zones: first in column order",
         {
             "........",
             "........",
             "..O.....",
             "...*....",
             "....*...",
             ".....O..",
             "........",
             "........",
         },
         kBlack,
         "b2",
         false},
        // Black's a3 has nothing to flank.
        {"no legal move",
         {
             "O.......",
             "O.......",
             "*.......",
             "........",
             "........",
             "........",
             "........",
             "........",
         },
         kBlack,
         "none",
         false},
    };
    for (const Case& c : cases) {
        const Board b = FromRows(c.rows);
        const CPipaAnswer a = PipaThink(b.data(), c.own);
        EXPECT_EQ(SquareName(a.square), c.square) << c.name;
        EXPECT_EQ(a.corner, c.corner) << c.name;
    }
}

TEST(PipaThink, Comments) {
    EXPECT_EQ(PipaCommentText({0, true}), "やったあ！");
    EXPECT_EQ(PipaCommentText({Sq("d3"), false}), "ここにしよう...");
    EXPECT_EQ(PipaCommentText({kPipaNoMove, false}), "ここにしよう...");
}

// Random games: every answer is legal, and there is one whenever a legal move exists.
TEST(PipaThink, AlwaysLegalOnRandomGames) {
    std::mt19937 rng(3);
    int moves = 0;
    for (int game = 0; game < 200; ++game) {
        Board b = FromRows({
            "........",
            "........",
            "........",
            "...O*...",
            "...*O...",
            "........",
            "........",
            "........",
        });
        int side = kBlack;
        for (int passes = 0; passes < 2;) {
            bool any = false;
            for (int s = 0; s < 64; ++s) any = any || Legal(b, s, side);
            const CPipaAnswer a = PipaThink(b.data(), side);
            ASSERT_EQ(a.square != kPipaNoMove, any);
            if (!any) {
                ++passes;
                side = 3 - side;
                continue;
            }
            passes = 0;
            ASSERT_TRUE(Legal(b, a.square, side)) << SquareName(a.square);
            ++moves;
            // Play a random legal move half of the time so that games differ.
            int square = a.square;
            if (rng() % 2) {
                do square = static_cast<int>(rng() % 64);
                while (!Legal(b, square, side));
            }
            const int c0 = square / 8, r0 = square % 8;
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    if (dc == 0 && dr == 0) continue;
                    int c = c0 + dc, r = r0 + dr, n = 0;
                    while (c >= 0 && c < 8 && r >= 0 && r < 8 &&
                           b[static_cast<std::size_t>(c * 8 + r)] == 3 - side) {
                        c += dc;
                        r += dr;
                        ++n;
                    }
                    if (n > 0 && c >= 0 && c < 8 && r >= 0 && r < 8 &&
                        b[static_cast<std::size_t>(c * 8 + r)] == side)
                        for (int i = 1; i <= n; ++i)
                            b[static_cast<std::size_t>((c0 + i * dc) * 8 + r0 + i * dr)] =
                                static_cast<unsigned char>(side);
                }
            b[static_cast<std::size_t>(square)] = static_cast<unsigned char>(side);
            side = 3 - side;
        }
    }
    EXPECT_GT(moves, 5000);
}

}  // namespace
