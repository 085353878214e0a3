// CRecordingCanvas: a board canvas that draws nothing and keeps every call with its arguments
// and the pen and brush in effect, so the board's drawing can be compared call by call.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "ui/board/CBoardCanvas.h"

struct CCanvasCall {
    // Pause is not a canvas call: the caller adds it (AddPause) where a frame is shown.
    enum class Kind { Ellipse, Rectangle, FillRect, Text, BoxedText, Pause };
    Kind kind = Kind::Ellipse;
    int left = 0;  // Text: x; Pause: the delay in milliseconds
    int top = 0;   // Text: y
    int right = 0;
    int bottom = 0;
    CCanvasPen pen;            // Ellipse, Rectangle
    CCanvasBrush brush;        // Ellipse, Rectangle
    CColorRef color = 0;       // FillRect, Text, BoxedText
    CColorRef background = 0;  // BoxedText
    std::string text;          // Text, BoxedText
    int height = 0;            // Text, BoxedText
    bool bold = false;         // Text, BoxedText
};

std::ostream& operator<<(std::ostream& out, const CCanvasCall& call);

class CRecordingCanvas final : public CBoardCanvas {
public:
    void Ellipse(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom, CColorRef color) override;
    void Text(int x, int y, std::string_view text, int height, bool bold, CColorRef color) override;
    void BoxedText(int left, int top, int right, int bottom, std::string_view text, int height,
                   bool bold, CColorRef color, CColorRef background) override;
    void AddPause(int delayMs);

    const std::vector<CCanvasCall>& Calls() const { return m_calls; }
    void Clear() { m_calls.clear(); }

private:
    void AddFigure(CCanvasCall::Kind kind, int left, int top, int right, int bottom);

    std::vector<CCanvasCall> m_calls;
};
