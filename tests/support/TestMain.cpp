// The main of every test binary with a Qt application, its set-up chosen by the options of
// orvalis_test() in tests/CMakeLists.txt (the ORVALIS_TEST_* definitions).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "tests/support/TemporaryConfig.h"

#ifdef ORVALIS_TEST_GUI
#include <QApplication>
using CTestApplication = QApplication;
#else
#include <QCoreApplication>
using CTestApplication = QCoreApplication;
#endif

#ifdef ORVALIS_TEST_BOARD_FONT
#include "ui/board/CQPainterCanvas.h"
#endif

namespace {

#ifdef ORVALIS_TEST_BIG_SCREEN
// A screen large enough that a dialog centred over a window away from the screen's centre is
// not pushed back onto the screen.
bool UseBigScreen(const QTemporaryDir& root) {
    const QString screens = root.filePath(QStringLiteral("offscreen-screens.json"));
    QFile file(screens);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "big", "x": 0, "y": 0, "width": 1600,
                       "height": 1200, "logicalDpi": 96, "logicalBaseDpi": 96,
                       "dpr": 1}]})") < 0)
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    return true;
}
#endif

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir root;
    if (!UseTemporaryConfig(root)) {
        std::fprintf(stderr, "%s: no temporary configuration\n", argv[0]);
        return 1;
    }
#ifdef ORVALIS_TEST_GUI
    // No window may open on the developer's screen, whoever runs the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
#ifdef ORVALIS_TEST_BIG_SCREEN
    if (!UseBigScreen(root)) return 1;
#endif

    CTestApplication app(argc, argv);
    if (!StoreIsTemporary(root)) return 1;
#ifdef ORVALIS_TEST_BOARD_FONT
    // The Gothic face substitution the program registers at start-up.
    RegisterBoardFontSubstitution();
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
