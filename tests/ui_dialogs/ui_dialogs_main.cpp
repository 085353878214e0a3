// Test main of the dialogs: a QApplication on the offscreen platform, with the settings store
// (and HOME) in a fresh temporary directory, never in the user's configuration.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "CSettings.h"

int main(int argc, char** argv) {
    QTemporaryDir root;
    if (!root.isValid()) return 1;
    const QString config = root.filePath("config");
    const QString home = root.filePath("home");
    if (!QDir().mkpath(config) || !QDir().mkpath(home)) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("HOME", QFile::encodeName(home));
    // No window may open on the developer's screen, whoever runs the tests.
    qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    const QString storeFile = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                        kSettingsOrganisation, kSettingsApplication)
                                  .fileName();
    if (!storeFile.startsWith(config + '/')) {
        std::fprintf(stderr, "ui_dialogs_tests: the store would be %s\n", qPrintable(storeFile));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
