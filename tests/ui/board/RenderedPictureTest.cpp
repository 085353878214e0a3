// The QPainter mapping checked in pixels: which pixels each canvas figure covers, and a
// rendered board whose background, discs, grid, star points and labels land where they should.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdlib>
#include <utility>

#include "model/CGameRecord.h"
#include "tests/ui/board/BoardTestSupport.h"
#include "tests/ui/board/RenderBoardImage.h"
#include "ui/board/CQPainterCanvas.h"

using namespace board_test;

namespace {
// The smallest rectangle holding every pixel that is not `background`, right and bottom
// inclusive (QRect's own convention); null when there is none.
QRect Painted(const QImage& image, QRgb background) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) box |= QRect(x, y, 1, 1);
    return box;
}

QRgb Rgb(CColorRef c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}
}  // namespace

TEST(QPainterMapping, FiguresCoverTheSamePixelsAsGdi) {
    enum class Op { Ellipse, Rectangle, FillRect };
    struct Case {
        const char* name;
        Op op;
        int penWidth;  // 0: null pen
        bool hollow;
        QRect covered;  // inclusive
    };
    // Every call is (10, 10, 21, 21).
    const Case cases[] = {
        {"ellipse, 2-pixel pen", Op::Ellipse, 2, false, QRect(QPoint(9, 9), QPoint(20, 20))},
        {"ellipse, 1-pixel pen", Op::Ellipse, 1, false, QRect(QPoint(10, 10), QPoint(20, 20))},
        {"ellipse, null pen", Op::Ellipse, 0, false, QRect(QPoint(10, 10), QPoint(19, 19))},
        {"outline, 2-pixel pen", Op::Rectangle, 2, true, QRect(QPoint(9, 9), QPoint(20, 20))},
        {"outline, 1-pixel pen", Op::Rectangle, 1, true, QRect(QPoint(10, 10), QPoint(20, 20))},
        {"rectangle, null pen", Op::Rectangle, 0, false, QRect(QPoint(10, 10), QPoint(19, 19))},
        {"fill", Op::FillRect, 0, false, QRect(QPoint(10, 10), QPoint(20, 20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            CQPainterCanvas canvas(painter);
            if (c.penWidth)
                canvas.SelectPen(kBlack, c.penWidth);
            else
                canvas.SelectNullPen();
            if (c.hollow)
                canvas.SelectHollowBrush();
            else
                canvas.SelectBrush(MakeColorRef(255, 0, 0));
            if (c.op == Op::Ellipse) canvas.Ellipse(10, 10, 21, 21);
            if (c.op == Op::Rectangle) canvas.Rectangle(10, 10, 21, 21);
            if (c.op == Op::FillRect) canvas.FillRect(10, 10, 21, 21, MakeColorRef(255, 0, 0));
        }
        EXPECT_EQ(Painted(image, qRgb(255, 255, 255)), c.covered);
        if (c.op == Op::Rectangle && c.penWidth) {
            // Square corners, and the outline only.
            EXPECT_EQ(image.pixel(c.covered.topLeft()), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(c.covered.bottomRight()), qRgb(0, 0, 0));
            EXPECT_EQ(image.pixel(15, 15), qRgb(255, 255, 255));
        }
    }
}

TEST(QPainterMapping, FlattestAnimationFrameStaysInsideItsRectangle) {
    // One pixel high: the first frame of the growing phase.
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CQPainterCanvas canvas(painter);
        canvas.SelectPen(kBlack, 2);
        canvas.SelectBrush(MakeColorRef(255, 0, 0));
        canvas.Ellipse(10, 10, 53, 11);
    }
    const QRect box = Painted(image, qRgb(255, 255, 255));
    ASSERT_FALSE(box.isNull());
    EXPECT_TRUE(QRect(QPoint(9, 9), QPoint(52, 10)).contains(box))
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    EXPECT_GE(box.width(), 40);
}

namespace {
// The tiger opening, f5 d6 c3 d3 c4 f4, at its end (so no next-move mark).
class MidGamePicture : public ::testing::Test {
protected:
    MidGamePicture() {
        for (auto [x, y, c] : {std::tuple{6, 5, BLACK},
                               {4, 6, WHITE},
                               {3, 3, BLACK},
                               {4, 3, WHITE},
                               {3, 4, BLACK},
                               {6, 4, WHITE}})
            EXPECT_EQ(m_record.Play(x, y, c), 1);
    }
    QImage Render(int width, int height) {
        CBoardScene scene = MakeScene(m_record.Live(), m_settings, width, height);
        SetSceneRecord(scene, m_record);
        return RenderBoardImage(scene);
    }
    CGameRecord m_record;
    CSettings m_settings;
};
}  // namespace

TEST_F(MidGamePicture, EverySquareCentreShowsItsDiscOrTheBoard) {
    const QImage image = Render(440, 440);
    ASSERT_EQ(image.size(), QSize(440, 440));
    // The last move, f4, carries the red last-move dot in its centre.
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int value = m_record.Get(x, y);
            const QRgb expected = x == 6 && y == 4 ? qRgb(255, 0, 0)
                                  : value == BLACK ? qRgb(0, 0, 0)
                                  : value == WHITE ? qRgb(255, 255, 255)
                                                   : Rgb(kBoardBlue);
            EXPECT_EQ(image.pixel(20 + (x - 1) * 50 + 25, 20 + (y - 1) * 50 + 25), expected)
                << "square " << x << "," << y;
        }
    }
    // d5's outline: the 2-pixel pen reaches one pixel left of the ellipse's left edge and
    // ends on the pixel before its right edge.
    EXPECT_EQ(image.pixel(172, 245), Rgb(kBoardBlue));
    EXPECT_EQ(image.pixel(173, 245), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(216, 245), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(217, 245), Rgb(kBoardBlue));
}

TEST_F(MidGamePicture, GridLinesAreTwoPixelsWideOnTheSharedEdges) {
    const QImage image = Render(440, 440);
    const QRgb line = qRgb(0, 0, 0);
    const QRgb board = Rgb(kBoardBlue);
    // Along row 1 (a1 and b1 are empty): the frame at 19-20, the a/b edge at 69-70, the
    // right frame at 419-420.
    struct Probe {
        int x, y;
        QRgb color;
    };
    for (const Probe& p :
         {Probe{18, 45, board}, Probe{19, 45, line}, Probe{20, 45, line}, Probe{21, 45, board},
          Probe{68, 45, board}, Probe{69, 45, line}, Probe{70, 45, line}, Probe{71, 45, board},
          Probe{419, 45, line}, Probe{420, 45, line}, Probe{421, 45, board}, Probe{45, 419, line},
          Probe{45, 420, line}, Probe{45, 421, board}, Probe{430, 430, board},
          // the star point between b/c and 2/3, off the grid lines
          Probe{121, 121, qRgb(0, 0, 0)}, Probe{321, 321, qRgb(0, 0, 0)}})
        EXPECT_EQ(image.pixel(p.x, p.y), p.color) << p.x << "," << p.y;
}

TEST_F(MidGamePicture, WideClientKeepsTheRightPartAsBackground) {
    const QImage image = Render(600, 300);
    ASSERT_EQ(image.size(), QSize(600, 300));
    // s = 32: the right frame line is 275-276.
    EXPECT_EQ(image.pixel(276, 150), qRgb(0, 0, 0));
    EXPECT_EQ(Painted(image.copy(277, 0, 323, 300), Rgb(kBoardBlue)), QRect());
}

TEST_F(MidGamePicture, LabelsAreCentredUnderTheirTopLine) {
    const QImage image = Render(440, 440);
    // The blue core pixels of "a" (above column a) and "1" (left of row 1).
    auto blueBox = [&](QRect area) {
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 100 && c.green() < 100) box |= QRect(x, y, 1, 1);
            }
        return box;
    };
    const QRect a = blueBox(QRect(25, 0, 40, 20));
    ASSERT_FALSE(a.isNull());
    EXPECT_NEAR((a.left() + a.right()) / 2.0, 45, 2.0);
    EXPECT_GE(a.top(), 2);
    EXPECT_LE(a.bottom(), 19);
    const QRect one = blueBox(QRect(0, 30, 19, 30));
    ASSERT_FALSE(one.isNull());
    EXPECT_NEAR((one.left() + one.right()) / 2.0, 10, 2.0);
    EXPECT_GE(one.top(), 37);
    EXPECT_LE(one.bottom(), 37 + 16);
}

TEST(BoardFont, GothicFaceNameReachesAnInstalledJapaneseFace) {
    if (!QFontDatabase::families().contains(QStringLiteral("IPAGothic")))
        GTEST_SKIP() << "IPAGothic (fonts-ipafont-gothic) is not installed";
    QFont font(QString::fromUtf8(kBoardFontFamily));
    font.setPixelSize(16);
    font.setBold(true);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
}

// The study view's values from the smallest square size up: from 30-pixel squares on each
// value stands whole inside its square's grid lines, and at every size the next-move mark
// stays in view in its square.
TEST(MoveValuePicture, ValuesFitTheirSquaresAndLeaveTheNextMoveMarkInView) {
    RegisterBoardFontSubstitution();
    CGameRecord record;
    ASSERT_EQ(record.Play(6, 5, BLACK), 1);  // f5, then back to the start: f5 is the next move
    ASSERT_EQ(record.GoTo(0), 1);
    CSettings settings;
    for (const int side : {200, 280, 440}) {
        SCOPED_TRACE(side);
        CBoardScene scene = MakeScene(record.Live(), settings, side, side);
        SetSceneRecord(scene, record);
        QImage image(side, side, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            CQPainterCanvas canvas(painter);
            const CBoardPainter board(scene);
            board.DrawBoard(canvas);
            for (const auto& [x, y] : {std::pair{3, 4}, {4, 3}, {5, 6}, {6, 5}})
                board.DrawMoveValue(canvas, x, y, "-12.5", true, false);
        }
        const int s = GetSquareSize(side, side);
        for (const auto& [x, y] : {std::pair{3, 4}, {4, 3}, {5, 6}, {6, 5}}) {
            if (s < 30) break;
            SCOPED_TRACE(::testing::Message() << x << "," << y);
            const CPixelRect cell = SquareRect(s, x, y);
            const int middle = (cell.top + cell.bottom) / 2;
            // The inner edge of the cell, just inside its grid lines, is still the board.
            EXPECT_EQ(image.pixel(cell.left + 2, middle), Rgb(kBoardBlue));
            EXPECT_EQ(image.pixel(cell.right - 2, middle), Rgb(kBoardBlue));
        }
        // f5's next-move mark, a black disc, shows at its centre.
        const CPixelRect f5 = SquareRect(s, 6, 5);
        EXPECT_EQ(image.pixel((f5.left + f5.right) / 2, (f5.top + f5.bottom) / 2), qRgb(0, 0, 0));
        if (const char* dir = std::getenv("ORVALIS_PICTURE_DIR"))
            image.save(QString("%1/values-%2.png").arg(dir).arg(side));
    }
}
