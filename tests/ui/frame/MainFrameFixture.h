// Shared set-up of the desktop program's tests: a main frame on first-run settings, shown under
// the offscreen platform, with helpers for squares and command states; and a closer for the
// modal dialogs a test does not answer itself.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <memory>

#include "ui/CBoardWnd.h"
#include "ui/frame/CMainFrame.h"

class MainFrame : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test starts from a first run: closing the frame saves the settings.
        DeleteAllSettings();
        m_settings.Load(ORVALIS_PROGRAM_DIR);
        m_settings.StartWarn = 0;
        // Closing the frame after a game would ask to save it; the tests of the question turn
        // it on.
        m_settings.AskSaveRecord = 0;
        m_settings.Animate = 0;
        m_settings.Sound = 0;
        m_frame = std::make_unique<CMainFrame>(m_settings, ORVALIS_PROGRAM_DIR);
        m_frame->resize(640, 600);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    }
    void TearDown() override { m_frame->close(); }
    CBoardWnd& Board() { return m_frame->Board(); }
    QPoint Centre(int x, int y) {
        const int s = Board().SquareSize();
        return {20 + (x - 1) * s + s / 2, 20 + (y - 1) * s + s / 2};
    }
    bool Enabled(CommandId id) {
        m_frame->RefreshCommandStates();
        return m_frame->Action(id)->isEnabled();
    }
    CSettings m_settings;
    std::unique_ptr<CMainFrame> m_frame;
};

// Closes whatever modal dialog comes up (the result dialog) while a test runs.
class CModalCloser : public QObject {
public:
    CModalCloser() { m_timer = startTimer(50); }
    int closed = 0;

protected:
    void timerEvent(QTimerEvent*) override {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
            ++closed;
        }
    }

private:
    int m_timer;
};
