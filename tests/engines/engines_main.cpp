// Test main for the engines in one process: the settings store lives in a temporary directory,
// with Nimbo's settings written before any module is loaded (a module reads them when it loads).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include "TemporaryConfig.h"

int main(int argc, char** argv) {
    QTemporaryDir config;
    if (!UseTemporaryConfig(config)) return 1;
    QCoreApplication app(argc, argv);

    const QString joseki = QDir(config.path()).filePath(QStringLiteral("nimbo.jsk"));
    QFile file(joseki);
    if (!file.open(QIODevice::WriteOnly) || file.write("f5d6c3d3c4\n") < 0) return 1;
    file.close();
    {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.beginGroup(QStringLiteral("Nimbo"));
        store.setValue(QStringLiteral("UseJoseki"), 1);
        store.setValue(QStringLiteral("ClientJoseki"), 0);
        store.setValue(QStringLiteral("JosekiFile"), joseki);
    }

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
