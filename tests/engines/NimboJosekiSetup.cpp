// For the engines test: before any case runs (and so before any module is loaded, as a module
// reads its settings when it loads) Nimbo is given a joseki file of its own in the temporary
// configuration the test main made.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

class CNimboJosekiSetup : public ::testing::Environment {
public:
    void SetUp() override {
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        ASSERT_FALSE(config.isEmpty());
        const QString joseki = QDir(config).filePath(QStringLiteral("nimbo.jsk"));
        QFile file(joseki);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_GE(file.write("f5d6c3d3c4\n"), 0);
        file.close();
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.beginGroup(QStringLiteral("Nimbo"));
        store.setValue(QStringLiteral("UseJoseki"), 1);
        store.setValue(QStringLiteral("ClientJoseki"), 0);
        store.setValue(QStringLiteral("JosekiFile"), joseki);
    }
};

// Google Test owns and runs the environment; registering it here keeps the one test main free
// of this binary's set-up.
[[maybe_unused]] ::testing::Environment* const g_nimboJoseki =
    ::testing::AddGlobalTestEnvironment(new CNimboJosekiSetup);

}  // namespace
