// CBoardPainter: the board's drawing in window pixels, with the margin fixed at 20.
#include "ui/board/CBoardPainter.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <string>

#include "engine/Square.h"
#include "settings/CSettings.h"

namespace {
constexpr int m = kBoardMargin;
constexpr CColorRef kStarColor = MakeColorRef(0, 0, 0);
constexpr CColorRef kNextMarkPenColor = MakeColorRef(0, 0, 0);
constexpr int kLabelHeight = 16;
constexpr int kNumberHeight = 14;

// The mask drops the top byte, so a stored value outside 24 bits still gives a plain colour: -1
// becomes 0xFFFFFF, white.
CColorRef SettingColor(std::int32_t value) {
    return static_cast<CColorRef>(value) & 0xFFFFFF;
}
}  // namespace

// The division rounds down, so up to seven pixels beyond the right and bottom margins stay unused.
// A 300 x 207 client gives (207 - 40) / 8 = 20, the same square as the smallest side of 200.
int GetSquareSize(int clientWidth, int clientHeight) {
    int side = std::min(clientWidth, clientHeight);
    if (side < kMinBoardSide) side = kMinBoardSide;
    return (side - 2 * m) / 8;
}

// With s = 20, square (1, 1) is (20, 20, 40, 40). One cell's exclusive right edge is the next
// cell's left, so cells neither overlap nor leave a gap.
CPixelRect SquareRect(int s, int x, int y) {
    return {m + (x - 1) * s, m + (y - 1) * s, m + x * s, m + y * s};
}

// The insets are 4 and 3 because right and bottom are exclusive and a 2-pixel pen reaches one
// pixel further to the upper left. With s = 20, square (1, 1) gives 24 to 37, and the outlined
// disc covers pixels 23 to 36, clear of the grid lines on both sides.
CPixelRect DiscRect(int s, int x, int y) {
    return {m + (x - 1) * s + 4, m + (y - 1) * s + 4, m + x * s - 3, m + y * s - 3};
}

// A disc is s - 7 pixels high, so f is half its height, the inset at which it is almost flat. The
// step grows with the square and keeps each phase to at most seven frames: s = 20 gives f = 6,
// step 1; s = 50 gives f = 21, step 4, six frames either way. The added 1 keeps the step above
// zero, without which the animation loops would not end.
CFlipFrames FlipFrames(int s) {
    return {(s - 7) / 2, (s - 7) / 14 + 1};
}

CBoardBrushes RebuildBrushes(const CSettings& settings) {
    return {SettingColor(settings.BoardColor), SettingColor(settings.FirstColor),
            SettingColor(settings.AfterColor)};
}

// Moves are indexed from zero: with current = 3 and length = 5, the next move is Move(3) and the
// last is Move(2). At either end of the record a default MoveEntry stands in, so no index past the
// end or below zero is asked for. The scene keeps a pointer to the record's live board, so the
// record must outlive its use.
void SetSceneRecord(CBoardScene& scene, const CGameRecord& record) {
    scene.board = &record.Live();
    scene.current = record.Current();
    scene.length = record.Length();
    scene.nextMove = scene.current < scene.length ? record.Move(scene.current) : MoveEntry{};
    scene.lastMove = scene.current > 0 ? record.Move(scene.current - 1) : MoveEntry{};
}

// The square size is worked out once here from the scene's copy, so a change of client size needs
// a new painter.
CBoardPainter::CBoardPainter(const CBoardScene& scene)
    : m_scene(scene),
      m_settings(*scene.settings),
      m_s(GetSquareSize(scene.clientWidth, scene.clientHeight)) {
    assert(scene.board && scene.settings);
}

// Any value other than WHITE gets the first brush, an empty square included, so DrawStone and
// AnimateFlip reject empty squares before they ask.
CColorRef CBoardPainter::StoneBrush(int color) const {
    return color == WHITE ? m_scene.brushes.after : m_scene.brushes.first;
}

void CBoardPainter::DrawBoard(CBoardCanvas& canvas) const {
    const CCanvasSelection restore(canvas);
    const int s = m_s;
    canvas.FillRect(0, 0, m_scene.clientWidth, m_scene.clientHeight, m_scene.brushes.board);

    const CColorRef line = SettingColor(m_settings.LineColor);
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            // The brush has to be selected again for each square, because a star point leaves its
            // solid brush behind and the next Rectangle would then be filled.
            canvas.SelectHollowBrush();
            canvas.SelectPen(line, 2);
            canvas.Rectangle(m + (x - 1) * s, m + (y - 1) * s, m + x * s + 1, m + y * s + 1);
            DrawStone(canvas, x, y);
            // The star point sits on the lower-right corner of its square, so columns and rows 2
            // and 6 give the four points two lines in from the edges.
            if ((x == 2 || x == 6) && (y == 2 || y == 6)) {
                canvas.SelectBrush(kStarColor);
                canvas.Ellipse(m + x * s - 3, m + y * s - 3, m + x * s + 4, m + y * s + 4);
            }
        }
    }

    // The dots come before the next-move mark, which is larger and covers the dot on its own
    // square.
    if (m_settings.ShowLegalMoves) DrawLegalMoveDots(canvas);

    // DrawMoveValue repeats this condition to leave room for the mark, so the two must change
    // together.
    if (!m_scene.setupMode && m_settings.ShowNextPos && m_scene.current < m_scene.length) {
        const MoveEntry& next = m_scene.nextMove;
        canvas.SelectPen(kNextMarkPenColor, 1);
        canvas.SelectBrush(StoneBrush(next.color));
        // The mark is inset by a quarter square on each side: with s = 20, square (3, 4) gives
        // (65, 85, 75, 95).
        canvas.Ellipse(m + (next.x - 1) * s + s / 4, m + (next.y - 1) * s + s / 4,
                       m + next.x * s - s / 4, m + next.y * s - s / 4);
    }

    if (m_settings.ShowPosStr) DrawCoordinates(canvas);

    if (m_settings.ShowLastMove) DrawLastMoveDot(canvas);

    // Drawn last, so that no other mark hides it. Its frame lies one pixel outside the disc's
    // outline, which leaves the disc whole.
    if (m_settings.KeyCursor) {
        const int kx = m_scene.keyX;
        const int ky = m_scene.keyY;
        canvas.SelectPen(SettingColor(m_settings.KeyCursorColor), 2);
        canvas.SelectHollowBrush();
        canvas.Rectangle(m + (kx - 1) * s + 3, m + (ky - 1) * s + 3, m + kx * s - 2,
                         m + ky * s - 2);
    }
}

// The added 1 makes up for the null pen, whose fill ends at right - 2. With s = 20 and diameter 4,
// square (1, 1) gives 29 to 33, which fills pixels 29 to 31, centred on 30 like the disc.
CPixelRect CentreDot(int s, int x, int y, int diameter) {
    const int left = m + (x - 1) * s + (s - diameter) / 2 + 1;
    const int top = m + (y - 1) * s + (s - diameter) / 2 + 1;
    return {left, top, left + diameter, top + diameter};
}

void CBoardPainter::DrawLegalMoveDots(CBoardCanvas& canvas) const {
    const CBoard& board = *m_scene.board;
    if (!m_scene.playing || m_scene.setupMode) return;
    const CCanvasSelection restore(canvas);
    canvas.SelectNullPen();
    canvas.SelectBrush(SettingColor(m_settings.OtherColor));
    const int diameter = std::max(4, m_s / 4);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            if (!board.CanPut(x, y, m_scene.turn)) continue;
            const CPixelRect r = CentreDot(m_s, x, y, diameter);
            canvas.Ellipse(r.left, r.top, r.right, r.bottom);
        }
}

void CBoardPainter::DrawLastMoveDot(CBoardCanvas& canvas) const {
    if (m_scene.setupMode || m_scene.current <= 0) return;
    const MoveEntry& last = m_scene.lastMove;
    // The coordinates are checked before they reach the board's Get.
    if (last.x < 1 || last.x > 8 || last.y < 1 || last.y > 8) return;
    // A stored move the replay skipped left its square empty: nothing to mark there.
    const int value = m_scene.board->Get(last.x, last.y);
    if (value != BLACK && value != WHITE) return;
    const CCanvasSelection restore(canvas);
    canvas.SelectNullPen();
    canvas.SelectBrush(SettingColor(m_settings.LastColor));
    const CPixelRect r = CentreDot(m_s, last.x, last.y, std::max(4, m_s / 5));
    canvas.Ellipse(r.left, r.top, r.right, r.bottom);
}

void CBoardPainter::DrawStone(CBoardCanvas& canvas, int x, int y) const {
    const int value = m_scene.board->Get(x, y);
    if (value != BLACK && value != WHITE) return;
    const CCanvasSelection restore(canvas);
    canvas.SelectPen(SettingColor(m_settings.LineColor), 2);
    canvas.SelectBrush(StoneBrush(value));
    const CPixelRect r = DiscRect(m_s, x, y);
    canvas.Ellipse(r.left, r.top, r.right, r.bottom);
}

void CBoardPainter::DrawCoordinates(CBoardCanvas& canvas) const {
    const int s = m_s;
    const CColorRef color = SettingColor(m_settings.PosStrColor);
    // Each letter is centred over its column, and its 16-pixel height in the 20-pixel margin
    // leaves 2 pixels above and below.
    for (int i = 0; i < 8; ++i) {
        const std::string letter(1, orvalis::engine::ColumnLetter(i + 1));
        canvas.Text(m + i * s + s / 2, (m - kLabelHeight) / 2, letter, kLabelHeight, true, color);
    }
    for (int j = 0; j < 8; ++j) {
        const std::string digit(1, orvalis::engine::RowDigit(j + 1));
        // The 8 is half of kLabelHeight and must follow it: with s = 20 the first digit runs from
        // 22 to 38, around the row's middle at 30.
        canvas.Text(m / 2, m - 8 + j * s + s / 2, digit, kLabelHeight, true, color);
    }
}

int CBoardPainter::DrawHints(CBoardCanvas& canvas) const {
    const CBoard& board = *m_scene.board;
    if (!m_scene.playing || m_scene.setupMode || !board.HasMove(m_scene.turn)) return 0;
    const CCanvasSelection restore(canvas);
    const int s = m_s;
    canvas.SelectNullPen();
    canvas.SelectBrush(SettingColor(m_settings.OtherColor));
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            if (!board.CanPut(x, y, m_scene.turn)) continue;
            const CPixelRect r = DiscRect(s, x, y);
            canvas.Ellipse(r.left, r.top, r.right, r.bottom);
        }
    }
    // The last move's mark is the disc ellipse drawn in by a further s / 6 on each side, so with s
    // = 20 it is 7 pixels wide against the disc's 13. The null pen selected above still holds.
    if (m_scene.current > 0) {
        const MoveEntry& last = m_scene.lastMove;
        canvas.SelectBrush(SettingColor(m_settings.LastColor));
        canvas.Ellipse(m + (last.x - 1) * s + s / 6 + 4, m + (last.y - 1) * s + s / 6 + 4,
                       m + last.x * s - s / 6 - 3, m + last.y * s - s / 6 - 3);
    }
    return 1;
}

void CBoardPainter::DrawDiscMark(CBoardCanvas& canvas, int x, int y, std::int32_t color) const {
    const CCanvasSelection restore(canvas);
    canvas.SelectNullPen();
    canvas.SelectBrush(SettingColor(color));
    const CPixelRect r = DiscRect(m_s, x, y);
    canvas.Ellipse(r.left, r.top, r.right, r.bottom);
}

void CBoardPainter::DrawSquareNumber(CBoardCanvas& canvas, int x, int y, int value,
                                     std::int32_t color) const {
    const CColorRef text = SettingColor(color);
    const CColorRef background =
        MakeColorRef(255 - RedOf(text), 255 - GreenOf(text), 255 - BlueOf(text));
    char number[16];
    // The plus flag always writes a sign, zero included: 0 gives "+0", 5 gives "+5" and -12 gives
    // "-12".
    std::snprintf(number, sizeof number, "%+02d", value);
    const CPixelRect cell = SquareRect(m_s, x, y);
    canvas.BoxedText(cell.left + 1, cell.top + 1, cell.right, cell.bottom, number, kNumberHeight,
                     true, text, background);
}

void CBoardPainter::DrawMoveValue(CBoardCanvas& canvas, int x, int y, const std::string& text,
                                  bool exact, bool best) const {
    // Readable on any board colour: the text stands on a box of its own. About two fifths of
    // the square high, so that "+12.5" fits in the smallest square as well.
    const int height = std::clamp(m_s * 2 / 7, 9, 16);
    const CColorRef white = MakeColorRef(255, 255, 255);
    const CColorRef black = MakeColorRef(0, 0, 0);
    const CPixelRect cell = SquareRect(m_s, x, y);
    // The square of the next-move mark keeps the mark in view: the value takes the band above it.
    const bool marked = !m_scene.setupMode && m_settings.ShowNextPos &&
                        m_scene.current < m_scene.length && m_scene.nextMove.x == x &&
                        m_scene.nextMove.y == y;
    // The mark begins a quarter square below the cell's top, so the box ends there: with s = 60
    // the text has the 13 rows from top + 2 to top + 15, and BoxedText shrinks it to fit.
    const int bottom = marked ? cell.top + m_s / 4 : cell.bottom;
    // Inside the grid lines, which take the cell's first two rows and columns.
    canvas.BoxedText(cell.left + 2, cell.top + 2, cell.right, bottom, text, height, exact,
                     best ? white : black, best ? SettingColor(m_settings.LastColor) : white);
}

void CBoardPainter::AnimateFlip(CBoardCanvas& canvas, int x, int y,
                                const CFrameSleep& sleep) const {
    // The board already holds the turned disc, so this is the new colour and the old one is its
    // opponent. AnimateFlip must therefore run after the square has changed.
    const int value = m_scene.board->Get(x, y);
    if (value != BLACK && value != WHITE) return;
    const CCanvasSelection restore(canvas);
    const CFlipFrames frames = FlipFrames(m_s);
    const int delay = m_settings.AnimateDelay;
    const CPixelRect r = DiscRect(m_s, x, y);
    canvas.SelectPen(SettingColor(m_settings.LineColor), 2);

    canvas.SelectBrush(StoneBrush(Opponent(value)));
    for (int d = 0; d < frames.f; d += frames.step) {
        canvas.Ellipse(r.left, r.top + d, r.right, r.bottom - d);
        sleep(delay);
        // The erasure comes after the sleep, or the frame would be wiped before it is shown. It
        // starts one pixel further to the upper left to take in the 2-pixel outline, and stays
        // inside the grid lines, so these need no redrawing.
        canvas.FillRect(r.left - 1, r.top + d - 1, r.right, r.bottom - d, m_scene.brushes.board);
    }

    canvas.SelectBrush(StoneBrush(value));
    // No erasure is needed here, since each ellipse covers the smaller one before it.
    for (int c = frames.f; c >= 0; c -= frames.step) {
        canvas.Ellipse(r.left, r.top + c, r.right, r.bottom - c);
        sleep(delay);
    }

    // The growing frames can stop short of the full disc: with s = 50 the insets run 21, 17, 13,
    // 9, 5, 1.
    DrawStone(canvas, x, y);
}

void CBoardPainter::AnimateFlipAll(CBoardCanvas& canvas, const CBoard& before, const CBoard& after,
                                   const CFrameSleep& sleep) const {
    const CCanvasSelection restore(canvas);
    const CFlipFrames frames = FlipFrames(m_s);
    const int delay = m_settings.AnimateDelay;
    canvas.SelectPen(SettingColor(m_settings.LineColor), 2);

    // Each frame takes two passes with a single sleep between them, so all the discs move together
    // and the delay does not grow with their number.
    for (int d = 0; d < frames.f; d += frames.step) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (before.Get(x, y) == after.Get(x, y)) continue;
                const CPixelRect r = DiscRect(m_s, x, y);
                // The old colour is inferred from the new one, not read from before, so the two
                // boards should differ only by turned discs.
                canvas.SelectBrush(StoneBrush(after.Get(x, y) == BLACK ? WHITE : BLACK));
                canvas.Ellipse(r.left, r.top + d, r.right, r.bottom - d);
            }
        }
        sleep(delay);
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (before.Get(x, y) == after.Get(x, y)) continue;
                const CPixelRect r = DiscRect(m_s, x, y);
                canvas.FillRect(r.left - 1, r.top + d - 1, r.right, r.bottom - d,
                                m_scene.brushes.board);
            }
        }
    }

    // The inset f - d ends above zero, at 1 for s = 20, so the last frame is slightly flat.
    // CViewBoard::OnMoveDone calls RedrawBoard afterwards, which gives the full discs.
    for (int d = 0; d < frames.f; d += frames.step) {
        for (int x = 1; x <= 8; ++x) {
            for (int y = 1; y <= 8; ++y) {
                if (before.Get(x, y) == after.Get(x, y)) continue;
                const CPixelRect r = DiscRect(m_s, x, y);
                canvas.SelectBrush(StoneBrush(after.Get(x, y) == BLACK ? BLACK : WHITE));
                canvas.Ellipse(r.left, r.top + frames.f - d, r.right, r.bottom - frames.f + d);
            }
        }
        sleep(delay);
    }
}
