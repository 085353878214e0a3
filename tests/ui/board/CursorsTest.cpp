// The mouse cursors: which one each state shows, and the drawn pictures' hot spots and
// looks.
#include <gtest/gtest.h>

#include "model/Colors.h"
#include "ui/board/BoardCursors.h"

using Pixel = CCursorPicture::Pixel;

// Tests the cursors in two stages: ChooseBoardCursor maps the game state to a CBoardCursor, and
// BoardCursorPicture and MakeBoardCursor turn that value into pixels and a QCursor. The pictures
// are checked at a few telling pixels, with x growing to the right and y downwards from (0, 0).
TEST(BoardCursors, ChoiceBySetupGameTurnAndCursorType) {
    struct Case {
        int setup, playing, turn, type;
        CBoardCursor cursor;
    };
    // Setup mode wins over everything else. In a game, type 1 gives Class, while types 0 and 2
    // give the disc of the player to move. With neither, type 1 gives Cross and the other types
    // give Class.
    const Case cases[] = {
        {1, 0, BLACK, 0, CBoardCursor::Setup},     {1, 1, WHITE, 1, CBoardCursor::Setup},
        {0, 1, BLACK, 0, CBoardCursor::BlackTurn}, {0, 1, WHITE, 0, CBoardCursor::WhiteTurn},
        {0, 1, BLACK, 1, CBoardCursor::Class},     {0, 1, WHITE, 1, CBoardCursor::Class},
        {0, 0, BLACK, 0, CBoardCursor::Class},     {0, 0, WHITE, 1, CBoardCursor::Cross},
        {0, 1, WHITE, 2, CBoardCursor::WhiteTurn}, {0, 0, BLACK, 2, CBoardCursor::Class},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseBoardCursor(c.setup, c.playing, c.turn, c.type), c.cursor)
            << "setup " << c.setup << " playing " << c.playing << " turn " << c.turn << " type "
            << c.type;
}

TEST(BoardCursors, PicturesAre32By32WithTheirHotSpotOnTheDrawing) {
    struct Case {
        CBoardCursor cursor;
        QPoint hotSpot;
    };
    for (const Case& c :
         {Case{CBoardCursor::Setup, {0, 31}}, Case{CBoardCursor::Cross, {15, 15}},
          Case{CBoardCursor::BlackTurn, {16, 16}}, Case{CBoardCursor::WhiteTurn, {16, 16}}}) {
        const CCursorPicture p = BoardCursorPicture(c.cursor);
        EXPECT_EQ(p.bitmap.size(), QSize(32, 32));
        EXPECT_EQ(p.mask.size(), QSize(32, 32));
        EXPECT_EQ(p.hotSpot, c.hotSpot);
        EXPECT_NE(p.At(c.hotSpot.x(), c.hotSpot.y()), Pixel::Transparent);

        // Qt needs a QGuiApplication before it can make a cursor from a picture.
        const QCursor cursor = MakeBoardCursor(c.cursor);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), c.hotSpot);
    }
    // Class stands apart from the loop because it becomes Qt's standard arrow and not a bitmap
    // cursor.
    EXPECT_EQ(MakeBoardCursor(CBoardCursor::Class).shape(), Qt::ArrowCursor);
}

TEST(BoardCursors, ArrowPointsAtTheLowerLeftCorner) {
    const CCursorPicture p = BoardCursorPicture(CBoardCursor::Setup);
    EXPECT_EQ(p.At(0, 31), Pixel::Black);        // the tip
    // Tip and tail lie on the same diagonal: 0 + 31 and 27 + 4 are both 31.
    EXPECT_NE(p.At(27, 4), Pixel::Transparent);  // the tail, up to the right
    EXPECT_EQ(p.At(31, 31), Pixel::Transparent);
    EXPECT_EQ(p.At(0, 0), Pixel::Transparent);
}

TEST(BoardCursors, CrossIsDitheredAlongBothDiagonals) {
    const CCursorPicture p = BoardCursorPicture(CBoardCursor::Cross);
    // The ends lie on the two diagonals through the hot spot (15, 15): x = y, and x + y = 30.
    for (QPoint end : {QPoint(4, 4), QPoint(26, 4), QPoint(4, 26), QPoint(26, 26)})
        EXPECT_NE(p.At(end.x(), end.y()), Pixel::Transparent) << end.x() << "," << end.y();
    // Straight above and straight left of the centre must be empty, which tells the diagonal cross
    // from an upright one.
    EXPECT_EQ(p.At(15, 4), Pixel::Transparent);
    EXPECT_EQ(p.At(4, 15), Pixel::Transparent);
    // Neighbours along a diagonal must differ, which is the dithering; (20, 10) and (21, 9) check
    // the other diagonal.
    EXPECT_NE(p.At(10, 10), p.At(11, 11));
    EXPECT_NE(p.At(20, 10), p.At(21, 9));
}

TEST(BoardCursors, TurnDiscsAreGreyOrWhiteInsideABlackRim) {
    const CCursorPicture grey = BoardCursorPicture(CBoardCursor::BlackTurn);
    const CCursorPicture white = BoardCursorPicture(CBoardCursor::WhiteTurn);
    for (const CCursorPicture* p : {&grey, &white}) {
        // Both rim points are 13 pixels from the centre (16, 16).
        EXPECT_EQ(p->At(16, 3), Pixel::Black);   // rim, top
        EXPECT_EQ(p->At(29, 16), Pixel::Black);  // rim, right
        EXPECT_EQ(p->At(0, 0), Pixel::Transparent);
        EXPECT_EQ(p->At(31, 31), Pixel::Transparent);
    }
    int greyBlack = 0;
    int whiteBlack = 0;
    // This block stays inside the rim: its corner (9, 9) is about 9.9 pixels from the centre. It
    // has 15 rows of 14 pixels, so alternating black gives 7 a row, 105 in all, above the limit of
    // 90.
    for (int y = 9; y <= 23; ++y) {
        for (int x = 9; x <= 22; ++x) {
            EXPECT_NE(grey.At(x, y), grey.At(x + 1, y)) << x << "," << y;  // checkerboard
            greyBlack += grey.At(x, y) == Pixel::Black;
            whiteBlack += white.At(x, y) == Pixel::Black;
        }
    }
    EXPECT_GT(greyBlack, 90);
    EXPECT_EQ(whiteBlack, 0);
}
