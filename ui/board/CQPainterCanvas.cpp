// CQPainterCanvas: GDI-like figures and text mapped onto QPainter.
#include "ui/board/CQPainterCanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QStringList>

void RegisterBoardFontSubstitution() {
    // Listed in order of preference; Qt takes the first one installed. On Windows the face
    // exists under its own name and no substitute is used.
    static const QStringList substitutes = {
        QStringLiteral("IPAGothic"),
        QStringLiteral("IPAexGothic"),
        QStringLiteral("Noto Sans Mono CJK JP"),
        QStringLiteral("Noto Sans CJK JP"),
        QStringLiteral("TakaoGothic"),
        QStringLiteral("VL Gothic"),
        QStringLiteral("MS Gothic"),
    };
    const QString family = QString::fromUtf8(kBoardFontFamily);
    if (QFont::substitutes(family) != substitutes) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, substitutes);
    }
}

QColor ToQColor(CColorRef color) {
    return QColor(RedOf(color), GreenOf(color), BlueOf(color));
}

CQPainterCanvas::CQPainterCanvas(QPainter& painter) : m_painter(painter) {
    // Shapes are pixel-exact like GDI's; text keeps Qt's smoothing, which GDI's font
    // smoothing resembles more than bare pixels do.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
}

void CQPainterCanvas::ApplySelection(Qt::PenJoinStyle join) {
    const CCanvasPen& pen = Pen();
    if (pen.null) {
        m_painter.setPen(Qt::NoPen);
    } else {
        // Width 0 would be Qt's cosmetic pen; GDI draws width 0 as one pixel too.
        QPen qpen(ToQColor(pen.color), pen.width < 1 ? 1 : pen.width, Qt::SolidLine, Qt::SquareCap,
                  join);
        m_painter.setPen(qpen);
    }
    const CCanvasBrush& brush = Brush();
    if (brush.hollow)
        m_painter.setBrush(Qt::NoBrush);
    else
        m_painter.setBrush(ToQColor(brush.color));
}

void CQPainterCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // The bevel keeps a flattened ellipse (the thinnest animation frame, one pixel high) a
    // short bar; a mitre would shoot out past its ends.
    if (Pen().null) {
        // Inside the path only: l .. r - 2. Qt's own fill of the path drops the top row, so the
        // fill is drawn as a filled ellipse one pixel smaller, outlined in its own colour.
        if (Brush().hollow || right - left < 2 || bottom - top < 2) return;
        m_painter.setPen(QPen(ToQColor(Brush().color), 1));
        m_painter.setBrush(ToQColor(Brush().color));
        m_painter.drawEllipse(QRectF(left, top, right - 2 - left, bottom - 2 - top));
        return;
    }
    ApplySelection(Qt::BevelJoin);
    m_painter.drawEllipse(QRectF(left, top, right - 1 - left, bottom - 1 - top));
}

void CQPainterCanvas::Rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // Mitred corners fill the outer corner pixel, so the board's frame has square corners.
    ApplySelection(Qt::MiterJoin);
    m_painter.drawRect(QRectF(left, top, right - 1 - left, bottom - 1 - top));
}

void CQPainterCanvas::FillRect(int left, int top, int right, int bottom, CColorRef color) {
    if (right <= left || bottom <= top) return;
    m_painter.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
}

namespace {

QFont BoardFont(int height, bool bold) {
    QFont font(QString::fromUtf8(kBoardFontFamily));
    font.setPixelSize(height);
    font.setBold(bold);
    return font;
}

}  // namespace

void CQPainterCanvas::Text(int x, int y, std::string_view text, int height, bool bold,
                           CColorRef color) {
    const QFont font = BoardFont(height, bold);
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFontMetrics metrics(font);
    m_painter.setFont(font);
    m_painter.setPen(ToQColor(color));
    // Centre-top: the middle of the advance at x, the top of the character cell at y.
    m_painter.drawText(QPoint(x - metrics.horizontalAdvance(string) / 2, y + metrics.ascent()),
                       string);
}

void CQPainterCanvas::BoxedText(int left, int top, int right, int bottom, std::string_view text,
                                int height, bool bold, CColorRef color, CColorRef background) {
    if (right <= left || bottom <= top) return;
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A smaller face where the text would not fit the box, down to the smallest readable one.
    QFont font = BoardFont(height, bold);
    for (int h = height - 1; h >= kSmallestBoxedText; --h) {
        const QFontMetrics fits(font);
        if (fits.horizontalAdvance(string) <= right - left && fits.height() <= bottom - top) break;
        font = BoardFont(h, bold);
    }
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(string);
    const int lineHeight = metrics.height();
    const int x = left + (right - left - width) / 2;
    const int y = top + (bottom - top - lineHeight) / 2;
    m_painter.save();
    m_painter.setClipRect(QRect(left, top, right - left, bottom - top));
    m_painter.fillRect(QRect(x, y, width, lineHeight), ToQColor(background));
    m_painter.setFont(font);
    m_painter.setPen(ToQColor(color));
    m_painter.drawText(QPoint(x, y + metrics.ascent()), string);
    m_painter.restore();
}
