// The window-owner check of the plug-ins and the progress strip in hosts without widgets: a
// command-line host (no application, or only a QCoreApplication) and a worker thread. Each
// test makes the application it needs, so the binary has no application of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <thread>

#include "plugins/common/CPluginProgressStrip.h"
#include "plugins/common/PluginWindow.h"

namespace {

char g_name[] = "plugin_window_tests";
char* g_argv[] = {g_name, nullptr};
int g_argc = 1;

// Stands for a handle a command-line host might pass: never to be looked at.
int g_notAWindow = 0;

TEST(PluginWindowOwner, WithoutAnApplicationThereIsNoOwner) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    EXPECT_FALSE(PluginHasWidgets());
    EXPECT_EQ(PluginWindowOwner(nullptr), nullptr);
    EXPECT_EQ(PluginWindowOwner(&g_notAWindow), nullptr);
}

TEST(PluginWindowOwner, ACoreApplicationHasNoWidgets) {
    QCoreApplication app(g_argc, g_argv);
    EXPECT_FALSE(PluginHasWidgets());
    EXPECT_EQ(PluginWindowOwner(&g_notAWindow), nullptr);
}

TEST(PluginWindowOwner, TheWindowOwnsOnlyOnTheGuiThread) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(g_argc, g_argv);
    QWidget window;
    EXPECT_TRUE(PluginHasWidgets());
    EXPECT_EQ(PluginWindowOwner(nullptr), nullptr);
    EXPECT_EQ(PluginWindowOwner(&window), &window);
    // A move request on the host's worker thread may not open a dialog.
    QWidget* fromWorker = &window;
    std::thread worker([&] { fromWorker = PluginWindowOwner(&window); });
    worker.join();
    EXPECT_EQ(fromWorker, nullptr);
}

TEST(PluginProgressStrip, WithoutWidgetsNothingIsMadeAndTextsAreDropped) {
    const CProgressStripShape shape{24, 0, "Strip"};
    {
        CPluginProgressStrip strip(shape);
        strip.Open(reinterpret_cast<QWidget*>(&g_notAWindow), true);
        strip.Show(QString::fromUtf8("text"));
        EXPECT_EQ(strip.Window(), nullptr);
        strip.Close();
    }
    QCoreApplication app(g_argc, g_argv);
    CPluginProgressStrip strip(shape);
    strip.Open(reinterpret_cast<QWidget*>(&g_notAWindow), true);
    strip.Show(QString::fromUtf8("text"));
    strip.Close();
    QCoreApplication::processEvents();
    EXPECT_EQ(strip.Window(), nullptr);
}

}  // namespace
