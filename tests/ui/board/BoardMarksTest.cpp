// The marks over the board: the next-move mark, the last-move and legal-move dots, the keyboard
// cursor, the coordinates switch, which colours need RebuildBrushes, and the hint display.
#include <gtest/gtest.h>

#include "model/CGameRecord.h"
#include "tests/ui/board/BoardTestSupport.h"

using namespace board_test;
using Kind = CCanvasCall::Kind;

namespace {
// Fill colours that differ from the black pen and from the default white and board blue, so a disc
// or mark can be found by its brush without being confused with an outline.
constexpr CColorRef kFirst = MakeColorRef(1, 2, 3);
constexpr CColorRef kAfter = MakeColorRef(250, 251, 252);

// f5 (black), d6 (white), c3 (black), with the disc colours told apart from the pens.
class RecordedGame : public ::testing::Test {
protected:
    // Squares are (column, row) from 1, so f5 is (6, 5). The plays use EXPECT because GoogleTest's
    // fatal ASSERT macros cannot be used in a constructor; a failed play is reported, but the test
    // body still runs.
    RecordedGame() {
        m_settings.FirstColor = static_cast<std::int32_t>(kFirst);
        m_settings.AfterColor = static_cast<std::int32_t>(kAfter);
        EXPECT_EQ(m_record.Play(6, 5, BLACK), 1);
        EXPECT_EQ(m_record.Play(4, 6, WHITE), 1);
        EXPECT_EQ(m_record.Play(3, 3, BLACK), 1);
    }
    // Brushes are made here from the settings of the moment, so disc and board colours must be set
    // before the call. SetSceneRecord supplies the stored moves that the next-move and last-move
    // marks are drawn from. A 440x440 client gives (440 - 2 * 20) / 8 = 50-pixel squares, the base
    // of the expected coordinates below.
    CBoardScene Scene() {
        CBoardScene scene = MakeScene(m_record.Live(), m_settings, 440, 440);
        SetSceneRecord(scene, m_record);
        return scene;
    }
    // Returns a copy of the calls, since the canvas that recorded them ends with this function.
    // The order of the vector is the painting order, which the position checks rely on.
    std::vector<CCanvasCall> Draw(const CBoardScene& scene) {
        CRecordingCanvas canvas;
        CBoardPainter(scene).DrawBoard(canvas);
        return canvas.Calls();
    }
    CGameRecord m_record;
    CSettings m_settings;
};
}  // namespace

// The mark follows the stored record, not the legal moves: stepping back to move n shows move n +
// 1 in the disc colour of the player who made it. Hence it disappears at the end of the record,
// where no stored move follows.
TEST_F(RecordedGame, NextMoveMarkShowsTheStoredNextMoveInItsPlayersColor) {
    struct Case {
        int goTo;
        int setupMode;
        int showNextPos;
        bool mark;
        CPixelRect rect;
        CColorRef brush;
    };
    // The mark runs from 12 to 38 pixels inside a 50-pixel square. For f5 the square starts at (20
    // + 5 * 50, 20 + 4 * 50) = (270, 220), which gives 282, 232, 308, 258.
    const Case cases[] = {
        {0, 0, 1, true, {282, 232, 308, 258}, kFirst},  // f5 by black
        {1, 0, 1, true, {182, 282, 208, 308}, kAfter},  // d6 by white
        {2, 0, 1, true, {132, 132, 158, 158}, kFirst},  // c3 by black
        {3, 0, 1, false, {}, 0},                        // at the end of the record
        {1, 1, 1, false, {}, 0},                        // setup mode
        {1, 0, 0, false, {}, 0},                        // ShowNextPos off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at move " << c.goTo << " setup " << c.setupMode
                                          << " ShowNextPos " << c.showNextPos);
        ASSERT_EQ(m_record.GoTo(c.goTo), 1);
        m_settings.ShowNextPos = c.showNextPos;
        // Built after GoTo and the setting change so that the scene reflects this case; setup mode
        // is a field of the scene and is set on it directly.
        CBoardScene scene = Scene();
        scene.setupMode = c.setupMode;
        const auto calls = Draw(scene);
        // Half-size ellipses with a 1-pixel pen are the mark and nothing else.
        std::vector<CCanvasCall> marks;
        for (const CCanvasCall& call : OfKind(calls, Kind::Ellipse))
            if (call.pen.width == 1 && !call.pen.null) marks.push_back(call);
        // A case without a mark has an empty rectangle, so it must stop here, before the expected
        // ellipse is built from it.
        if (!c.mark) {
            EXPECT_TRUE(marks.empty());
            continue;
        }
        const CCanvasCall expected = Ellipse(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom,
                                             SolidPen(kBlack, 1), SolidBrush(c.brush));
        ExpectCalls(marks, {expected});
        // Over the discs, under the coordinates.
        const long at = IndexOf(calls, expected);
        // Before the mark come one background fill, 64 square outlines, one ellipse per disc and
        // four star points. At move 0 with 4 discs the index is 1 + 64 + 4 + 4 = 73; each of these
        // moves adds one disc, so it is 74 at move 1 and 75 at move 2.
        EXPECT_EQ(
            at, 1 + 64 +
                    static_cast<long>(m_record.Live().Count(BLACK) + m_record.Live().Count(WHITE)) +
                    4);
        // The call right after the mark is the first coordinate label, which proves that nothing
        // else is painted in between.
        EXPECT_EQ(calls[at + 1].kind, Kind::Text);
    }
}

// The null-pen ellipses of a drawing in one colour: the dots of one kind.
std::vector<CCanvasCall> DotsOf(const std::vector<CCanvasCall>& calls, CColorRef color) {
    std::vector<CCanvasCall> dots;
    // A null pen rules out discs and the next-move mark, which have outlines. The colour then
    // separates one kind of dot from another, so a test must look for a colour that no other
    // null-pen ellipse uses.
    for (const CCanvasCall& call : OfKind(calls, Kind::Ellipse))
        if (call.pen.null && call.brush == SolidBrush(color)) dots.push_back(call);
    return dots;
}

// Unlike the next-move mark, this dot looks backwards: at move n it sits on the square of move n,
// so it is missing at move 0 and present at the end of the record.
TEST_F(RecordedGame, LastMoveDotMarksTheLastAppliedDiscUnlessOffOrInSetup) {
    constexpr CColorRef kLast = MakeColorRef(9, 8, 7);
    m_settings.LastColor = static_cast<std::int32_t>(kLast);
    struct Case {
        int goTo, setupMode, showLastMove;
        std::vector<CCanvasCall> dots;
    };
    // The dot is 10 pixels wide and starts 21 pixels into the square. c3's square starts at 20 + 2
    // * 50 = 120 on both axes, giving 141 to 151.
    const Case cases[] = {
        {3, 0, 1, {Ellipse(141, 141, 151, 151, NullPen(), SolidBrush(kLast))}},  // c3
        {2, 0, 1, {Ellipse(191, 291, 201, 301, NullPen(), SolidBrush(kLast))}},  // d6
        {0, 0, 1, {}},                                                           // no move yet
        {3, 1, 1, {}},                                                           // setup mode
        {3, 0, 0, {}},                                                           // setting off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at move " << c.goTo << " setup " << c.setupMode
                                          << " ShowLastMove " << c.showLastMove);
        ASSERT_EQ(m_record.GoTo(c.goTo), 1);
        m_settings.ShowLastMove = c.showLastMove;
        CBoardScene scene = Scene();
        scene.setupMode = c.setupMode;
        const auto calls = Draw(scene);
        ExpectCalls(DotsOf(calls, kLast), c.dots);
        // Over the disc, under the keyboard cursor.
        if (!c.dots.empty()) {
            const CCanvasCall c3 =
                Ellipse(124, 124, 167, 167, SolidPen(kBlack, 2), SolidBrush(kFirst));
            // A larger index means painted later, so the dot is not hidden by the disc fill.
            EXPECT_GT(IndexOf(calls, c.dots.front()), IndexOf(calls, c3));
        }
    }
}

// A stored move that the replay skipped leaves its square empty: no dot on the bare board.
TEST(BoardLastMove, NoDotOnAnEmptySquare) {
    CGameRecord record;
    // Append stores the move without playing it. GoTo(1) still reports success although the replay
    // places no disc, so the record has a last move whose square is empty.
    record.Append(1, 1, BLACK);  // not a legal move on the start position
    ASSERT_EQ(record.GoTo(1), 1);
    ASSERT_EQ(record.Get(1, 1), EMPTY);
    CSettings settings;
    CBoardScene scene = MakeScene(record.Live(), settings, 440, 440);
    SetSceneRecord(scene, record);
    CRecordingCanvas canvas;
    CBoardPainter(scene).DrawBoard(canvas);
    // Red is the last-move colour of untouched settings, so a dot on a1 would be found under this
    // colour.
    EXPECT_TRUE(DotsOf(canvas.Calls(), MakeColorRef(255, 0, 0)).empty());
}

// Legal squares depend on the board and the side to move, while the dots also need a running game,
// the setting on and setup mode off. The last three cases break one of these conditions each.
TEST(BoardLegalMoves, DotsOnEveryLegalSquareOfTheSideToMoveOnlyDuringAGameWithTheSettingOn) {
    // The dot colour that untouched settings give; the cases do not set it themselves.
    const CColorRef other = MakeColorRef(0, 0, 128);
    const CCanvasBrush dot = SolidBrush(other);
    // Dots are 12 pixels wide, 20 pixels into the square: c4 starts at (120, 170), giving 140,
    // 190, 152, 202. The lists run column by column, then by row.
    const std::vector<CCanvasCall> blackAtStart = {
        Ellipse(140, 190, 152, 202, NullPen(), dot),   // c4
        Ellipse(190, 140, 202, 152, NullPen(), dot),   // d3
        Ellipse(240, 290, 252, 302, NullPen(), dot),   // e6
        Ellipse(290, 240, 302, 252, NullPen(), dot)};  // f5
    const std::vector<CCanvasCall> whiteAfterF5 = {
        Ellipse(190, 290, 202, 302, NullPen(), dot),   // d6
        Ellipse(290, 190, 302, 202, NullPen(), dot),   // f4
        Ellipse(290, 290, 302, 302, NullPen(), dot)};  // f6
    struct Case {
        const char* name;
        bool afterF5;
        int showLegalMoves, playing, setupMode;
        std::vector<CCanvasCall> dots;
    };
    const Case cases[] = {
        {"black to move at the start", false, 1, 1, 0, blackAtStart},
        {"white to move after f5", true, 1, 1, 0, whiteAfterF5},
        {"setting off", false, 0, 1, 0, {}},
        {"no game", false, 1, 0, 0, {}},
        {"setup mode", false, 1, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord record;
        if (c.afterF5) {
            ASSERT_EQ(record.Play(6, 5, BLACK), 1);
        }
        CSettings settings;
        settings.ShowLegalMoves = c.showLegalMoves;
        CBoardScene scene = MakeScene(record.Live(), settings, 440, 440);
        SetSceneRecord(scene, record);
        scene.playing = c.playing;
        scene.setupMode = c.setupMode;
        // The scene carries the side to move as its own field, so it has to be set to match the
        // position: white after black's f5.
        scene.turn = c.afterF5 ? WHITE : BLACK;
        CRecordingCanvas canvas;
        CBoardPainter(scene).DrawBoard(canvas);
        ExpectCalls(DotsOf(canvas.Calls(), other), c.dots);
    }
}

TEST_F(RecordedGame, KeyboardCursorIsDrawnLastWheneverTheSettingIsOn) {
    // The frame lies inside the square's grid lines, from 3 to 48 pixels in: c5 starts at (120,
    // 220), giving 123, 223, 168, 268. The hollow brush keeps the disc below it visible.
    const CCanvasCall cursor =
        Rect(123, 223, 168, 268, SolidPen(MakeColorRef(0, 128, 0), 2), Hollow());
    m_settings.KeyCursorColor = static_cast<std::int32_t>(MakeColorRef(0, 128, 0));
    struct Case {
        int keyCursor, playing, setupMode;
    };
    // The first three cases show that neither a running game nor setup mode matters; the last
    // turns the setting off during a game.
    for (const Case& c : {Case{1, 0, 0}, Case{1, 1, 0}, Case{1, 0, 1}, Case{0, 1, 0}}) {
        SCOPED_TRACE(::testing::Message() << "KeyCursor " << c.keyCursor << " playing " << c.playing
                                          << " setup " << c.setupMode);
        m_settings.KeyCursor = c.keyCursor;
        CBoardScene scene = Scene();
        scene.playing = c.playing;
        scene.setupMode = c.setupMode;
        scene.keyX = 3;
        scene.keyY = 5;
        const auto calls = Draw(scene);
        if (c.keyCursor) {
            EXPECT_TRUE(SameCall(calls.back(), cursor)) << calls.back();
        } else {
            // The grid alone accounts for 64 rectangles, one per square, so a cursor would make it
            // 65.
            EXPECT_EQ(OfKind(calls, Kind::Rectangle).size(), 64u);
        }
    }
}

// In DrawBoard text comes from the coordinates alone, so switching them off must leave no Text
// call.
TEST_F(RecordedGame, CoordinatesOnlyWithShowPosStr) {
    m_settings.ShowPosStr = 0;
    EXPECT_TRUE(OfKind(Draw(Scene()), Kind::Text).empty());
}

TEST_F(RecordedGame, GridColorsApplyAtOnceButDiscAndBoardColorsWaitForRebuildBrushes) {
    CBoardScene scene = Scene();  // brushes made from the settings as they were
    m_settings.LineColor = static_cast<std::int32_t>(MakeColorRef(9, 9, 9));
    m_settings.BoardColor = static_cast<std::int32_t>(MakeColorRef(7, 7, 7));
    m_settings.FirstColor = static_cast<std::int32_t>(MakeColorRef(5, 5, 5));
    auto calls = Draw(scene);
    EXPECT_EQ(calls[0].color, kBoardBlue);
    EXPECT_EQ(calls[1].pen, SolidPen(MakeColorRef(9, 9, 9), 2));
    // The same disc mixes both sources: its outline already has the new line colour while its fill
    // is still the old brush.
    EXPECT_EQ(CountOf(calls, Ellipse(124, 124, 167, 167, SolidPen(MakeColorRef(9, 9, 9), 2),
                                     SolidBrush(kFirst))),
              1);  // c3

    // Only the brushes are replaced; the scene is otherwise the same, so the new fills below can
    // come from nowhere else.
    scene.brushes = RebuildBrushes(m_settings);
    calls = Draw(scene);
    EXPECT_EQ(calls[0].color, MakeColorRef(7, 7, 7));
    EXPECT_EQ(CountOf(calls, Ellipse(124, 124, 167, 167, SolidPen(MakeColorRef(9, 9, 9), 2),
                                     SolidBrush(MakeColorRef(5, 5, 5)))),
              1);
}

// DrawHints returns 0 and leaves the canvas untouched when it has nothing to show, so a caller can
// tell that no hint was drawn.
TEST_F(RecordedGame, HintsNeedAGameOutsideSetupAndALegalMove) {
    CBoardScene scene = Scene();
    scene.turn = WHITE;
    struct Case {
        int playing, setupMode;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}}) {
        scene.playing = c.playing;
        scene.setupMode = c.setupMode;
        CRecordingCanvas canvas;
        EXPECT_EQ(CBoardPainter(scene).DrawHints(canvas), 0);
        EXPECT_TRUE(canvas.Calls().empty());
    }

    // White has no move here: the only disc stands in the corner a1, where it cannot be enclosed.
    // The scene keeps just a pointer to this board, so the board must outlive the drawing.
    CBoard stuck = EmptyBoard();
    stuck.Set(1, 1, BLACK);
    scene.board = &stuck;
    scene.playing = 1;
    scene.setupMode = 0;
    CRecordingCanvas canvas;
    EXPECT_EQ(CBoardPainter(scene).DrawHints(canvas), 0);
    EXPECT_TRUE(canvas.Calls().empty());
}

// Hints fill the whole disc ellipse, 4 to 47 pixels into the square, unlike the 12-pixel
// legal-move dots. With no move played there is no last disc to mark.
TEST(BoardHints, FirstMoveMarksOnlyTheLegalSquares) {
    CGameRecord record;
    CSettings settings;
    settings.OtherColor = static_cast<std::int32_t>(MakeColorRef(0, 0, 128));
    CBoardScene scene = MakeScene(record.Live(), settings, 440, 440);
    SetSceneRecord(scene, record);
    scene.playing = 1;
    scene.turn = BLACK;
    CRecordingCanvas canvas;
    EXPECT_EQ(CBoardPainter(scene).DrawHints(canvas), 1);
    const CCanvasBrush hint = SolidBrush(MakeColorRef(0, 0, 128));
    ExpectCalls(canvas.Calls(), {Ellipse(124, 174, 167, 217, NullPen(), hint),    // c4
                                 Ellipse(174, 124, 217, 167, NullPen(), hint),    // d3
                                 Ellipse(224, 274, 267, 317, NullPen(), hint),    // e6
                                 Ellipse(274, 224, 317, 267, NullPen(), hint)});  // f5
}

// The f5 mark ends at 309, one more than the next-move mark's 308, because a null-pen ellipse
// covers one pixel less on the right and bottom. Both therefore fill pixels 282 to 307 across.
TEST(BoardHints, LaterMovesAlsoMarkTheLastPlacedDisc) {
    CGameRecord record;
    ASSERT_EQ(record.Play(6, 5, BLACK), 1);
    CSettings settings;
    CBoardScene scene = MakeScene(record.Live(), settings, 440, 440);
    SetSceneRecord(scene, record);
    scene.playing = 1;
    scene.turn = WHITE;
    CRecordingCanvas canvas;
    EXPECT_EQ(CBoardPainter(scene).DrawHints(canvas), 1);
    const CCanvasBrush hint = SolidBrush(MakeColorRef(0, 0, 128));
    ExpectCalls(canvas.Calls(),
                {Ellipse(174, 274, 217, 317, NullPen(), hint),  // d6
                 Ellipse(274, 174, 317, 217, NullPen(), hint),  // f4
                 Ellipse(274, 274, 317, 317, NullPen(), hint),  // f6
                 Ellipse(282, 232, 309, 259, NullPen(), SolidBrush(MakeColorRef(255, 0, 0)))});
}

// The study commands' marks fill the disc ellipse with no outline at any square size, and
// leave the canvas's pen and brush as they were.
TEST(BoardStudyMarks, FillTheDiscEllipseWithoutAnOutline) {
    CGameRecord record;
    CSettings settings;
    // Colours passed as integers hold red in the lowest byte, then green, then blue: 0x804020 is
    // red 0x20, green 0x40, blue 0x80.
    const std::int32_t color = 0x804020;
    const CCanvasBrush mark = SolidBrush(MakeColorRef(0x20, 0x40, 0x80));
    // Square size comes from the shorter side: (520 - 40) / 8 = 60. c4 then starts at (140, 200),
    // and the disc runs from 4 to 60 - 3 = 57 pixels in, giving 144, 204, 197, 257.
    const struct {
        int width, height, x, y;
        CPixelRect rect;
    } cases[] = {
        {440, 440, 6, 5, {274, 224, 317, 267}},  // f5, 50-pixel squares
        {440, 440, 1, 8, {24, 374, 67, 417}},    // a8, the bottom-left corner
        {600, 520, 3, 4, {144, 204, 197, 257}},  // c4, 60-pixel squares of the shorter side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.x << c.y);
        CBoardScene scene = MakeScene(record.Live(), settings, c.width, c.height);
        CRecordingCanvas canvas;
        // A pen and brush that the mark itself does not use, so a selection left changed would
        // show in the checks after the drawing.
        canvas.SelectPen(kBlack, 3);
        canvas.SelectBrush(kWhite);
        CBoardPainter(scene).DrawDiscMark(canvas, c.x, c.y, color);
        ExpectCalls(canvas.Calls(), {Ellipse(c.rect.left, c.rect.top, c.rect.right, c.rect.bottom,
                                             NullPen(), mark)});
        // Ties the hand-worked rectangles to DiscRect, so the marks and the discs keep the same
        // shape.
        EXPECT_EQ(c.rect, DiscRect(CBoardPainter(scene).SquareSize(), c.x, c.y));
        EXPECT_EQ(canvas.Pen(), SolidPen(kBlack, 3));
        EXPECT_EQ(canvas.Brush(), SolidBrush(kWhite));
    }
}

// The complete lookahead's numbers: "%+02d" in the cell inside the grid lines (right and bottom
// exclusive), 14-pixel bold, in PosStrColor on its complement; the selection is untouched.
TEST(BoardStudyMarks, SquareNumbersFillTheCellInsideTheGrid) {
    CGameRecord record;
    CSettings settings;
    const std::int32_t color = 0x0000FF;  // red
    const CColorRef red = MakeColorRef(255, 0, 0);
    const CColorRef cyan = MakeColorRef(0, 255, 255);
    // The box starts one pixel inside the square and ends at its far edge. In the 600x300 case the
    // square size is 260 / 8 = 32, rounded down; f5 starts at (180, 148), giving 181, 149, 212,
    // 180.
    const struct {
        int width, height, x, y, value;
        CCanvasCall call;
    } cases[] = {
        {440, 440, 1, 1, 4, Boxed(21, 21, 70, 70, "+4", 14, true, red, cyan)},
        {440, 440, 8, 8, 0, Boxed(371, 371, 420, 420, "+0", 14, true, red, cyan)},
        {440, 440, 3, 4, -12, Boxed(121, 171, 170, 220, "-12", 14, true, red, cyan)},
        {600, 300, 6, 5, 64, Boxed(181, 149, 212, 180, "+64", 14, true, red, cyan)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " " << c.x << c.y);
        CBoardScene scene = MakeScene(record.Live(), settings, c.width, c.height);
        CRecordingCanvas canvas;
        canvas.SelectPen(kBlack, 3);
        canvas.SelectBrush(kWhite);
        CBoardPainter(scene).DrawSquareNumber(canvas, c.x, c.y, c.value, color);
        ExpectCalls(canvas.Calls(), {c.call});
        EXPECT_EQ(canvas.Pen(), SolidPen(kBlack, 3));
        EXPECT_EQ(canvas.Brush(), SolidBrush(kWhite));
    }
    // The complement of the default blue (0, 0, 255) is yellow.
    CBoardScene scene = MakeScene(record.Live(), settings, 440, 440);
    CRecordingCanvas canvas;
    // The number's colour is passed in by the caller, and the background is worked out from it by
    // inverting each component: (0, 0, 255) becomes (255, 255, 0).
    CBoardPainter(scene).DrawSquareNumber(canvas, 2, 2, -3, settings.PosStrColor);
    ExpectCalls(canvas.Calls(), {Boxed(71, 71, 120, 120, "-3", 14, true, MakeColorRef(0, 0, 255),
                                       MakeColorRef(255, 255, 0))});
}
