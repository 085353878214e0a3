// Test main of the desktop program's tests: offscreen, with the settings store in a temporary
// directory, never in the user's configuration, and a screen large enough that a dialog
// centred over a window away from the screen's centre is not pushed back onto the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <cstdlib>

#include "CQPainterCanvas.h"
#include "TemporaryConfig.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QTemporaryDir config;
    if (!UseTemporaryConfig(config)) return 1;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString screens = config.filePath("offscreen-screens.json");
        QFile file(screens);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1600,
                           "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96,
                           "dpr": 1}]})") < 0)
            return 1;
        file.close();
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).toLocal8Bit().constData(), 1);
    }
    QApplication app(argc, argv);
    RegisterBoardFontSubstitution();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
