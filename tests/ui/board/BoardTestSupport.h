// Helpers of the board drawing tests: scenes over a board and settings, expected canvas calls
// and filters over recorded ones.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "settings/CSettings.h"
#include "tests/ui/board/CRecordingCanvas.h"
#include "ui/board/CBoardPainter.h"

namespace board_test {

// Supplies both sides of a drawing comparison. MakeScene prepares what the painter draws, while
// Ellipse, Rect, Fill, Boxed and Pause build the calls a test expects from it. ExpectCalls,
// CountOf and IndexOf all match through SameCall, so a field that SameCall ignores for a kind can
// differ without failing a test.
inline constexpr CColorRef kBlack = MakeColorRef(0, 0, 0);
inline constexpr CColorRef kWhite = MakeColorRef(255, 255, 255);
// Has to equal the default BoardColor of CSettings, since tests compare it with a background drawn
// from untouched settings.
inline constexpr CColorRef kBoardBlue = MakeColorRef(130, 192, 255);

// The scene keeps the addresses of board and settings, so both must outlive it. The brushes are
// worked out once, here: later changes to the settings reach them only when the caller assigns
// RebuildBrushes again. Turn, playing and setup mode are left to the caller.
inline CBoardScene MakeScene(const CBoard& board, const CSettings& settings, int width,
                             int height) {
    CBoardScene scene;
    scene.board = &board;
    scene.settings = &settings;
    scene.brushes = RebuildBrushes(settings);
    scene.clientWidth = width;
    scene.clientHeight = height;
    return scene;
}

inline CCanvasCall Figure(CCanvasCall::Kind kind, int l, int t, int r, int b, CCanvasPen pen,
                          CCanvasBrush brush) {
    CCanvasCall call;
    call.kind = kind;
    call.left = l;
    call.top = t;
    call.right = r;
    call.bottom = b;
    call.pen = pen;
    call.brush = brush;
    return call;
}
inline CCanvasCall Ellipse(int l, int t, int r, int b, CCanvasPen pen, CCanvasBrush brush) {
    return Figure(CCanvasCall::Kind::Ellipse, l, t, r, b, pen, brush);
}
inline CCanvasCall Rect(int l, int t, int r, int b, CCanvasPen pen, CCanvasBrush brush) {
    return Figure(CCanvasCall::Kind::Rectangle, l, t, r, b, pen, brush);
}
// The colour goes into color and not into a brush, because FillRect takes it as an argument and
// does not use the selection.
inline CCanvasCall Fill(int l, int t, int r, int b, CColorRef color) {
    CCanvasCall call;
    call.kind = CCanvasCall::Kind::FillRect;
    call.left = l;
    call.top = t;
    call.right = r;
    call.bottom = b;
    call.color = color;
    return call;
}
// text must not be null, as it is copied into a std::string.
inline CCanvasCall Boxed(int l, int t, int r, int b, const char* text, int height, bool bold,
                         CColorRef color, CColorRef background) {
    CCanvasCall call;
    call.kind = CCanvasCall::Kind::BoxedText;
    call.left = l;
    call.top = t;
    call.right = r;
    call.bottom = b;
    call.text = text;
    call.height = height;
    call.bold = bold;
    call.color = color;
    call.background = background;
    return call;
}
// The delay is stored in left, the one field SameCall compares for a pause.
inline CCanvasCall Pause(int ms) {
    CCanvasCall call;
    call.kind = CCanvasCall::Kind::Pause;
    call.left = ms;
    return call;
}
inline CCanvasPen SolidPen(CColorRef c, int width) {
    return {false, c, width};
}
inline CCanvasPen NullPen() {
    return {true, 0, 1};
}
inline CCanvasBrush SolidBrush(CColorRef c) {
    return {false, c};
}
inline CCanvasBrush Hollow() {
    return {true, 0};
}

// Compares the fields that matter for the kind.
inline bool SameCall(const CCanvasCall& a, const CCanvasCall& b) {
    using Kind = CCanvasCall::Kind;
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Kind::Ellipse:
        case Kind::Rectangle:
            return a.left == b.left && a.top == b.top && a.right == b.right &&
                   a.bottom == b.bottom && a.pen == b.pen && a.brush == b.brush;
        case Kind::FillRect:
            return a.left == b.left && a.top == b.top && a.right == b.right &&
                   a.bottom == b.bottom && a.color == b.color;
        // A text call has only a start point, so right and bottom are not compared.
        case Kind::Text:
            return a.left == b.left && a.top == b.top && a.text == b.text && a.height == b.height &&
                   a.bold == b.bold && a.color == b.color;
        case Kind::BoxedText:
            return a.left == b.left && a.top == b.top && a.right == b.right &&
                   a.bottom == b.bottom && a.text == b.text && a.height == b.height &&
                   a.bold == b.bold && a.color == b.color && a.background == b.background;
        case Kind::Pause:
            return a.left == b.left;
    }
    // Each kind returns above, so only a value outside the enum gets here. Leaving out a default
    // case lets the compiler warn when a new kind has no branch.
    return false;
}

// The sizes are asserted first because the loop indexes both lists by the same i. A failed
// ASSERT_EQ leaves only this helper, and the calling test goes on.
inline void ExpectCalls(const std::vector<CCanvasCall>& actual,
                        const std::vector<CCanvasCall>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(SameCall(actual[i], expected[i]))
            << "call " << i << ": got " << actual[i] << "\n  expected " << expected[i];
}

// Keeps the order of the calls and returns copies, so the result does not depend on the source
// list.
inline std::vector<CCanvasCall> OfKind(const std::vector<CCanvasCall>& calls,
                                       CCanvasCall::Kind kind) {
    std::vector<CCanvasCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [kind](const CCanvasCall& c) { return c.kind == kind; });
    return out;
}

inline long CountOf(const std::vector<CCanvasCall>& calls, const CCanvasCall& wanted) {
    return std::count_if(calls.begin(), calls.end(),
                         [&](const CCanvasCall& c) { return SameCall(c, wanted); });
}

// Gives the position of the first match when the call occurs more than once, and -1 when it does
// not occur.
inline long IndexOf(const std::vector<CCanvasCall>& calls, const CCanvasCall& wanted) {
    auto it = std::find_if(calls.begin(), calls.end(),
                           [&](const CCanvasCall& c) { return SameCall(c, wanted); });
    return it == calls.end() ? -1 : static_cast<long>(it - calls.begin());
}

// Squares are numbered from 1 to 8 both ways. Setting all 64 makes the result independent of what
// a new CBoard holds.
inline CBoard EmptyBoard() {
    CBoard board;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) board.Set(x, y, EMPTY);
    return board;
}

}  // namespace board_test
