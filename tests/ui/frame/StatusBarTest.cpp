// The status bar at every width the main window can take: panes side by side, never over one
// another, each text whole or cut at its own edge; the first pane gives way first and has the
// room the others leave; texts from outside are plain text; prompts show in the first pane.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <algorithm>
#include <vector>

#include "tests/ui/frame/MainFrameFixture.h"
#include "ui/frame/CStatusPanes.h"

namespace {

// Sharing a row: panes 1 to 5 want 10, 20, 10, 30 and 10 pixels with a gap of 2 before each
// (90 in all); pane 0 has the rest, then the panes are cut from the right.
TEST(StatusPaneWidths, FirstPaneGivesWayThenTheOthersFromTheRight) {
    const std::array<int, 5> wanted = {10, 20, 10, 30, 10};
    const struct {
        int room;
        std::array<int, 6> widths;
    } cases[] = {
        {200, {110, 10, 20, 10, 30, 10}}, {90, {0, 10, 20, 10, 30, 10}},
        {89, {0, 10, 20, 10, 30, 9}},     {50, {0, 10, 20, 10, 2, 0}},
        {13, {0, 10, 0, 0, 0, 0}},        {15, {0, 10, 1, 0, 0, 0}},
        {1, {0, 0, 0, 0, 0, 0}},          {0, {0, 0, 0, 0, 0, 0}},
        {-5, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        EXPECT_EQ(StatusPaneWidths(c.room, 2, wanted), c.widths);
    }
}

const QString kIdle = QStringLiteral("F1 キーを押すとヘルプを表示します");

// A label of the status bar as the user sees it, in the bar's coordinates.
struct CShownPane {
    QLabel* label;
    QRect rect;
    int pane;  // 0 to 5, by the whole text it shows
};

class StatusBar : public MainFrame {
protected:
    void ResizeTo(int width) {
        m_frame->resize(width, 400);
        for (int i = 0; i < 50 && m_frame->width() != width; ++i) QTest::qWait(10);
        ASSERT_EQ(m_frame->width(), width);
        QTest::qWait(20);  // the layouts that follow
    }
    // The visible labels of the bar, left to right, each matched to the next pane whose text
    // it shows whole or cut.
    std::vector<CShownPane> Shown() {
        std::vector<CShownPane> shown;
        QStatusBar* bar = m_frame->statusBar();
        for (QLabel* label : bar->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            shown.push_back({label, QRect(label->mapTo(bar, QPoint(0, 0)), label->size()), -1});
        }
        std::sort(shown.begin(), shown.end(),
                  [](const CShownPane& a, const CShownPane& b) { return a.rect.x() < b.rect.x(); });
        int next = 0;
        for (CShownPane& p : shown) {
            while (next < 6 && !Matches(p.label->text(), m_frame->PaneText(next))) ++next;
            EXPECT_LT(next, 6) << "not a pane's text, or out of order: "
                               << p.label->text().toStdString();
            p.pane = std::min(next++, 5);
        }
        return shown;
    }
    // `shown` is `whole` on one line, or its beginning cut with an ellipsis.
    static bool Matches(const QString& shown, QString whole) {
        whole.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (shown == whole) return true;
        return shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1));
    }
};

TEST_F(StatusBar, PanesNeverDrawOverEachOther) {
    const int widths[] = {300, 350, 400, 450, 540};
    for (int width : widths) {
        SCOPED_TRACE(width);
        ResizeTo(width);
        const std::vector<CShownPane> shown = Shown();
        ASSERT_FALSE(shown.empty());
        const int barWidth = m_frame->statusBar()->width();
        bool cut = false;  // a pane after the first is cut or missing
        std::vector<bool> seen(6, false);
        for (size_t i = 0; i < shown.size(); ++i) {
            const CShownPane& p = shown[i];
            SCOPED_TRACE(p.label->text().toStdString());
            seen[p.pane] = true;
            // Inside the bar and left of the next pane.
            EXPECT_GE(p.rect.left(), 0);
            EXPECT_LE(p.rect.right(), barWidth - 1);
            if (i + 1 < shown.size()) {
                EXPECT_LT(p.rect.right(), shown[i + 1].rect.left());
            }
            // The text fits its own pane: whole, or cut there with an ellipsis.
            const int room = p.label->contentsRect().width();
            EXPECT_LE(p.label->fontMetrics().horizontalAdvance(p.label->text()), room);
            if (p.pane > 0 && p.label->text() != m_frame->PaneText(p.pane)) cut = true;
        }
        for (int pane = 1; pane < 6; ++pane) cut = cut || !seen[pane];
        // The first pane gives way before any other.
        if (cut) {
            EXPECT_FALSE(seen[0]);
        }
    }
    // At the default size everything is whole, the idle text included.
    for (const CShownPane& p : Shown()) {
        EXPECT_EQ(p.label->text(), m_frame->PaneText(p.pane));
    }
    EXPECT_EQ(m_frame->PaneText(0), kIdle);
    EXPECT_EQ(Shown().size(), 6u);
}

// The first pane has all the room the others leave: a routine's comment is whole at the
// default size. Texts from plug-ins are never read as markup and stay on one line.
TEST_F(StatusBar, FirstPaneHasTheRoomTheOthersLeaveForPlainText) {
    ResizeTo(540);
    const struct {
        QString text;
        QString shown;
    } cases[] = {
        {"STANDARD REVERSI ROUTINE", "STANDARD REVERSI ROUTINE"},
        {"<b>互角</b> &amp; <i>x</i>", "<b>互角</b> &amp; <i>x</i>"},
        {"互角です\n次は f5", "互角です 次は f5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        m_frame->SetStatusText(c.text);
        const std::vector<CShownPane> shown = Shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.front().pane, 0);
        EXPECT_EQ(shown.front().label->text(), c.shown);
        EXPECT_EQ(shown.front().label->textFormat(), Qt::PlainText);
    }
    for (const CShownPane& p : Shown()) {
        EXPECT_EQ(p.label->textFormat(), Qt::PlainText);
    }
}

// A prompt shows in the first pane while a command is pointed at, and the status text comes
// back when it goes.
TEST_F(StatusBar, PromptsShowInTheFirstPane) {
    m_frame->SetStatusText("互角です");
    QStatusTipEvent prompt("対局を開始する");
    QApplication::sendEvent(m_frame.get(), &prompt);
    EXPECT_EQ(m_frame->PaneText(0), "対局を開始する");
    m_frame->SetStatusText("有利です!");  // set meanwhile: shown once the prompt goes
    EXPECT_EQ(m_frame->PaneText(0), "対局を開始する");
    QStatusTipEvent none("");
    QApplication::sendEvent(m_frame.get(), &none);
    EXPECT_EQ(m_frame->PaneText(0), "有利です!");
}

}  // namespace
