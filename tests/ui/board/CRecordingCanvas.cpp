// CRecordingCanvas: keeps the calls; prints them readably for test failures.
#include "tests/ui/board/CRecordingCanvas.h"

namespace {
// Turns each drawing call into a CCanvasCall at the end of m_calls, so the list has the order in
// which the painter worked. Ellipse and Rectangle share AddFigure, which adds the selected pen and
// brush; the other kinds get their colours as arguments and leave those two fields at their
// defaults. The stream operator writes an entry as text for failure messages.
void PrintColor(std::ostream& out, CColorRef c) {
    out << "rgb(" << RedOf(c) << "," << GreenOf(c) << "," << BlueOf(c) << ")";
}
}  // namespace

// Prints the fields that SameCall compares for the kind, so that a mismatch can be seen in the
// message. A boxed number begins as BoxedText(21, 21, 70, 70, "+4", 14 bold). No line break is
// added; the caller places its own.
std::ostream& operator<<(std::ostream& out, const CCanvasCall& call) {
    using Kind = CCanvasCall::Kind;
    switch (call.kind) {
        case Kind::Ellipse:
        case Kind::Rectangle:
            out << (call.kind == Kind::Ellipse ? "Ellipse(" : "Rectangle(") << call.left << ", "
                << call.top << ", " << call.right << ", " << call.bottom << ") pen ";
            // A null pen draws nothing, so its colour and width would only mislead; a hollow brush
            // is treated the same way below.
            if (call.pen.null) {
                out << "null";
            } else {
                PrintColor(out, call.pen.color);
                out << " w" << call.pen.width;
            }
            out << " brush ";
            if (call.brush.hollow)
                out << "hollow";
            else
                PrintColor(out, call.brush.color);
            break;
        case Kind::FillRect:
            out << "FillRect(" << call.left << ", " << call.top << ", " << call.right << ", "
                << call.bottom << ") ";
            PrintColor(out, call.color);
            break;
        case Kind::Text:
            out << "Text(" << call.left << ", " << call.top << ", \"" << call.text << "\", "
                << call.height << (call.bold ? " bold" : "") << ") ";
            PrintColor(out, call.color);
            break;
        case Kind::BoxedText:
            out << "BoxedText(" << call.left << ", " << call.top << ", " << call.right << ", "
                << call.bottom << ", \"" << call.text << "\", " << call.height
                << (call.bold ? " bold" : "") << ") ";
            PrintColor(out, call.color);
            out << " on ";
            PrintColor(out, call.background);
            break;
        case Kind::Pause:
            out << "Pause(" << call.left << ")";
            break;
    }
    return out;
}

void CRecordingCanvas::AddFigure(CCanvasCall::Kind kind, int left, int top, int right, int bottom) {
    CCanvasCall call;
    call.kind = kind;
    call.left = left;
    call.top = top;
    call.right = right;
    call.bottom = bottom;
    // Copies the selection of this moment. A pen or brush selected or restored later does not
    // change entries already stored.
    call.pen = Pen();
    call.brush = Brush();
    m_calls.push_back(call);
}

// The coordinates are stored as passed, without sorting or clipping, so tests see the painter's
// exact arguments.
void CRecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
    AddFigure(CCanvasCall::Kind::Ellipse, left, top, right, bottom);
}

void CRecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
    AddFigure(CCanvasCall::Kind::Rectangle, left, top, right, bottom);
}

void CRecordingCanvas::FillRect(int left, int top, int right, int bottom, CColorRef color) {
    CCanvasCall call;
    call.kind = CCanvasCall::Kind::FillRect;
    call.left = left;
    call.top = top;
    call.right = right;
    call.bottom = bottom;
    call.color = color;
    m_calls.push_back(call);
}

void CRecordingCanvas::Text(int x, int y, std::string_view text, int height, bool bold,
                            CColorRef color) {
    CCanvasCall call;
    call.kind = CCanvasCall::Kind::Text;
    call.left = x;
    call.top = y;
    // The view may point at a buffer that lives only during the call, so the entry needs its own
    // copy.
    call.text = std::string(text);
    call.height = height;
    call.bold = bold;
    call.color = color;
    m_calls.push_back(call);
}

void CRecordingCanvas::BoxedText(int left, int top, int right, int bottom, std::string_view text,
                                 int height, bool bold, CColorRef color, CColorRef background) {
    CCanvasCall call;
    call.kind = CCanvasCall::Kind::BoxedText;
    call.left = left;
    call.top = top;
    call.right = right;
    call.bottom = bottom;
    call.text = std::string(text);
    call.height = height;
    call.bold = bold;
    call.color = color;
    call.background = background;
    m_calls.push_back(call);
}

// The pause goes into the same list as the drawing, which lets a test check between which calls a
// frame was shown.
void CRecordingCanvas::AddPause(int delayMs) {
    CCanvasCall call;
    call.kind = CCanvasCall::Kind::Pause;
    call.left = delayMs;
    m_calls.push_back(call);
}
