// Test main of the desktop program's tests: offscreen, with the settings store in a temporary
// directory, never in the user's configuration.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "CQPainterCanvas.h"

#include "TemporaryConfig.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir config;
    if (!UseTemporaryConfig(config)) return 1;
    QApplication app(argc, argv);
    RegisterBoardFontSubstitution();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
