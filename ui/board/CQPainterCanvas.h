// CQPainterCanvas: the board canvas drawn with a QPainter (normally on the window's back-buffer
// QImage), and the Gothic face substitution the coordinate labels need.
#pragma once

#include <QColor>
#include <QString>
#include <Qt>

#include "ui/board/CBoardCanvas.h"

class QPainter;

// The face the coordinate labels ask for, by name, as the program always has.
inline constexpr char kBoardFontFamily[] = "ＭＳ ゴシック";

// Maps kBoardFontFamily onto an installed Japanese Gothic face where the system has no face of
// that name (Debian: IPAGothic from fonts-ipafont-gothic). Call once after the application
// object exists; calling it again changes nothing.
void RegisterBoardFontSubstitution();

QColor ToQColor(CColorRef color);

// Pixel mapping, matching what GDI shows for the same calls (aliased, so every edge is crisp):
// - a figure (l, t, r, b) is the path from l to r - 1 and from t to b - 1, the pixels a
//   1-pixel outline covers, so neighbouring squares drawn to "m + x * s + 1" share one line;
// - an even-width pen straddles the path, the extra pixel to the upper left: a 2-pixel pen
//   covers l - 1 .. r - 1 and t - 1 .. b - 1; a 1-pixel pen covers l .. r - 1;
// - the brush fills inside the path; with the null pen that is l .. r - 2, t .. b - 2;
// - FillRect covers l .. r - 1, t .. b - 1 exactly.
// The QPainter must stay active for the canvas's lifetime; its render hints are changed.
class CQPainterCanvas final : public CBoardCanvas {
public:
    explicit CQPainterCanvas(QPainter& painter);

    void Ellipse(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom, CColorRef color) override;
    void Text(int x, int y, std::string_view text, int height, bool bold, CColorRef color) override;
    void BoxedText(int left, int top, int right, int bottom, std::string_view text, int height,
                   bool bold, CColorRef color, CColorRef background) override;

private:
    void ApplySelection(Qt::PenJoinStyle join);

    QPainter& m_painter;
};
