// Board geometry: the square size, and where DrawBoard puts the grid, discs, star points and
// coordinates for several client sizes.
#include <gtest/gtest.h>

#include "tests/ui/board/BoardTestSupport.h"

using namespace board_test;
using Kind = CCanvasCall::Kind;

// The sizes fit the smaller side divided by 8, rounded down, less 5, with sides below 200 counted
// as 200. So 207 gives 25 - 5 = 20 and 208 gives 26 - 5 = 21, while 447 and 448 straddle the next
// such step, from 50 to 51. Even an empty client area yields 20.
TEST(BoardGeometry, SquareSizeFollowsTheSmallerSideWithA200PixelFloor) {
    struct Case {
        int width, height, s;
    };
    const Case cases[] = {
        {440, 440, 50}, {600, 300, 32}, {300, 600, 32}, {150, 150, 20},
        {150, 900, 20}, {199, 199, 20}, {200, 200, 20}, {207, 207, 20},
        {208, 208, 21}, {447, 447, 50}, {448, 448, 51}, {0, 0, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSquareSize(c.width, c.height), c.s) << c.width << " x " << c.height;
}

// Square x starts at 20 + (x - 1) * s, so column 8 at s = 50 starts at 20 + 350 = 370. A disc is
// inset by 4 pixels at the left and top but 3 at the right and bottom, which leaves it s - 7 wide:
// 43 at s = 50 and 13 at s = 20.
TEST(BoardGeometry, SquareAndDiscRectangles) {
    EXPECT_EQ(SquareRect(50, 1, 1), (CPixelRect{20, 20, 70, 70}));
    EXPECT_EQ(SquareRect(50, 8, 3), (CPixelRect{370, 120, 420, 170}));
    EXPECT_EQ(DiscRect(50, 1, 1), (CPixelRect{24, 24, 67, 67}));
    EXPECT_EQ(DiscRect(50, 4, 5), (CPixelRect{174, 224, 217, 267}));
    EXPECT_EQ(DiscRect(20, 8, 8), (CPixelRect{164, 164, 177, 177}));
}

namespace {
// One client size with the positions expected for it. They are written out as numbers rather than
// computed, so the test does not repeat the painter's arithmetic.
struct LayoutCase {
    int width, height;
    int s;
    CPixelRect lastSquareOutline;  // h8's Rectangle, the bottom-right corner of the grid
    CPixelRect a1Disc;
    int letterAX;
    int digit1Y;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of LayoutCase.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.width << " x " << c.height << " (s = " << c.s << ")";
}

class BoardLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    // Draws the whole board once per parameter, so the test body only inspects the recorded calls.
    // The one disc on a1 leaves the star points as the only other ellipses.
    BoardLayout() {
        m_board = EmptyBoard();
        m_board.Set(1, 1, BLACK);
        m_settings.LineColor = static_cast<std::int32_t>(MakeColorRef(10, 20, 30));
        const LayoutCase& c = GetParam();
        CBoardPainter(MakeScene(m_board, m_settings, c.width, c.height)).DrawBoard(m_canvas);
    }
    CBoard m_board;
    CSettings m_settings;
    CRecordingCanvas m_canvas;
};
}  // namespace

TEST_P(BoardLayout, GridDiscAndLabelsAreAnchoredTopLeft) {
    const LayoutCase& c = GetParam();
    const auto& calls = m_canvas.Calls();
    const CCanvasPen grid = SolidPen(MakeColorRef(10, 20, 30), 2);
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(SameCall(calls[0], Fill(0, 0, c.width, c.height, kBoardBlue))) << calls[0];

    const auto outlines = OfKind(calls, Kind::Rectangle);
    ASSERT_EQ(outlines.size(), 64u);
    // An outline reaches one pixel beyond its square, so neighbours share a line: at s = 50 a1
    // ends at 71 while b1 starts at 70.
    EXPECT_TRUE(SameCall(outlines[0], Rect(20, 20, 21 + c.s, 21 + c.s, grid, Hollow())));
    const CPixelRect& last = c.lastSquareOutline;
    EXPECT_TRUE(
        SameCall(outlines[63], Rect(last.left, last.top, last.right, last.bottom, grid, Hollow())));
    for (const CCanvasCall& outline : outlines)
        EXPECT_TRUE(outline.brush.hollow && outline.pen == grid) << outline;

    // Nothing lies right of or below the grid: extra client area stays background.
    for (const CCanvasCall& call : calls) {
        // The background fill has to be left out, as it spans the client area: at 600 x 300 it
        // runs to 600, well past the grid's right edge at 277.
        if (call.kind != Kind::Ellipse && call.kind != Kind::Rectangle) continue;
        EXPECT_LE(call.right, last.right) << call;
        EXPECT_LE(call.bottom, last.bottom) << call;
    }

    const CPixelRect& d = c.a1Disc;
    EXPECT_EQ(CountOf(calls, Ellipse(d.left, d.top, d.right, d.bottom, grid, SolidBrush(kBlack))),
              1);

    const auto texts = OfKind(calls, Kind::Text);
    // Eight column letters come first, then eight row digits, so index 8 is the digit 1. Each
    // group advances by one square size per label.
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts[0].text, "a");
    EXPECT_EQ(texts[0].left, c.letterAX);
    EXPECT_EQ(texts[0].top, 2);
    EXPECT_EQ(texts[7].text, "h");
    EXPECT_EQ(texts[7].left, c.letterAX + 7 * c.s);
    EXPECT_EQ(texts[8].text, "1");
    EXPECT_EQ(texts[8].left, 10);
    EXPECT_EQ(texts[8].top, c.digit1Y);
    EXPECT_EQ(texts[15].text, "8");
    EXPECT_EQ(texts[15].top, c.digit1Y + 7 * c.s);
    for (const CCanvasCall& text : texts) {
        EXPECT_EQ(text.height, 16);
        EXPECT_TRUE(text.bold);
        EXPECT_EQ(text.color, MakeColorRef(0, 0, 255));
    }
}

// The label positions follow from s: the letter a stands at 20 + s / 2, and the digit 1 at 8 less,
// half the 16-pixel text height. For s = 32 that gives 36 and 28. Swapping width and height
// changes nothing but the background.
INSTANTIATE_TEST_SUITE_P(
    ClientSizes, BoardLayout,
    ::testing::Values(LayoutCase{440, 440, 50, {370, 370, 421, 421}, {24, 24, 67, 67}, 45, 37},
                      LayoutCase{600, 300, 32, {244, 244, 277, 277}, {24, 24, 49, 49}, 36, 28},
                      LayoutCase{300, 600, 32, {244, 244, 277, 277}, {24, 24, 49, 49}, 36, 28},
                      // Cut off at the window edge, but still 20-pixel squares.
                      LayoutCase{150, 150, 20, {160, 160, 181, 181}, {24, 24, 37, 37}, 30, 22}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs each to
        // be unique, so two cases may not share a client size.
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// Column b at 440 x 440 with a white disc on b2: each square's outline, then its disc, then
// (at b2) the star point at the square's lower-right corner, squares taken down the column.
TEST(BoardGeometry, ColumnOrderDiscsAndStarPointFollowTheirSquare) {
    CBoard board = EmptyBoard();
    board.Set(2, 2, WHITE);
    CSettings settings;
    CRecordingCanvas canvas;
    CBoardPainter(MakeScene(board, settings, 440, 440)).DrawBoard(canvas);
    const auto& calls = canvas.Calls();
    const CCanvasPen grid = SolidPen(kBlack, 2);
    const long b1 = IndexOf(calls, Rect(70, 20, 121, 71, grid, Hollow()));
    // An assertion that ends the test here, because the slice below counts five calls on from this
    // index.
    ASSERT_EQ(b1, 1 + 8);  // after the fill and column a
    const std::vector<CCanvasCall> column(calls.begin() + b1, calls.begin() + b1 + 5);
    ExpectCalls(column,
                {Rect(70, 20, 121, 71, grid, Hollow()), Rect(70, 70, 121, 121, grid, Hollow()),
                 Ellipse(74, 74, 117, 117, grid, SolidBrush(kWhite)),
                 Ellipse(117, 117, 124, 124, grid, SolidBrush(kBlack)),
                 Rect(70, 120, 121, 171, grid, Hollow())});
}

// The dots surround the grid corners at 20 + 2 * 50 = 120 and 20 + 6 * 50 = 320, reaching from 3
// pixels before to 4 after: 117 to 124 and 317 to 324. With no discs on the board they are the
// only ellipses, and they come column by column, b2 and b6 before f2 and f6.
TEST(BoardGeometry, FourStarPointsAreSevenPixelDotsAtTheInnerCorners) {
    CBoard board = EmptyBoard();
    CSettings settings;
    settings.LineColor = static_cast<std::int32_t>(MakeColorRef(200, 0, 0));
    CRecordingCanvas canvas;
    CBoardPainter(MakeScene(board, settings, 440, 440)).DrawBoard(canvas);
    // The dot is black whatever the grid colour; its outline is the grid pen.
    ExpectCalls(
        OfKind(canvas.Calls(), Kind::Ellipse),
        {Ellipse(117, 117, 124, 124, SolidPen(MakeColorRef(200, 0, 0), 2), SolidBrush(kBlack)),
         Ellipse(117, 317, 124, 324, SolidPen(MakeColorRef(200, 0, 0), 2), SolidBrush(kBlack)),
         Ellipse(317, 117, 324, 124, SolidPen(MakeColorRef(200, 0, 0), 2), SolidBrush(kBlack)),
         Ellipse(317, 317, 324, 324, SolidPen(MakeColorRef(200, 0, 0), 2), SolidBrush(kBlack))});
}
