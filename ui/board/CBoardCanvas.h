// CBoardCanvas: the few GDI-like drawing operations the board uses, in window pixels with
// right and bottom exclusive, and the pen and brush they draw with. Not thread-safe.
#pragma once

#include <cstdint>
#include <string_view>

// A Windows colour value: red + 256 * green + 65536 * blue, as the settings store colours.
using CColorRef = std::uint32_t;

constexpr CColorRef MakeColorRef(int red, int green, int blue) {
    return static_cast<CColorRef>(red) | static_cast<CColorRef>(green) << 8 |
           static_cast<CColorRef>(blue) << 16;
}
constexpr int RedOf(CColorRef c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GreenOf(CColorRef c) {
    return static_cast<int>(c >> 8 & 0xFF);
}
constexpr int BlueOf(CColorRef c) {
    return static_cast<int>(c >> 16 & 0xFF);
}

// The smallest character height BoxedText shrinks a text to.
inline constexpr int kSmallestBoxedText = 6;

// A solid pen of a colour and width, or the null pen (no outline).
struct CCanvasPen {
    bool null = false;
    CColorRef color = 0;
    int width = 1;
    bool operator==(const CCanvasPen&) const = default;
};

// A solid brush of a colour, or the hollow brush (no fill).
struct CCanvasBrush {
    bool hollow = false;
    CColorRef color = MakeColorRef(255, 255, 255);
    bool operator==(const CCanvasBrush&) const = default;
};

class CBoardCanvas {
public:
    virtual ~CBoardCanvas() = default;

    // The selection starts as a fresh device context has it: black 1-pixel pen, white brush.
    void SelectPen(CColorRef color, int width) { m_pen = {false, color, width}; }
    void SelectNullPen() { m_pen = {true, 0, 1}; }
    void SelectBrush(CColorRef color) { m_brush = {false, color}; }
    void SelectHollowBrush() { m_brush = {true, 0}; }
    void Select(const CCanvasPen& pen) { m_pen = pen; }
    void Select(const CCanvasBrush& brush) { m_brush = brush; }
    const CCanvasPen& Pen() const { return m_pen; }
    const CCanvasBrush& Brush() const { return m_brush; }

    // The ellipse inscribed in (left, top, right, bottom), filled with the brush and outlined
    // with the pen.
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    // The rectangle, filled with the brush and outlined with the pen.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Fills the rectangle with a colour, ignoring pen and brush; nothing when it is empty.
    virtual void FillRect(int left, int top, int right, int bottom, CColorRef color) = 0;
    // UTF-8 text in the board's Gothic face, character height `height` pixels, with
    // transparent background, aligned centre-top: x is the middle of the text and y its top.
    virtual void Text(int x, int y, std::string_view text, int height, bool bold,
                      CColorRef color) = 0;
    // UTF-8 text in the same face, centred on one line in (left, top, right, bottom), on an
    // opaque background of `background` that covers the text's own extent (the line's height
    // by the text's width), as DrawText does in the opaque mode. A text that does not fit the
    // box at `height` is drawn smaller, down to kSmallestBoxedText pixels, and cut off at the
    // box's edges below that.
    virtual void BoxedText(int left, int top, int right, int bottom, std::string_view text,
                           int height, bool bold, CColorRef color, CColorRef background) = 0;

private:
    CCanvasPen m_pen;
    CCanvasBrush m_brush;
};

// Puts back the pen and brush that were selected when it was made, like restoring the old
// objects into a device context.
class CCanvasSelection {
public:
    explicit CCanvasSelection(CBoardCanvas& canvas)
        : m_canvas(canvas), m_pen(canvas.Pen()), m_brush(canvas.Brush()) {}
    ~CCanvasSelection() {
        m_canvas.Select(m_pen);
        m_canvas.Select(m_brush);
    }
    CCanvasSelection(const CCanvasSelection&) = delete;
    CCanvasSelection& operator=(const CCanvasSelection&) = delete;

private:
    CBoardCanvas& m_canvas;
    CCanvasPen m_pen;
    CCanvasBrush m_brush;
};
