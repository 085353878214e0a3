// The progress strip of the reversi routines in both looks (Nimbo's 24 pixels with the edit
// filling it, Pelko's 20 pixels with the edit 2 pixels smaller): its place under the host, its
// texts, and calls from the host's worker thread.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <atomic>
#include <thread>
#include <vector>

#include "plugins/common/CPluginProgressStrip.h"

namespace {

const CProgressStripShape kShapes[] = {{24, 0, "NimboProgress"}, {20, 2, "PelkoProgress"}};

// Counts the paint events of the strip's edit.
struct CStripPaints : QObject {
    int m_paints = 0;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && object->objectName() == QStringLiteral("1002"))
            ++m_paints;
        return false;
    }
};

class PluginProgressStrip : public ::testing::Test {
protected:
    void SetUp() override {
        m_host.setGeometry(100, 80, 400, 300);
        m_host.show();
    }
    QWidget m_host;
};

TEST_F(PluginProgressStrip, SitsUnderTheHostWindowAndShowsEachTextWhole) {
    for (const CProgressStripShape& shape : kShapes) {
        SCOPED_TRACE(shape.m_name);
        CPluginProgressStrip strip(shape);
        strip.Open(&m_host, true);
        QWidget* window = strip.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->objectName(), QString::fromUtf8(shape.m_name));
        const QRect frame = m_host.frameGeometry();
        EXPECT_EQ(window->geometry(),
                  QRect(frame.x(), frame.y() + frame.height() + 2, frame.width(), shape.m_height));
        auto* edit = window->findChild<QLineEdit*>(QStringLiteral("1002"));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->geometry(), QRect(0, 0, frame.width() - shape.m_editInset,
                                          shape.m_height - shape.m_editInset));

        strip.Open(&m_host, true);
        EXPECT_EQ(strip.Window(), window) << "one strip at a time";

        // Shown on the GUI thread, each text is painted at once: the search gives no other
        // chance.
        CStripPaints paints;
        qApp->installEventFilter(&paints);
        strip.Show(QStringLiteral("KMH(depth = 3) を実行中..."));
        qApp->removeEventFilter(&paints);
        EXPECT_GE(paints.m_paints, 1);
        EXPECT_EQ(edit->text(), QStringLiteral("KMH(depth = 3) を実行中..."));
        EXPECT_EQ(edit->cursorPosition(), edit->text().size());
        strip.Show(QStringLiteral("f5"));
        EXPECT_EQ(edit->text(), QStringLiteral("f5"));
        const QString longText(300, QLatin1Char('x'));
        strip.Show(longText);
        EXPECT_EQ(edit->cursorPosition(), 255);

        strip.Close();
        EXPECT_EQ(strip.Window(), nullptr);
        strip.Show(QStringLiteral("after the close"));  // nothing to show it in
    }
}

TEST_F(PluginProgressStrip, ExistsHiddenWithoutShowProgressAndNeedsAHost) {
    CPluginProgressStrip strip(kShapes[0]);
    strip.Open(&m_host, false);
    ASSERT_NE(strip.Window(), nullptr);
    EXPECT_FALSE(strip.Window()->isVisible());
    strip.Close();
    strip.Open(nullptr, true);
    EXPECT_EQ(strip.Window(), nullptr);
}

TEST_F(PluginProgressStrip, CallsFromAnotherThreadRunOnTheGuiThreadInOrder) {
    CPluginProgressStrip strip(kShapes[1]);
    std::vector<QString> seen;
    std::atomic<bool> done{false};
    QWidget* opened = nullptr;
    std::thread worker([&] {
        strip.Open(&m_host, true);
        for (int i = 0; i < 20; ++i) strip.Show(QString::number(i));
        // Observed on the GUI thread after the texts, before the close.
        QMetaObject::invokeMethod(qApp, [&] {
            opened = strip.Window();
            if (opened) seen.push_back(opened->findChild<QLineEdit*>()->text());
        });
        strip.Close();
        done = true;
    });
    while (!done) QCoreApplication::processEvents();
    worker.join();
    QCoreApplication::processEvents();
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], QStringLiteral("19"));
    EXPECT_EQ(strip.Window(), nullptr);
}

}  // namespace
