// Command icons painted on a 16 x 16 design grid and rendered at every size asked for.
#include "CommandIcons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor kInk(40, 40, 48);
const QColor kBoard(98, 160, 96);
const QColor kAccent(30, 110, 200);
const QColor kRed(200, 50, 40);

// Renders the drawing at whatever size and scale Qt asks for.
class CVectorIconEngine : public QIconEngine {
public:
    explicit CVectorIconEngine(Draw draw) : m_draw(std::move(draw)) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 16.0, rect.height() / 16.0);
        if (mode == QIcon::Disabled) painter->setOpacity(0.35);
        m_draw(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine* clone() const override { return new CVectorIconEngine(m_draw); }

private:
    Draw m_draw;
};

QIcon Make(Draw draw) {
    return QIcon(new CVectorIconEngine(std::move(draw)));
}

void Disc(QPainter& p, QPointF centre, double r, const QColor& fill) {
    p.setPen(QPen(kInk, 1.0));
    p.setBrush(fill);
    p.drawEllipse(centre, r, r);
}

void Arrow(QPainter& p, bool left, bool bar, bool doubled) {
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    auto triangle = [&](double x) {
        QPainterPath path;
        if (left) {
            path.moveTo(x, 8);
            path.lineTo(x + 6, 3);
            path.lineTo(x + 6, 13);
        } else {
            path.moveTo(x + 6, 8);
            path.lineTo(x, 3);
            path.lineTo(x, 13);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    if (doubled) {
        triangle(left ? 3 : 2);
        triangle(left ? 8 : 7);
    } else {
        triangle(5);
    }
    if (bar) p.drawRect(QRectF(left ? 1.5 : 12.5, 3, 2, 10));
}

void Board(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kBoard);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    for (double v : {5.83, 10.17}) {
        p.drawLine(QPointF(v, 1.5), QPointF(v, 14.5));
        p.drawLine(QPointF(1.5, v), QPointF(14.5, v));
    }
}

void Turn(QPainter& p, bool clockwise) {
    Board(p);
    p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(3.5, 3.5, 9, 9);
    p.drawArc(arc, clockwise ? 200 * 16 : -20 * 16, clockwise ? -250 * 16 : 250 * 16);
    const QPointF tip = clockwise ? QPointF(12.9, 9.5) : QPointF(3.1, 9.5);
    QPainterPath head;
    head.moveTo(tip + QPointF(0, 2.5));
    head.lineTo(tip + QPointF(clockwise ? 2 : -2, -1));
    head.lineTo(tip + QPointF(clockwise ? -2 : 2, -1));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPath(head);
}

QIcon IconFor(CommandId id) {
    switch (id) {
        case CommandId::Start:
            return Make([](QPainter& p) {
                QPainterPath path;
                path.moveTo(4, 2.5);
                path.lineTo(13.5, 8);
                path.lineTo(4, 13.5);
                path.closeSubpath();
                p.setPen(QPen(QColor(20, 110, 40), 1));
                p.setBrush(QColor(60, 170, 80));
                p.drawPath(path);
            });
        case CommandId::Stop:
            return Make([](QPainter& p) {
                p.setPen(QPen(QColor(130, 20, 20), 1));
                p.setBrush(kRed);
                p.drawRoundedRect(QRectF(3, 3, 10, 10), 1.5, 1.5);
            });
        case CommandId::PlayerSettings:
            return Make([](QPainter& p) {
                Disc(p, {5.5, 6}, 3.5, Qt::black);
                Disc(p, {10.5, 10}, 3.5, Qt::white);
            });
        case CommandId::Undo:  // back to the previous own move
            return Make([](QPainter& p) {
                p.setPen(QPen(kAccent, 1.8, Qt::SolidLine, Qt::RoundCap));
                p.setBrush(Qt::NoBrush);
                QPainterPath path;
                path.moveTo(5, 6);
                path.cubicTo(9, 2.5, 14.5, 5, 13, 10);
                p.drawPath(path);
                QPainterPath head;
                head.moveTo(2, 6.5);
                head.lineTo(7, 3);
                head.lineTo(7, 10);
                head.closeSubpath();
                p.setPen(Qt::NoPen);
                p.setBrush(kAccent);
                p.drawPath(head);
            });
        case CommandId::First:
            return Make([](QPainter& p) { Arrow(p, true, true, true); });
        case CommandId::Back:
            return Make([](QPainter& p) { Arrow(p, true, false, false); });
        case CommandId::Forward:
            return Make([](QPainter& p) { Arrow(p, false, false, false); });
        case CommandId::Last:
            return Make([](QPainter& p) { Arrow(p, false, true, true); });
        case CommandId::Open:  // open: a folder
            return Make([](QPainter& p) {
                p.setPen(QPen(QColor(150, 110, 20), 1));
                p.setBrush(QColor(240, 200, 80));
                QPainterPath path;
                path.moveTo(1.5, 4);
                path.lineTo(6, 4);
                path.lineTo(7.5, 5.5);
                path.lineTo(14.5, 5.5);
                path.lineTo(14.5, 13.5);
                path.lineTo(1.5, 13.5);
                path.closeSubpath();
                p.drawPath(path);
            });
        case CommandId::Save:  // save: a disk
            return Make([](QPainter& p) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(kAccent);
                p.drawRoundedRect(QRectF(2, 2, 12, 12), 1, 1);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(4.5, 2, 7, 4.5));
                p.setBrush(QColor(220, 220, 225));
                p.drawRect(QRectF(4, 9, 8, 5));
            });
        case CommandId::BoardReset:
            return Make([](QPainter& p) {
                Board(p);
                for (const QPointF c : {QPointF(5.83, 5.83), QPointF(10.17, 10.17)})
                    Disc(p, c, 1.8, Qt::white);
                for (const QPointF c : {QPointF(10.17, 5.83), QPointF(5.83, 10.17)})
                    Disc(p, c, 1.8, Qt::black);
            });
        case CommandId::SetupMode:  // board setup: a board and a pencil
            return Make([](QPainter& p) {
                Board(p);
                p.setPen(QPen(kInk, 0.8));
                p.setBrush(QColor(250, 190, 60));
                QPainterPath pencil;
                pencil.moveTo(6, 13);
                pencil.lineTo(13, 6);
                pencil.lineTo(15, 8);
                pencil.lineTo(8, 15);
                pencil.lineTo(5.5, 15.5);
                pencil.closeSubpath();
                p.drawPath(pencil);
            });
        case CommandId::BlackFirst:
            return Make([](QPainter& p) { Disc(p, {8, 8}, 5.5, Qt::black); });
        case CommandId::WhiteFirst:
            return Make([](QPainter& p) { Disc(p, {8, 8}, 5.5, Qt::white); });
        case CommandId::SwapColors:
            return Make([](QPainter& p) {
                Disc(p, {8, 8}, 6, Qt::white);
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::black);
                p.drawPie(QRectF(2, 2, 12, 12), 90 * 16, 180 * 16);
            });
        case CommandId::RemoveAll:
            return Make([](QPainter& p) {
                Board(p);
                p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(4, 4), QPointF(12, 12));
                p.drawLine(QPointF(12, 4), QPointF(4, 12));
            });
        case CommandId::FlipTopBottom:
            return Make([](QPainter& p) {
                p.save();
                p.translate(16, 0);
                p.rotate(90);
                Arrow(p, true, false, false);
                p.restore();
                p.setPen(QPen(kInk, 1));
                p.drawLine(QPointF(1, 8), QPointF(15, 8));
            });
        case CommandId::FlipLeftRight:
            return Make([](QPainter& p) {
                Arrow(p, false, false, false);
                p.setPen(QPen(kInk, 1));
                p.drawLine(QPointF(8, 1), QPointF(8, 15));
            });
        case CommandId::RotateLeft:
            return Make([](QPainter& p) { Turn(p, false); });
        case CommandId::RotateRight:
            return Make([](QPainter& p) { Turn(p, true); });
        case CommandId::Copy:  // copy: two sheets
            return Make([](QPainter& p) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(2.5, 2.5, 8, 9));
                p.drawRect(QRectF(5.5, 5.5, 8, 9));
            });
        case CommandId::Paste:  // paste: a clipboard
            return Make([](QPainter& p) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(QColor(200, 150, 90));
                p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12), 1, 1);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(4.5, 5, 7, 8));
                p.setBrush(QColor(160, 160, 170));
                p.drawRect(QRectF(6, 1.5, 4, 2.5));
            });
        case CommandId::JosekiSearch:  // joseki search: a book
            return Make([](QPainter& p) {
                p.setPen(QPen(kInk, 1));
                p.setBrush(QColor(170, 60, 60));
                p.drawRect(QRectF(3, 2, 10, 12));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(5, 4.5, 6, 2));
            });
        case CommandId::BestMove:  // best move: a star
            return Make([](QPainter& p) {
                QPainterPath star;
                for (int i = 0; i < 10; ++i) {
                    const double r = i % 2 ? 2.8 : 6.5;
                    const double a = -M_PI / 2 + i * M_PI / 5;
                    const QPointF pt(8 + r * std::cos(a), 8.5 + r * std::sin(a));
                    i ? star.lineTo(pt) : star.moveTo(pt);
                }
                star.closeSubpath();
                p.setPen(QPen(QColor(170, 120, 0), 0.8));
                p.setBrush(QColor(250, 200, 40));
                p.drawPath(star);
            });
        case CommandId::Lookahead:  // complete lookahead: a magnifier
            return Make([](QPainter& p) {
                p.setPen(QPen(kInk, 1.6));
                p.setBrush(QColor(200, 230, 255));
                p.drawEllipse(QPointF(6.5, 6.5), 4, 4);
                p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(9.5, 9.5), QPointF(14, 14));
            });
        case CommandId::EvaluationValues:  // evaluation values: bars
            return Make([](QPainter& p) {
                p.setPen(Qt::NoPen);
                p.setBrush(kAccent);
                p.drawRect(QRectF(2, 9, 3, 5));
                p.drawRect(QRectF(6.5, 5, 3, 9));
                p.drawRect(QRectF(11, 2, 3, 12));
            });
        case CommandId::Help:
        case CommandId::HelpUsing:
            return Make([](QPainter& p) {
                p.setPen(QPen(QColor(20, 80, 160), 1));
                p.setBrush(kAccent);
                p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
                QFont font;
                font.setBold(true);
                font.setPixelSize(10);
                p.setFont(font);
                p.setPen(Qt::white);
                p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, "?");
            });
        case CommandId::WebHome:  // web page: a globe
            return Make([](QPainter& p) {
                p.setPen(QPen(QColor(20, 80, 160), 1));
                p.setBrush(QColor(150, 200, 250));
                p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(8, 8), 3, 6.5);
                p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
            });
        default:
            return {};
    }
}

}  // namespace

QIcon CommandIcon(CommandId id) {
    return IconFor(id);
}

QIcon ApplicationIcon() {
    return Make([](QPainter& p) {
        p.setPen(QPen(QColor(20, 60, 20), 0.8));
        p.setBrush(kBoard);
        p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2, 2);
        p.setPen(QPen(QColor(20, 60, 20), 0.5));
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
        Disc(p, {4.5, 4.5}, 2.8, Qt::black);
        Disc(p, {11.5, 11.5}, 2.8, Qt::black);
        Disc(p, {11.5, 4.5}, 2.8, Qt::white);
        Disc(p, {4.5, 11.5}, 2.8, Qt::white);
    });
}

QIcon IdleIcon() {
    return Make([](QPainter& p) { Disc(p, {8, 8}, 5, QColor(90, 180, 90)); });
}

QIcon BusyIcon() {
    return Make([](QPainter& p) {
        Disc(p, {8, 8}, 6, QColor(250, 210, 60));
        p.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(8, 4));
        p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
    });
}
