// The board window as the controller's port on Qt: the picture after a change of mode, Escape
// seen in every window while long work runs, the clipboard state behind 貼り付け, and the study
// commands' marks, numbers, output and dialog.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <functional>

#include "model/SquareText.h"
#include "records/MoveListText.h"
#include "tests/ui/frame/MainFrameFixture.h"
#include "ui/dialogs/CEvalDialog.h"
#include "ui/frame/COutputWindow.h"

namespace {

// Escape in one window as the keyboard sends it, after a while: tapped (pressed and let go at
// once) or held (a press, then auto-repeated release and press pairs until Release). The
// events go through the window system's path (shortcut override first), as real keys do.
class CEscapeKey : public QObject {
public:
    CEscapeKey(QWindow* window, bool held) : m_window(window), m_held(held) {}
    void PressAfter(int ms) {
        QTimer::singleShot(ms, this, [this, held = m_held] {
            Send(QEvent::KeyPress, false);
            if (held)
                m_repeat = startTimer(30);
            else
                Send(QEvent::KeyRelease, false);
        });
    }
    ~CEscapeKey() override { Release(); }
    void Release() {
        if (m_repeat) killTimer(m_repeat);
        m_repeat = 0;
        if (m_down) Send(QEvent::KeyRelease, false);
    }
    bool WasPressed() const { return m_pressed; }

protected:
    void timerEvent(QTimerEvent*) override {
        Send(QEvent::KeyRelease, true);
        Send(QEvent::KeyPress, true);
    }

private:
    void Send(QEvent::Type type, bool repeat) {
        m_down = type == QEvent::KeyPress;
        m_pressed = m_pressed || m_down;
        qt_handleKeyEvent(m_window, type, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
    }
    QWindow* m_window;
    bool m_held;
    int m_repeat = 0;
    bool m_down = false;
    bool m_pressed = false;
};

// Accepts the playback dialog as it comes up, with the values it was opened with, and then
// calls `accepted`.
class CDialogAccepter : public QObject {
public:
    explicit CDialogAccepter(std::function<void()> accepted) : m_accepted(std::move(accepted)) {
        startTimer(20);
    }

protected:
    void timerEvent(QTimerEvent*) override {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->accept();
            if (m_accepted) m_accepted();
        }
    }

private:
    std::function<void()> m_accepted;
};

// The output window shown and holding the keyboard focus.
QWindow* FocusOutput(CMainFrame& frame) {
    COutputWindow& output = frame.Output();
    if (!output.isVisible()) frame.Action(CommandId::ViewOutput)->trigger();
    output.activateWindow();
    output.findChild<QPlainTextEdit*>()->setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&output));
    return output.windowHandle();
}

// The next-move mark of a stepped-back record is drawn outside setup mode only; the picture
// follows the mode at once, before anything else (the setup toolbar's layout) redraws it.
TEST_F(MainFrame, SetupModeRedrawsTheNextMoveMark) {
    CGameRecord& r = Board().Controller().Record();
    ASSERT_TRUE(ReadMoveListText(r, "f5d6c3"));
    ASSERT_TRUE(Enabled(CommandId::Back));
    m_frame->Action(CommandId::Back)->trigger();  // back: c3, black's, is the next move
    ASSERT_EQ(r.Current(), 2);
    const QRgb mark = qRgb(0, 0, 0);
    const QRgb board = qRgb(130, 192, 255);
    // What the window paints now: its picture as last composed, since its size has not changed.
    auto centreOfC3 = [this] { return Board().grab().toImage().pixel(Centre(3, 3)); };
    EXPECT_EQ(centreOfC3(), mark);
    m_frame->Action(CommandId::SetupMode)->trigger();
    EXPECT_EQ(centreOfC3(), board) << "entered";
    m_frame->Action(CommandId::SetupMode)->trigger();
    EXPECT_EQ(centreOfC3(), mark) << "left";
}

// A game between two computers stops for Escape whatever window has the focus, with and
// without the thinking thread: a key held (its auto-repeated presses included) or tapped while
// the computer thinks or pauses.
TEST_F(MainFrame, EscapeInAnyWindowStopsAComputerGame) {
    const struct {
        const char* name;
        bool inOutput;  // else in the board window
        bool held;      // else tapped
        int multiThread;
    } cases[] = {
        {"held in the output window", true, true, 0},
        {"held in the output window, thinking thread", true, true, 1},
        {"tapped in the output window, thinking thread", true, false, 1},
        {"tapped in the board window", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_settings.BlackPlayer = 1;
        m_settings.WhitePlayer = 1;
        m_settings.MultiThread = c.multiThread;
        m_settings.ThinkDelay = 100;
        m_settings.AutoPass = 1;
        m_frame->Execute(CommandId::BoardReset);
        QWindow* window = m_frame->windowHandle();
        if (c.inOutput) {
            window = FocusOutput(*m_frame);
        } else {
            m_frame->activateWindow();
            Board().setFocus();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        }
        CModalCloser closer;  // the result dialog, should the game end all the same
        CEscapeKey escape(window, c.held);
        escape.PressAfter(350);
        m_frame->Action(CommandId::Start)->trigger();
        escape.Release();
        CGameRecord& r = Board().Controller().Record();
        EXPECT_TRUE(escape.WasPressed());
        EXPECT_EQ(Board().Controller().State().m_playing, 0);
        EXPECT_FALSE(r.IsGameOver()) << r.Length() << " moves";
        EXPECT_GE(r.Length(), 1);
        EXPECT_EQ(closer.closed, 0);
    }
}

// Playback stops for Escape held in the output window; the key let go there after playback has
// ended is seen too, so the next playback runs to the end.
TEST_F(MainFrame, EscapeInTheOutputWindowStopsPlaybackAndItsReleaseIsSeen) {
    m_settings.PlayRecordDelay = 50;
    CGameRecord& r = Board().Controller().Record();
    ASSERT_TRUE(ReadMoveListText(r, "f5d6c3d3c4f4f6f3e6e7"));
    QWindow* output = FocusOutput(*m_frame);
    {
        CEscapeKey escape(output, true);
        // Pressed once playback runs (the dialog would take it as its own Escape).
        CDialogAccepter accepter([&] { escape.PressAfter(120); });
        ASSERT_TRUE(Enabled(CommandId::PlayRecord));
        m_frame->Action(CommandId::PlayRecord)->trigger();
        EXPECT_TRUE(escape.WasPressed());
        EXPECT_LT(r.Current(), r.Length()) << "stopped by Escape";
        // Let go only now, outside playback, in the output window.
    }
    EXPECT_EQ(r.Length(), 10);
    CDialogAccepter accepter(nullptr);
    m_frame->Action(CommandId::PlayRecord)->trigger();
    EXPECT_EQ(r.Current(), r.Length()) << "the whole record played";
}

// 貼り付け follows the clipboard from its change signal: another setText or a clear changes
// the command's state, and the idle refresh itself never asks the clipboard.
TEST_F(MainFrame, PasteStateFollowsTheClipboardWithoutAskingIt) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const CClipboardWatch& watch = Board().Clipboard();
    clipboard->clear();
    EXPECT_FALSE(Enabled(CommandId::Paste));
    clipboard->setText("F5D6C3");
    EXPECT_TRUE(Enabled(CommandId::Paste));
    const int asked = watch.Queries();
    for (int i = 0; i < 10; ++i) m_frame->RefreshCommandStates();
    QTest::qWait(450);  // the frame's own 200 ms refresh, twice
    EXPECT_TRUE(Enabled(CommandId::Paste));
    EXPECT_EQ(watch.Queries(), asked);
    clipboard->clear();
    EXPECT_FALSE(Enabled(CommandId::Paste));
}

}  // namespace

// The study commands' marks on the window's picture, from a first run that found the joseki
// file and Nimbo beside the program: the joseki search's four squares and the best-move
// search's square are filled in the hint colour, and a full redraw takes the marks away.
TEST_F(MainFrame, StudyMarksAreDrawnOverTheBoardUntilTheNextRedraw) {
    const QRgb other = qRgb(0, 0, 128);
    const QRgb board = qRgb(130, 192, 255);
    auto centre = [this](int x, int y) { return Board().grab().toImage().pixel(Centre(x, y)); };
    ASSERT_TRUE(Enabled(CommandId::JosekiSearch));
    m_frame->Action(CommandId::JosekiSearch)->trigger();
    for (const QPoint square : {QPoint(6, 5), QPoint(5, 6), QPoint(3, 4), QPoint(4, 3)})
        EXPECT_EQ(centre(square.x(), square.y()), other) << square.x() << square.y();
    EXPECT_EQ(centre(3, 3), board);
    Board().Redraw();
    EXPECT_EQ(centre(6, 5), board);

    ASSERT_TRUE(Enabled(CommandId::BestMove));
    m_frame->Action(CommandId::BestMove)->trigger();
    CGameController& c = Board().Controller();
    EXPECT_TRUE(c.Record().CanPut(c.KeyX(), c.KeyY(), BLACK));
    EXPECT_EQ(centre(c.KeyX(), c.KeyY()), other);
    EXPECT_EQ(c.Record().Length(), 0);
}

namespace {

// White to move: a1 is worth +3 for white, c4 -3; c4 and then black's d1 end the game.
const char* const kSmallEndgame =
    "-*0-----"
    "--------"
    "--------"
    "0*------"
    "--------"
    "--------"
    "--------"
    "-----***";

// 28 empty squares, black to move: a complete lookahead would run for minutes.
const char* const kDeepEndgame =
    "--***0--"
    "-0**00--"
    "00***00-"
    "000*0*0-"
    "00*0**--"
    "00***---"
    "--0*----"
    "--------";

void StartFrom(CGameController& controller, const char* squares, int first) {
    CBoard board;
    ReadPositionSquares(squares, board);
    controller.Record().SetStart(board);
    controller.SetFirstColor(first);
    controller.UpdateTurn();
}

// The number of pixels of `color` in the cell of square (x, y).
int PixelsInCell(const QImage& picture, int s, int x, int y, QRgb color) {
    int n = 0;
    for (int py = 20 + (y - 1) * s + 1; py < 20 + y * s; ++py)
        for (int px = 20 + (x - 1) * s + 1; px < 20 + x * s; ++px)
            n += picture.pixel(px, py) == color;
    return n;
}

}  // namespace

// The complete lookahead writes each value into its square, in the coordinates' colour (blue by
// default) on its complement (yellow), and a full redraw takes the numbers away.
TEST_F(MainFrame, LookaheadNumbersAreDrawnIntoTheSquaresUntilTheNextRedraw) {
    CGameController& c = Board().Controller();
    StartFrom(c, kSmallEndgame, WHITE);
    Board().Redraw();
    ASSERT_TRUE(Enabled(CommandId::Lookahead));
    m_frame->Action(CommandId::Lookahead)->trigger();
    const int s = Board().SquareSize();
    const QRgb yellow = qRgb(255, 255, 0);
    const QRgb blue = qRgb(0, 0, 255);
    QImage picture = Board().grab().toImage();
    for (const QPoint square : {QPoint(1, 1), QPoint(3, 4)}) {
        EXPECT_GT(PixelsInCell(picture, s, square.x(), square.y(), yellow), 20) << square.x();
        EXPECT_GT(PixelsInCell(picture, s, square.x(), square.y(), blue), 5) << square.x();
    }
    EXPECT_EQ(PixelsInCell(picture, s, 2, 2, yellow), 0);
    // The text box stays inside the cell: the grid line at its left keeps its colour.
    EXPECT_EQ(picture.pixel(20, 20 + s / 2), qRgb(0, 0, 0));
    Board().Redraw();
    picture = Board().grab().toImage();
    EXPECT_EQ(PixelsInCell(picture, s, 1, 1, yellow), 0);
    EXPECT_EQ(c.Record().Length(), 0);
}

// Escape tapped while a deep lookahead runs stops it at once with the interrupted output, and
// nothing is drawn.
TEST_F(MainFrame, EscapeStopsADeepLookahead) {
    CGameController& c = Board().Controller();
    StartFrom(c, kDeepEndgame, BLACK);
    Board().Redraw();
    QWindow* output = FocusOutput(*m_frame);
    CEscapeKey escape(output, false);
    escape.PressAfter(300);
    ASSERT_TRUE(Enabled(CommandId::Lookahead));
    m_frame->Action(CommandId::Lookahead)->trigger();
    EXPECT_TRUE(escape.WasPressed());
    const QStringList lines =
        m_frame->Output().Text().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("完全先読み>"));
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("先読みを開始しました"));
    EXPECT_EQ(lines.back(), QStringLiteral("先読みを中断しました"));
    EXPECT_EQ(m_frame->windowTitle(), QStringLiteral("Orvalis Version 1.33"));
    const QImage picture = Board().grab().toImage();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            EXPECT_EQ(PixelsInCell(picture, Board().SquareSize(), x, y, qRgb(255, 255, 0)), 0);
}

// A box closed by Escape's press, whose release never comes (no window manager hands the focus
// back to the program): the key is not left held, and the next lookahead, of the last empty
// square, solves it instead of stopping at once.
TEST_F(MainFrame, EscapeThatClosedABoxIsNotHeldForTheNextLookahead) {
    CGameController& c = Board().Controller();
    StartFrom(c, "********************************************************"
                 "*****0*-",
              WHITE);
    Board().Redraw();
    m_frame->Action(CommandId::ViewOutput)->trigger();
    bool closed = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        box->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(box));
        qt_handleKeyEvent(box->windowHandle(), QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier,
                          QString(), false);
        closed = !box->isVisible();
        if (!closed) box->close();
    });
    Board().Ask("Escape closes this", CUiButtons::Ok, CUiIcon::None);
    ASSERT_TRUE(closed);
    EXPECT_FALSE(Board().IsEscapeHeld());
    ASSERT_TRUE(Enabled(CommandId::Lookahead));
    m_frame->Action(CommandId::Lookahead)->trigger();
    const QStringList lines =
        m_frame->Output().Text().split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"完全先読み>", "先読みを開始しました", "h8 = -58",
                                  "先読みを終了しました"}));
}

// The help window, a window of its own rather than a box, closed by Escape's press whose release
// never comes: the key is not left held, so the game's next move is answered by the computer
// instead of the game stopping at its first computer move.
TEST_F(MainFrame, EscapeThatClosedTheHelpWindowDoesNotStopTheGame) {
    m_frame->Action(CommandId::Start)->trigger();
    m_frame->Execute(CommandId::Help);
    auto* help = m_frame->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
    auto* browser = help->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    QTest::keyPress(browser, Qt::Key_Escape);
    ASSERT_FALSE(help->isVisible());
    EXPECT_FALSE(Board().IsEscapeHeld());
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(6, 5));
    EXPECT_EQ(Board().Controller().Record().Length(), 2);
    EXPECT_TRUE(Enabled(CommandId::Stop));
}

// Closing the main window while a deep lookahead runs stops the search, so the program can end.
TEST_F(MainFrame, ClosingTheWindowStopsADeepLookahead) {
    CGameController& c = Board().Controller();
    StartFrom(c, kDeepEndgame, BLACK);
    QTimer::singleShot(300, m_frame.get(), [this] { m_frame->close(); });
    ASSERT_TRUE(Enabled(CommandId::Lookahead));
    m_frame->Action(CommandId::Lookahead)->trigger();
    EXPECT_FALSE(m_frame->isVisible());
    EXPECT_EQ(c.Record().Length(), 0);
}

// The endgame analysis shows the output window itself and writes its lines there.
TEST_F(MainFrame, EndgameAnalysisShowsTheOutputWindow) {
    CGameController& c = Board().Controller();
    StartFrom(c, kSmallEndgame, WHITE);
    ASSERT_EQ(c.Record().Play(3, 4, WHITE), 1);
    ASSERT_EQ(c.Record().Play(4, 1, BLACK), 1);
    ASSERT_FALSE(m_frame->Output().isVisible());
    ASSERT_TRUE(Enabled(CommandId::EndgameAnalysis));
    m_frame->Action(CommandId::EndgameAnalysis)->trigger();
    EXPECT_TRUE(m_frame->Output().isVisible());
    EXPECT_TRUE(
        m_frame->Output().Text().contains(QStringLiteral("第1手 白 c4： a1 が最善手   白3石勝ち")));
    EXPECT_TRUE(m_frame->Action(CommandId::ViewOutput)->isChecked());
    EXPECT_EQ(c.Record().Current(), 0);
}

// 評価値算出 with the Nimbo built beside the program: the dialog lists the start position's four
// moves, and the one chosen is played.
TEST_F(MainFrame, EvaluationValuesPlayTheChosenMove) {
    int rows = -1;
    QTimer chooser;
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CEvalDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        rows = dialog->List()->topLevelItemCount();
        for (int i = 0; i < rows; ++i)
            if (dialog->List()->topLevelItem(i)->text(0) == QStringLiteral("f5"))
                dialog->List()->topLevelItem(i)->setSelected(true);
        dialog->PlayButton()->click();
    });
    chooser.start(20);
    ASSERT_TRUE(Enabled(CommandId::EvaluationValues));
    m_frame->Action(CommandId::EvaluationValues)->trigger();
    EXPECT_EQ(rows, 4);
    CGameRecord& r = Board().Controller().Record();
    ASSERT_EQ(r.Length(), 1);
    EXPECT_EQ(r.Move(0).x, 6);
    EXPECT_EQ(r.Move(0).y, 5);
}

// With ShowLegalMoves on, the dots follow the side to move through a game with the computer:
// after its answer they stand on the user's legal squares, not on the computer's.
TEST_F(MainFrame, LegalMoveDotsFollowTheSideToMove) {
    m_settings.ShowLegalMoves = 1;
    m_frame->Action(CommandId::Start)->trigger();
    const CGameRecord& r = Board().Controller().Record();
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(6, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return r.Length() == 2; }, 10000));
    const int s = Board().SquareSize();
    const QRgb dot = qRgb(0, 0, 128);
    const auto dotted = [&](int x, int y) {
        return Board().grab().toImage().pixel(20 + (x - 1) * s + s / 2 + 1,
                                              20 + (y - 1) * s + s / 2 + 1) == dot;
    };
    const auto blackDotted = [&] {
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (r.Get(x, y) == EMPTY && dotted(x, y) != (r.CanPut(x, y, BLACK) != 0))
                    return false;
        return true;
    };
    const auto noDots = [&] {
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (dotted(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(blackDotted, 3000));
    // Stopped, the dots go; started again with black to move, they come back.
    m_frame->Action(CommandId::Stop)->trigger();
    EXPECT_TRUE(QTest::qWaitFor(noDots, 3000));
    m_frame->Action(CommandId::Start)->trigger();
    EXPECT_TRUE(QTest::qWaitFor(blackDotted, 3000));
    Board().Controller().Player(WHITE).Disconnect();
}
