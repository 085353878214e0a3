// The board-setup transforms.
#include <gtest/gtest.h>

#include "model/BoardTransforms.h"
#include "tests/model/BoardHelpers.h"

namespace {

// Five black discs and four white ones. The unequal counts let SwapAndRemove notice a swap that
// does nothing, and no turn or flip maps the pattern onto itself.
const char* kAsymmetric[8] = {"*.......", "O*......", "..O.....", "...*O...",
                              "........", "........", ".......O", "......**"};

TEST(BoardTransforms, CornerA1Moves) {
    struct Case {
        const char* name;
        void (*transform)(CBoard&);
        int x, y;  // where a1's disc ends up
    };
    const Case cases[] = {
        {"rotate left", RotateLeft, 1, 8},
        {"rotate right", RotateRight, 8, 1},
        {"flip top-bottom", FlipTopBottom, 1, 8},
        {"flip left-right", FlipLeftRight, 8, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoard b;
        // A new CBoard holds the start position, whose two black discs would otherwise make the
        // count below 3.
        b.cells.fill(EMPTY);
        b.Set(1, 1, BLACK);
        c.transform(b);
        EXPECT_EQ(b.Get(c.x, c.y), BLACK);
        EXPECT_EQ(b.Count(BLACK), 1);
    }
}

TEST(BoardTransforms, RotationsMapSquares) {
    const CBoard b = BoardFromRows(kAsymmetric);
    CBoard left(b);
    RotateLeft(left);
    CBoard right(b);
    RotateRight(right);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            // Column x becomes row 9 - x, so the white disc on a2 (1, 2) lands on b8 (2, 8). The
            // right turn below sends it to g1 (7, 1).
            EXPECT_EQ(left.Get(y, 9 - x), b.Get(x, y));
            EXPECT_EQ(right.Get(9 - y, x), b.Get(x, y));
        }
}

TEST(BoardTransforms, InversesRestoreTheBoard) {
    const CBoard original = BoardFromRows(kAsymmetric);
    CBoard b(original);
    RotateLeft(b);
    RotateRight(b);
    EXPECT_EQ(RowsOf(b), RowsOf(original));
    // Four quarter turns make a full circle, which checks RotateLeft without relying on
    // RotateRight.
    for (int i = 0; i < 4; ++i) RotateLeft(b);
    EXPECT_EQ(RowsOf(b), RowsOf(original));
    SwapColors(b);
    // Without this check a SwapColors that did nothing would also pass the double swap.
    EXPECT_NE(RowsOf(b), RowsOf(original));
    SwapColors(b);
    FlipTopBottom(b);
    FlipTopBottom(b);
    FlipLeftRight(b);
    FlipLeftRight(b);
    EXPECT_EQ(RowsOf(b), RowsOf(original));
}

TEST(BoardTransforms, SwapAndRemove) {
    CBoard b = BoardFromRows(kAsymmetric);
    const int black = b.Count(BLACK), white = b.Count(WHITE);
    SwapColors(b);
    EXPECT_EQ(b.Count(BLACK), white);
    EXPECT_EQ(b.Count(WHITE), black);
    EXPECT_EQ(b.Get(1, 1), WHITE);
    RemoveAll(b);
    EXPECT_EQ(b.Count(EMPTY), 64);
}

}  // namespace
