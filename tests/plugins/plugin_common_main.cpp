// Test main for what the plug-ins share: offscreen widgets, and the settings store in a
// temporary directory, never in the user's configuration.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "TemporaryConfig.h"

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!UseTemporaryConfig(config)) return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
