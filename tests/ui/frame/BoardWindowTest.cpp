// The board window as the controller's port on Qt: the picture after a change of mode, Escape
// seen in every window while long work runs, and the clipboard state behind 貼り付け.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "records/MoveListText.h"
#include "tests/ui/frame/MainFrameFixture.h"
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
