// CEvalGraph: the evaluation graph's painting, hit test, and PNG export.
#include "ui/frame/CEvalGraph.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

#include "ui/dialogs/DialogMessageBox.h"
#include "ui/dialogs/FileDialogs.h"

namespace {

// Black's advantage is filled dark and white's light, over a blue-grey plot: both sides stay
// readable, and the line itself is orange so that it shows over either fill.
const QColor kPlotBackground(176, 192, 208);
const QColor kBlackFill(48, 48, 48);
const QColor kWhiteFill(248, 248, 248);
const QColor kLine(232, 120, 0);
const QColor kCurrent(0, 96, 224);
const QColor kMistake(216, 0, 0);

// The left margin holds the value labels, right-aligned in its first 30 pixels, and the bottom
// margin the move numbers.
constexpr int kLeft = 34;
constexpr int kRight = 10;
constexpr int kTop = 8;
constexpr int kBottom = 20;

}  // namespace

CEvalGraph::CEvalGraph(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 100);
    // Qt no longer clears the background before painting, so Paint has to cover the whole widget,
    // as its first fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CEvalGraph::SetGraph(const CUiGraph& graph) {
    if (graph == m_graph) return;
    m_graph = graph;
    update();
}

double CEvalGraph::CFrame::X(double move) const {
    // With a plot 240 pixels wide and 60 moves, move 15 lies 60 pixels right of the left edge.
    return plot.left() + move * plot.width() / moves;
}

double CEvalGraph::CFrame::Y(double value) const {
    // A value beyond the range is drawn on the edge. With range 16 and a height of 100, value 8
    // lies (16 - 8) * 100 / 32 = 25 pixels below the top.
    const double v = std::clamp(value, -static_cast<double>(range), static_cast<double>(range));
    return plot.top() + (range - v) * plot.height() / (2.0 * range);
}

// Painting and MoveAt both take their scale from here, so a click finds the move that was drawn
// under it.
CEvalGraph::CFrame CEvalGraph::FrameFor(const QSize& size) const {
    CFrame frame;
    // At least 10 pixels each way, so a tiny size gives no empty or negative plot and MoveAt does
    // not divide by zero.
    frame.plot = QRect(kLeft, kTop, std::max(10, size.width() - kLeft - kRight),
                       std::max(10, size.height() - kTop - kBottom));
    // Up to 60 points the scale stays the same and the line grows to the right; a longer record is
    // squeezed into the plot.
    frame.moves = std::max(60, static_cast<int>(m_graph.points.size()));
    // The vertical range grows in steps of 8 discs to hold every value, up to the full 64.
    double most = 0;
    for (const CUiGraphPoint& p : m_graph.points)
        if (p.known) most = std::max(most, std::abs(p.value));
    // A largest value of 13.5 gives 8 * 2 = 16; no known value, or only zeros, gives 8.
    frame.range = std::clamp(8 * static_cast<int>(std::ceil(most / 8.0)), 8, 64);
    return frame;
}

QImage CEvalGraph::Render(const QSize& size) const {
    // The image starts with undefined pixels; Paint fills it all first.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, size);
    return image;
}

void CEvalGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Paint(painter, size());
}

void CEvalGraph::Paint(QPainter& painter, const QSize& size) const {
    painter.fillRect(QRect(QPoint(0, 0), size), palette().window());
    const CFrame f = FrameFor(size);
    painter.fillRect(f.plot, kPlotBackground);
    // Without antialiasing, so that neighbouring pieces of the fill meet without a seam.
    painter.setRenderHint(QPainter::Antialiasing, false);

    // The filled areas between the zero line and the value line, split at each gap.
    const double zero = f.Y(0);
    const auto& points = m_graph.points;
    std::size_t i = 0;
    // Each pass takes one run of known points, from i to j, or skips one unknown point. Known
    // flags 1 1 0 1 give the runs 0 to 1 and 3 to 3.
    while (i < points.size()) {
        if (!points[i].known) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < points.size() && points[j + 1].known) ++j;
        // The test k == i lets a run of one point through, which k < j alone would skip.
        for (std::size_t k = i; k < j || k == i; ++k) {
            // One segment (or a single point's thin bar), split where it crosses zero.
            const double x0 = f.X(points[k].move);
            const double v0 = points[k].value;
            // A lone point has no next one, so it becomes a bar one pixel wide at its own value.
            const double x1 = k < j ? f.X(points[k + 1].move) : x0 + 1;
            const double v1 = k < j ? points[k + 1].value : v0;
            const auto fill = [&](double xa, double va, double xb, double vb) {
                QPainterPath path;
                path.moveTo(xa, zero);
                path.lineTo(xa, f.Y(va));
                path.lineTo(xb, f.Y(vb));
                path.lineTo(xb, zero);
                path.closeSubpath();
                // The pieces passed in do not cross zero, so the sign of the sum is the side of
                // the whole piece.
                painter.fillPath(path, (va + vb) >= 0 ? kBlackFill : kWhiteFill);
            };
            if ((v0 > 0 && v1 < 0) || (v0 < 0 && v1 > 0)) {
                // The crossing by linear interpolation: from 6 to -2, t = 6 / 8 = 0.75, three
                // quarters of the way to x1.
                const double t = v0 / (v0 - v1);
                const double xc = x0 + t * (x1 - x0);
                fill(x0, v0, xc, 0);
                fill(xc, 0, x1, v1);
            } else {
                fill(x0, v0, x1, v1);
            }
            if (k == j) break;
        }
        i = j + 1;
    }

    // Grid: the zero line, the halves of the range, every ten moves.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QPen(QColor(96, 112, 128), 1, Qt::DotLine));
    for (int m = 10; m < f.moves; m += 10)
        painter.drawLine(QPointF(f.X(m), f.plot.top()), QPointF(f.X(m), f.plot.bottom()));
    for (const int v : {f.range / 2, -f.range / 2})
        painter.drawLine(QPointF(f.plot.left(), f.Y(v)), QPointF(f.plot.right(), f.Y(v)));
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    painter.drawLine(QPointF(f.plot.left(), zero), QPointF(f.plot.right(), zero));
    painter.setPen(palette().windowText().color());
    for (const int v : {f.range, f.range / 2, 0, -f.range / 2, -f.range}) {
        const QString label = v > 0 ? QString("+%1").arg(v) : QString::number(v);
        painter.drawText(QRectF(0, f.Y(v) - 7, kLeft - 4, 14), Qt::AlignRight | Qt::AlignVCenter,
                         label);
    }
    for (int m = 0; m <= f.moves; m += 10)
        painter.drawText(QRectF(f.X(m) - 15, f.plot.bottom() + 3, 30, 14), Qt::AlignCenter,
                         QString::number(m));
    painter.setPen(QColor(96, 112, 128));
    // drawRect strokes one pixel past the width and height, hence the -1.
    painter.drawRect(f.plot.adjusted(0, 0, -1, -1));

    // The current position.
    painter.setPen(QPen(kCurrent, 2));
    const double cx = f.X(m_graph.current);
    painter.drawLine(QPointF(cx, f.plot.top()), QPointF(cx, f.plot.bottom()));

    // The line, its points (filled when exact) and the mistakes' marks.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kLine, 2));
    // Written as k + 1 < size(), because size() - 1 would wrap round for an empty graph.
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        if (points[k].known && points[k + 1].known)
            painter.drawLine(QPointF(f.X(points[k].move), f.Y(points[k].value)),
                             QPointF(f.X(points[k + 1].move), f.Y(points[k + 1].value)));
    for (const CUiGraphPoint& p : points) {
        if (!p.known) continue;
        const QPointF at(f.X(p.move), f.Y(p.value));
        painter.setPen(QPen(kLine, 1.5));
        painter.setBrush(p.exact ? QBrush(kLine) : QBrush(kPlotBackground));
        painter.drawEllipse(at, 2.5, 2.5);
        // Mark 0 means no ring; 2 gets a larger, thicker ring and its move number, any other value
        // the small ring.
        if (p.mark == 0) continue;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kMistake, p.mark == 2 ? 2.5 : 1.5));
        const double r = p.mark == 2 ? 6 : 4;
        painter.drawEllipse(at, r, r);
        if (p.mark == 2) {
            // The move number beside its mark, on the side away from the fill.
            double y = p.value >= 0 ? at.y() - 20 : at.y() + 6;
            // A label that would leave the plot at the top goes below the point, and one too low
            // goes above.
            if (y < f.plot.top()) y = at.y() + 6;
            if (y + 13 > f.plot.bottom()) y = at.y() - 20;
            const QRectF box(at.x() - 14, y, 28, 13);
            painter.fillRect(box, QColor(255, 255, 255, 220));
            painter.setPen(kMistake);
            painter.drawText(box, Qt::AlignCenter, QString::number(p.move));
        }
    }
}

int CEvalGraph::MoveAt(const QPoint& point) const {
    const CFrame f = FrameFor(size());
    // Four pixels of tolerance, so that a click just beside the plot's edge still counts.
    if (!f.plot.adjusted(-4, -4, 4, 4).contains(point)) return -1;
    const double move = (point.x() - f.plot.left()) * static_cast<double>(f.moves) / f.plot.width();
    const int n = static_cast<int>(std::lround(move));
    // The axis may reach past the record: with 20 points on a 60-move axis, a click at 45 gives
    // 20.
    return std::clamp(n, 0, static_cast<int>(m_graph.points.size()));
}

void CEvalGraph::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int move = MoveAt(event->position().toPoint());
    if (move >= 0) emit moveClicked(move);
}

void CEvalGraph::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* save =
        menu.addAction(QCoreApplication::translate("CEvalGraph", "PNG ファイルに保存(&S)..."));
    if (menu.exec(event->globalPos()) == save) SaveAs();
}

bool CEvalGraph::SavePng(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!Render(size()).save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    // Only commit puts the new file in place of the old one; it also reports write errors that
    // came up on the way.
    return file.commit();
}

void CEvalGraph::SaveAs() {
    // Used when no shared folders were set; what it remembers is lost on return.
    CRecentFolders unshared;
    QString path;
    if (!AskSaveFile(window(), m_folders ? *m_folders : unshared, CFileKind::Picture,
                     QStringLiteral("graph.png"), path,
                     QCoreApplication::translate("CEvalGraph", "評価グラフの保存")))
        return;
    if (!path.endsWith(".png", Qt::CaseInsensitive)) path += ".png";
    if (!SavePng(path))
        ShowMessageBox(
            window(), QMessageBox::Warning, kMessageBoxCaption,
            QCoreApplication::translate("CEvalGraph", "PNG ファイルを保存できませんでした"));
}
