// Test main of the settings tests: moves the configuration (and HOME) into a fresh temporary
// directory before anything can touch QSettings, so the user's real settings stay untouched.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>

#include "CSettings.h"

int main(int argc, char** argv) {
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "settings_tests: no temporary directory\n");
        return 1;
    }
    const QString config = root.filePath("config");
    const QString home = root.filePath("home");
    if (!QDir().mkpath(config) || !QDir().mkpath(home)) return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("HOME", QFile::encodeName(home));

    QCoreApplication app(argc, argv);
    // Refuse to run when the store would land anywhere else.
    const QString storeFile = QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                        kSettingsOrganisation, kSettingsApplication)
                                  .fileName();
    if (!storeFile.startsWith(config + '/')) {
        std::fprintf(stderr, "settings_tests: the store would be %s, not below %s\n",
                     qPrintable(storeFile), qPrintable(config));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
