// IBoardPort: the board window — its caption, the full redraw, what is drawn over the squares
// (hints, marks, numbers), the setup toolbar, the context menu and the square size that maps
// client points to squares. User-interface thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A board square: x the column, y the row, 1 to 8 each.
struct CUiSquare {
    int x = 0;
    int y = 0;
    bool operator==(const CUiSquare&) const = default;
};

// A value the complete lookahead writes into a square.
struct CUiSquareNumber {
    int x = 0;
    int y = 0;
    int value = 0;
    bool operator==(const CUiSquareNumber&) const = default;
};

class IBoardPort {
public:
    virtual ~IBoardPort() = default;
    // Replaces the main window's caption and returns the one it had.
    virtual std::string SwapCaption(const std::string& caption) = 0;
    // Full redraw of the board.
    virtual void Redraw() = 0;
    // Remakes the drawing brushes from the colour settings, for the next redraw.
    virtual void RebuildBrushes() = 0;
    // The hint display: the legal squares of `color` and the last move, until RedrawBoard.
    virtual void DrawHints(int color) = 0;
    // Fills the disc ellipse of each square with `color` (red + 256 green + 65536 blue), without
    // an outline, over the current picture; the marks stay until the next full redraw.
    virtual void DrawMarks(const std::vector<CUiSquare>& squares, std::int32_t color) = 0;
    // Writes each value as "%+02d" centred on one line into its square's cell, in `textColor`
    // on an opaque background of the complementary colour, over the current picture; the
    // numbers stay until the next full redraw.
    virtual void DrawSquareNumbers(const std::vector<CUiSquareNumber>& numbers,
                                   std::int32_t textColor) = 0;
    // The board-setup toolbar.
    virtual void ShowSetupToolbar(bool shown) = 0;
    virtual void BringToForeground() = 0;
    // The board window's context menu at a client point.
    virtual void ShowContextMenu(int px, int py) = 0;
    // Edge of one board square in pixels.
    virtual int SquareSize() const = 0;
};
