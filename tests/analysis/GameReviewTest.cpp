// The game review: the record's positions, the losses, the worst moves and the texts written
// for them.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/CGameReview.h"
#include "engine/Bitboard.h"

using orvalis::engine::CMoveValueSet;

namespace {

using orvalis::engine::Bits;

constexpr Bits kStartBlack = (Bits{1} << 28) | (Bits{1} << 35);  // e4, d5
constexpr Bits kStartWhite = (Bits{1} << 27) | (Bits{1} << 36);  // d4, e5

}  // namespace

// The record's positions follow its moves; an illegal move ends the list there.
TEST(GameReview, MovesFollowTheRecord) {
    // f5 d6 c3, then an illegal a1.
    const std::vector<int> squares = {37, 43, 18, 0};
    const std::vector<int> sides = {1, -1, 1, -1};
    const std::vector<CReviewMove> moves = ReviewMoves(kStartBlack, kStartWhite, squares, sides);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].player, kStartBlack);
    EXPECT_EQ(moves[0].opponent, kStartWhite);
    EXPECT_EQ(moves[1].side, -1);
    EXPECT_EQ(moves[1].number, 2);
    // After f5 black holds d5, e4, e5, f5; white only d4.
    EXPECT_EQ(moves[1].player, Bits{1} << 27);
    EXPECT_EQ(moves[1].opponent,
              (Bits{1} << 28) | (Bits{1} << 35) | (Bits{1} << 36) | (Bits{1} << 37));
}

// Losses, the worst three of a side and the lines written for them.
TEST(GameReview, LossesWorstMovesAndLines) {
    CMoveValueSet values;
    values.moves = {{18, 200, true}, {26, -400, true}, {44, 200, true}};
    struct CCase {
        int square;
        bool fills;
        int loss;
        const char* line;
    };
    const CCase cases[] = {
        {18, true, 0, "第12手 白 c3： 最善手 (+2)"},
        {44, true, 0, "第12手 白 e6： 最善手 (+2)"},
        {26, true, 600, "第12手 白 c4： c3 が最善手  損失 6 (c3 +2, c4 -4)"},
        {0, false, 0, ""},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.square);
        CReviewMove move;
        move.number = 12;
        move.side = -1;
        move.square = c.square;
        ASSERT_EQ(FillReview(move, values), c.fills);
        if (!c.fills) continue;
        EXPECT_EQ(move.Loss(), c.loss);
        EXPECT_EQ(ReviewLine(move), c.line);
        EXPECT_EQ(move.BlackValueAfter(), -move.played);
    }

    std::vector<CReviewMove> game(8);
    const int losses[8] = {0, 300, 150, 900, 150, 50, 700, 0};
    for (int i = 0; i < 8; ++i) {
        game[i].number = i + 1;
        game[i].side = i % 2 ? -1 : 1;
        game[i].square = i;
        game[i].known = true;
        game[i].best = 100;
        game[i].played = 100 - losses[i];
    }
    // Black: moves 1 3 5 7 (losses 0, 150, 150, 700); white: 2 4 6 8 (300, 900, 50, 0).
    EXPECT_EQ(WorstMoves(game, 1), (std::vector<int>{6, 2, 4}));
    EXPECT_EQ(WorstMoves(game, -1), (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(WorstLine(game, 1),
              "黒の悪手: 第7手 g1 (損失 7.0), 第3手 c1 (損失 1.5), 第5手 e1 (損失 1.5)");
    EXPECT_EQ(WorstLine(game, -1),
              "白の悪手: 第4手 d1 (損失 9.0), 第2手 b1 (損失 3.0), 第6手 f1 (損失 0.5)");
    for (CReviewMove& m : game) m.played = m.best;
    EXPECT_EQ(WorstLine(game, 1), "黒の悪手: なし");
}

TEST(GameReview, ValueTexts) {
    const struct {
        int hundredths;
        bool exact;
        const char* text;
    } cases[] = {
        {400, true, "+4"},    {-1200, true, "-12"},  {0, true, "0"},
        {351, false, "+3.5"}, {-349, false, "-3.5"}, {-4, false, "0.0"},
        {5, false, "+0.1"},   {6400, true, "+64"},   {-1234, false, "-12.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatValue(c.hundredths, c.exact), c.text) << c.hundredths;
}
