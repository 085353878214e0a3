// The turn-over animations as canvas calls: frame counts by square size, the exact frames of
// one disc and of a whole move, and the pause after each frame.
#include <gtest/gtest.h>

#include "tests/ui/board/BoardTestSupport.h"

using namespace board_test;
using Kind = CCanvasCall::Kind;

namespace {
// Three unlike colours, so a frame drawn with the wrong one of them cannot match. In these tests
// black discs take kFirst, white discs kAfter and every outline kLine.
constexpr CColorRef kFirst = MakeColorRef(1, 2, 3);
constexpr CColorRef kAfter = MakeColorRef(250, 251, 252);
constexpr CColorRef kLine = MakeColorRef(40, 50, 60);

class Animation : public ::testing::Test {
protected:
    Animation() {
        m_settings.FirstColor = static_cast<std::int32_t>(kFirst);
        m_settings.AfterColor = static_cast<std::int32_t>(kAfter);
        m_settings.LineColor = static_cast<std::int32_t>(kLine);
        m_settings.AnimateDelay = 30;
    }
    // The canvas with a Pause entry wherever the painter asks to show a frame.
    CFrameSleep Sleep() {
        // Recording the pause instead of waiting keeps the tests fast and puts each pause in
        // sequence with the drawing calls, so its place can be checked too.
        return [this](int ms) { m_canvas.AddPause(ms); };
    }
    // Builds the scene from the board and settings at the time of the call, so change m_board or
    // m_settings first.
    CBoardPainter Painter(int width, int height) {
        return CBoardPainter(MakeScene(m_board, m_settings, width, height));
    }
    CBoard m_board;  // the start position: d5 and e4 black, d4 and e5 white
    CSettings m_settings;
    CRecordingCanvas m_canvas;
};
}  // namespace

// The rows fit f as half the disc's height, s - 7, rounded down, and step as f / 6 rounded up. For
// s = 50 the disc is 43 high, f is 21 and 21 / 6 gives 4; for s = 21 they are 7 and 2.
TEST(AnimationFrames, FrameCountAndStepFollowTheSquareSize) {
    struct Case {
        int s, f, step;
    };
    for (const Case& c :
         {Case{50, 21, 4}, Case{20, 6, 1}, Case{32, 12, 2}, Case{51, 22, 4}, Case{21, 7, 2}}) {
        const CFlipFrames frames = FlipFrames(c.s);
        EXPECT_EQ(frames.f, c.f) << "s = " << c.s;
        EXPECT_EQ(frames.step, c.step) << "s = " << c.s;
    }
}

TEST_F(Animation, OneDiscAt50PixelsFlattensSixTimesAndGrowsSixTimes) {
    m_board.Set(4, 5, BLACK);  // d5 has just turned black
    Painter(440, 440).AnimateFlip(m_canvas, 4, 5, Sleep());
    const CCanvasPen pen = SolidPen(kLine, 2);
    std::vector<CCanvasCall> expected;
    // The board already holds the new colour, so the shrinking disc is drawn in the opposite one.
    // Each frame is shown before it is erased, and the fill starts one pixel further up and left
    // than the ellipse.
    for (int d : {0, 4, 8, 12, 16, 20}) {
        expected.push_back(Ellipse(174, 224 + d, 217, 267 - d, pen, SolidBrush(kAfter)));
        expected.push_back(Pause(30));
        expected.push_back(Fill(173, 223 + d, 217, 267 - d, kBoardBlue));
    }
    // Growing starts at c = f = 21, a sliver one pixel high (245 to 246), and steps by 4 down to
    // 1. These frames are not erased, since each larger ellipse covers the last.
    for (int c : {21, 17, 13, 9, 5, 1}) {
        expected.push_back(Ellipse(174, 224 + c, 217, 267 - c, pen, SolidBrush(kFirst)));
        expected.push_back(Pause(30));
    }
    // Steps of 4 from 21 never reach 0, so the full disc is drawn once more, with no pause after
    // it.
    expected.push_back(Ellipse(174, 224, 217, 267, pen, SolidBrush(kFirst)));
    ExpectCalls(m_canvas.Calls(), expected);
}

TEST_F(Animation, ADiscTurnedWhiteShrinksInBlack) {
    // e5 is white on the start position.
    Painter(440, 440).AnimateFlip(m_canvas, 5, 5, Sleep());
    const auto ellipses = OfKind(m_canvas.Calls(), Kind::Ellipse);
    // Six shrinking frames, six growing ones and the closing full disc; index 6 is therefore the
    // first in the new colour.
    ASSERT_EQ(ellipses.size(), 13u);
    EXPECT_EQ(ellipses.front().brush, SolidBrush(kFirst));
    EXPECT_EQ(ellipses[6].brush, SolidBrush(kAfter));
    EXPECT_EQ(ellipses.back().brush, SolidBrush(kAfter));
}

TEST_F(Animation, FrameCountsBySquareSizeAndDelay) {
    struct Case {
        int width, height, delay;
        size_t shrink, grow, growAll;
    };
    const Case cases[] = {
        {440, 440, 30, 6, 6, 6},
        {200, 200, 30, 6, 7, 6},  // s = 20: step 1 also draws the full-height frame c = 0
        {600, 300, 30, 6, 7, 6},  // s = 32
        {440, 440, 0, 6, 6, 6},   // no delay: every frame still drawn and shown
    };
    CBoard before;
    // Only d5 differs from m_board, so AnimateFlipAll turns the same single disc as AnimateFlip.
    before.Set(4, 5, WHITE);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " delay " << c.delay);
        m_settings.AnimateDelay = c.delay;
        m_canvas.Clear();
        Painter(c.width, c.height).AnimateFlip(m_canvas, 4, 5, Sleep());
        auto pauses = OfKind(m_canvas.Calls(), Kind::Pause);
        EXPECT_EQ(pauses.size(), c.shrink + c.grow);
        // Only shrinking frames are erased, hence one fill for each of them and none for the
        // growing ones.
        EXPECT_EQ(OfKind(m_canvas.Calls(), Kind::FillRect).size(), c.shrink);
        for (const CCanvasCall& p : pauses) EXPECT_EQ(p.left, c.delay);

        m_canvas.Clear();
        Painter(c.width, c.height).AnimateFlipAll(m_canvas, before, m_board, Sleep());
        pauses = OfKind(m_canvas.Calls(), Kind::Pause);
        EXPECT_EQ(pauses.size(), c.shrink + c.growAll);
        for (const CCanvasCall& p : pauses) EXPECT_EQ(p.left, c.delay);
    }
}

TEST_F(Animation, EmptySquareIsNotAnimated) {
    Painter(440, 440).AnimateFlip(m_canvas, 1, 1, Sleep());
    EXPECT_TRUE(m_canvas.Calls().empty());
}

TEST_F(Animation, WholeMoveTurnsEveryChangedSquareTogetherWithOnePausePerFrame) {
    CBoard before = m_board;
    before.Set(3, 3, WHITE);
    before.Set(4, 4, WHITE);
    before.Set(5, 5, BLACK);
    CBoard after = m_board;
    after.Set(3, 3, BLACK);  // c3, d4 turned black; e5 turned white; the rest unchanged
    after.Set(4, 4, BLACK);
    after.Set(5, 5, WHITE);
    Painter(440, 440).AnimateFlipAll(m_canvas, before, after, Sleep());

    const CCanvasPen pen = SolidPen(kLine, 2);
    struct Square {
        int l, t, r, b;
        CColorRef oldColor, newColor;
    };
    // Disc rectangles of c3, d4 and e5 at s = 50, in the order the painter is expected to visit
    // them.
    const Square squares[] = {{124, 124, 167, 167, kAfter, kFirst},
                              {174, 174, 217, 217, kAfter, kFirst},
                              {224, 224, 267, 267, kFirst, kAfter}};
    std::vector<CCanvasCall> expected;
    for (int d : {0, 4, 8, 12, 16, 20}) {
        for (const Square& q : squares)
            expected.push_back(Ellipse(q.l, q.t + d, q.r, q.b - d, pen, SolidBrush(q.oldColor)));
        expected.push_back(Pause(30));
        for (const Square& q : squares)
            expected.push_back(Fill(q.l - 1, q.t + d - 1, q.r, q.b - d, kBoardBlue));
    }
    // Unlike the single flip, no full disc follows: the last frame, d = 20, stays one pixel short
    // at top and bottom.
    for (int d : {0, 4, 8, 12, 16, 20}) {
        for (const Square& q : squares)
            expected.push_back(
                Ellipse(q.l, q.t + 21 - d, q.r, q.b - 21 + d, pen, SolidBrush(q.newColor)));
        expected.push_back(Pause(30));
    }
    ExpectCalls(m_canvas.Calls(), expected);
}
