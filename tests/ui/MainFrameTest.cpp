// The main frame with the board window: command states through the real actions, a game by
// simulated clicks, the status panes, the output window, setup mode and a screenshot.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QToolBar>

#include "CBoardWnd.h"
#include "CMainFrame.h"
#include "COutputWindow.h"
#include "MainFrameFixture.h"

namespace {

TEST_F(MainFrame, TitleMenusAndInitialCommandStates) {
    EXPECT_EQ(m_frame->windowTitle(), "Orvalis Version 1.33");
    EXPECT_GE(m_frame->minimumWidth(), 300);
    EXPECT_GE(m_frame->minimumHeight(), 340);
    EXPECT_TRUE(Enabled(32771));   // start
    EXPECT_FALSE(Enabled(32772));  // stop
    EXPECT_FALSE(Enabled(32774));  // back: nothing to go back to
    EXPECT_FALSE(Enabled(57634));  // copy: no moves
    EXPECT_TRUE(m_frame->Action(32807)->isChecked());
    EXPECT_EQ(m_frame->Action(32771)->text(), "開始(&S)\tSpace");
    EXPECT_EQ(m_frame->Action(32771)->statusTip(), "対局を開始する");
    EXPECT_EQ(m_frame->Action(32771)->toolTip(), "対局開始");
    EXPECT_FALSE(m_frame->SetupToolbar()->isVisible());
}

TEST_F(MainFrame, AClickIsAnsweredByTheStandardRoutine) {
    m_frame->Action(32771)->trigger();
    EXPECT_TRUE(Enabled(32772));
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(6, 5));
    CGameRecord& r = Board().Controller().Record();
    ASSERT_EQ(r.Length(), 2);
    EXPECT_EQ(SquareText(r.Move(1).x, r.Move(1).y), "d6");
    m_frame->RefreshCommandStates();
    EXPECT_EQ(m_frame->PaneText(1), "黒番");
    EXPECT_EQ(m_frame->PaneText(2), "●03 ○03");
    EXPECT_EQ(m_frame->PaneText(3), "58");
    EXPECT_EQ(m_frame->PaneText(5), "+?.??");
    EXPECT_TRUE(Enabled(57643));
    EXPECT_EQ(m_frame->PaneText(0), "STANDARD REVERSI ROUTINE");
}

TEST_F(MainFrame, SetupModeByClicksShowsItsToolbar) {
    m_frame->Action(32785)->trigger();
    EXPECT_TRUE(m_frame->SetupToolbar()->isVisible());
    EXPECT_TRUE(m_frame->Action(32785)->isChecked());
    EXPECT_FALSE(Enabled(32771));
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(1, 1));
    EXPECT_EQ(Board().Controller().Record().Get(1, 1), BLACK);
    m_frame->RefreshCommandStates();
    EXPECT_EQ(m_frame->PaneText(1), "設定");
}

TEST_F(MainFrame, OutputWindowKeepsOnlyLinesWrittenWhileShown) {
    m_frame->AppendOutput("lost");
    m_frame->Action(32841)->trigger();
    EXPECT_TRUE(m_frame->Output().isVisible());
    m_frame->AppendOutput("kept");
    m_frame->Output().close();  // the close box only hides it
    EXPECT_FALSE(m_frame->Output().isVisible());
    m_frame->AppendOutput("lost too");
    m_frame->Action(32841)->trigger();
    EXPECT_EQ(m_frame->Output().Text(), "kept");
}

TEST_F(MainFrame, ComputersPlayToTheEndWithTheThinkingThread) {
    m_settings.BlackPlayer = 1;
    m_settings.WhitePlayer = 1;
    m_settings.MultiThread = 1;
    ASSERT_TRUE(Board().Controller().Player(WHITE).Connect(ORVALIS_PROGRAM_DIR "/Rilo.btl"));
    CModalCloser closer;
    m_frame->Action(32771)->trigger();
    CGameRecord& r = Board().Controller().Record();
    EXPECT_TRUE(r.IsGameOver());
    EXPECT_GE(closer.closed, 1);  // the result dialog (and any pass notices)
    EXPECT_EQ(Board().Controller().m_playing, 0);
    EXPECT_EQ(m_frame->windowTitle(), "Orvalis Version 1.33");
}

// Nimbo answers a click; its comment and value reach the status bar. With ClientJoseki off
// the program's book is not asked first, so the reply is Nimbo's own.
TEST_F(MainFrame, NimboAnswersAClickWithItsCommentAndValue) {
    {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.setValue(QStringLiteral("Nimbo/ClientJoseki"), 0);
    }
    m_settings.WhitePlayer = 1;
    m_settings.ShowState = 1;  // the value pane shows the last value
    ASSERT_TRUE(Board().Controller().Player(WHITE).Connect(ORVALIS_PROGRAM_DIR "/Nimbo.rvs"));
    m_frame->Action(32771)->trigger();
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(6, 5));
    CGameRecord& r = Board().Controller().Record();
    ASSERT_EQ(r.Length(), 2);
    EXPECT_TRUE(r.Move(1).color == WHITE);
    m_frame->RefreshCommandStates();
    // The first computed move of a game is judged by its value alone.
    const QStringList byValue = {QStringLiteral("敗勢です...."), QStringLiteral("不利です.."),
                                 QStringLiteral("勝勢です!!"), QStringLiteral("有利です!"),
                                 QStringLiteral("互角です")};
    EXPECT_TRUE(byValue.contains(m_frame->PaneText(0))) << m_frame->PaneText(0).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[+-]\\d+\\.\\d\\d$"))
                    .match(m_frame->PaneText(5))
                    .hasMatch())
        << m_frame->PaneText(5).toStdString();
    Board().Controller().Player(WHITE).Disconnect();
}

TEST_F(MainFrame, Screenshot) {
    m_frame->Action(32771)->trigger();
    for (const QPoint& move : {Centre(6, 5), Centre(3, 3), Centre(3, 5)})
        QTest::mouseClick(&Board(), Qt::LeftButton, {}, move);
    m_frame->RefreshCommandStates();
    const QImage shot = m_frame->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (const char* path = std::getenv("ORVALIS_SCREENSHOT")) {
        EXPECT_TRUE(shot.save(path));
    }
    // The record menu as it opens, icons and shortcuts beside the commands.
    QMenu* menu = nullptr;
    for (QObject* owner : m_frame->Action(57643)->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(owner); m && m->title() == "棋譜(&R)") menu = m;
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    QTest::qWait(50);
    if (const char* path = std::getenv("ORVALIS_MENU_SCREENSHOT")) {
        EXPECT_TRUE(menu->grab().save(path));
    }
    menu->close();
}

}  // namespace
