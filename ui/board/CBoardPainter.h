// CBoardPainter: the board onto a canvas (geometry, full redraw with its marks, coordinates,
// hints, turn-over animations); pure drawing from a CBoardScene, changes nothing. Not thread-safe.
#pragma once

#include <functional>
#include <string>

#include "model/BoardGeometry.h"
#include "model/CBoard.h"
#include "model/CGameRecord.h"
#include "ui/board/CBoardCanvas.h"

class CSettings;

struct CPixelRect {
    int left = 0;
    int top = 0;
    int right = 0;   // exclusive
    int bottom = 0;  // exclusive
    bool operator==(const CPixelRect&) const = default;
};

// The smallest board side drawn; the board window is never made smaller, so that the whole
// board stays in view whatever else the main window shows.
inline constexpr int kMinBoardSide = 200;
// The edge of one square: the smaller client side (at least kMinBoardSide) less both margins,
// over 8.
int GetSquareSize(int clientWidth, int clientHeight);
// The cell of square (x, y), x the column 1..8 left to right, y the row 1..8 top to bottom.
CPixelRect SquareRect(int s, int x, int y);
// The disc ellipse of square (x, y); every disc-sized mark uses it.
CPixelRect DiscRect(int s, int x, int y);

// A dot of `diameter` pixels centred on the disc of square (x, y).
CPixelRect CentreDot(int s, int x, int y, int diameter);

// The turn-over animation: frames at d = 0, step, 2 * step, ... below f.
struct CFlipFrames {
    int f = 0;
    int step = 1;
};
CFlipFrames FlipFrames(int s);

// The three brushes made from the settings by RebuildBrushes; the other colours are read
// from the settings at each drawing, so only these need a rebuild after a change.
struct CBoardBrushes {
    CColorRef board = MakeColorRef(130, 192, 255);
    CColorRef first = MakeColorRef(0, 0, 0);
    CColorRef after = MakeColorRef(255, 255, 255);
};
CBoardBrushes RebuildBrushes(const CSettings& settings);

// Everything one drawing reads. The pointers are not owned and must outlive the drawing.
struct CBoardScene {
    const CBoard* board = nullptr;        // the live board
    const CSettings* settings = nullptr;  // flags, the five unbrushed colours, AnimateDelay
    CBoardBrushes brushes;
    int clientWidth = 0;
    int clientHeight = 0;
    // From the record: Current, Length, the stored move at Current (valid when
    // current < length) and the one before it (valid when current > 0).
    int current = 0;
    int length = 0;
    MoveEntry nextMove;
    MoveEntry lastMove;
    // From the game state.
    int setupMode = 0;
    int playing = 0;
    int turn = BLACK;
    int keyX = 1;
    int keyY = 1;
};

// Sets board, current, length, nextMove and lastMove from the record.
void SetSceneRecord(CBoardScene& scene, const CGameRecord& record);

// Called after each animation frame is drawn: show the frame, then wait delayMs (the
// AnimateDelay setting; 0 shows the frame without waiting).
using CFrameSleep = std::function<void(int delayMs)>;

class CBoardPainter {
public:
    explicit CBoardPainter(const CBoardScene& scene);

    int SquareSize() const { return m_s; }

    // Full redraw of the client area: background, grid with discs and star points, the
    // legal-move dots (ShowLegalMoves), the next-move mark, the coordinates, the last-move dot
    // (ShowLastMove) and the keyboard cursor. The selection is restored.
    void DrawBoard(CBoardCanvas& canvas) const;
    // The disc of square (x, y) of the live board; nothing if it is empty.
    void DrawStone(CBoardCanvas& canvas, int x, int y) const;
    void DrawCoordinates(CBoardCanvas& canvas) const;
    // The legal squares of the side to move and the last move, drawn over the picture.
    // 0 and nothing drawn unless a game is in progress outside setup mode and the side to move
    // has a legal move; the caller shows the hints (capture, m_hintShown) only on 1.
    int DrawHints(CBoardCanvas& canvas) const;
    // The disc ellipse of square (x, y) filled with `color` (a settings colour value) and no
    // outline, over the picture: the study commands' marks.
    void DrawDiscMark(CBoardCanvas& canvas, int x, int y, std::int32_t color) const;
    // The complete lookahead's value of square (x, y): "%+02d" centred in the cell inside its
    // grid lines, 14-pixel bold, in `color` (a settings colour value) on the complementary
    // colour, over the picture.
    void DrawSquareNumber(CBoardCanvas& canvas, int x, int y, int value, std::int32_t color) const;
    // The study view's value of square (x, y): `text` centred in the cell (in the square of the
    // next-move mark, in the band above the mark), bold when exact, in black on white, or for
    // the best move in white on LastColor.
    void DrawMoveValue(CBoardCanvas& canvas, int x, int y, const std::string& text, bool exact,
                       bool best) const;
    // Turn-over of the disc now at (x, y): the old colour flattens, the new one grows, then
    // the exact disc. Nothing for an empty square.
    void AnimateFlip(CBoardCanvas& canvas, int x, int y, const CFrameSleep& sleep) const;
    // Every square whose value differs between before and after turns at the same time, one
    // sleep per frame; the caller redraws the board afterwards.
    void AnimateFlipAll(CBoardCanvas& canvas, const CBoard& before, const CBoard& after,
                        const CFrameSleep& sleep) const;

private:
    CColorRef StoneBrush(int color) const;
    // A small dot in OtherColor on each legal square of the side to move, during a game outside
    // setup mode.
    void DrawLegalMoveDots(CBoardCanvas& canvas) const;
    // A small dot in LastColor on the disc of the last applied move, outside setup mode.
    void DrawLastMoveDot(CBoardCanvas& canvas) const;

    CBoardScene m_scene;  // a copy; the board and settings it points to are not
    const CSettings& m_settings;
    int m_s;
};
