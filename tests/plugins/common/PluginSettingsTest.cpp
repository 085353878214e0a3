// A plug-in's settings table: the defaults, the round trip through the store and where it
// lands, values that are missing or unreadable, and a store that cannot be written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <string>

#include "plugins/common/PluginSettings.h"
#include "tests/support/SizeLimitedChild.h"

namespace {

struct CSample {
    int m_level = -1;
    bool m_fast = false;
    bool m_slow = false;
    std::string m_path;

    bool operator==(const CSample&) const = default;
};

constexpr CPluginSetting<CSample> kSampleTable[] = {
    PluginNumber("Level", &CSample::m_level, 5),
    PluginSwitch("Fast", &CSample::m_fast, false),
    PluginSwitch("Slow", &CSample::m_slow, true),
    PluginText("Path", &CSample::m_path, 8, "dflt"),
};

constexpr char kGroup[] = "Sample";

CSample Defaults() {
    CSample sample;
    ResetPluginSettings(kSampleTable, sample);
    return sample;
}

// The whole store as the plug-ins see it: organisation "Tindwell", application "RVS".
QSettings Store() {
    return QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
}

class PluginSettings : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.clear();
        store.sync();
    }
};

TEST_F(PluginSettings, ResetGivesTheDefaultsOfTheTable) {
    CSample sample{9, true, false, "old"};
    ResetPluginSettings(kSampleTable, sample);
    EXPECT_EQ(sample, (CSample{5, false, true, "dflt"}));
}

TEST_F(PluginSettings, WhatIsSavedLoadsBackFromThePluginsOwnGroup) {
    const CSample saved{-7, true, false, "ab/c"};
    ASSERT_TRUE(SavePluginSettings(kGroup, kSampleTable, saved));
    CSample loaded = Defaults();
    LoadPluginSettings(kGroup, kSampleTable, loaded);
    EXPECT_EQ(loaded, saved);

    // One value per row under its name in the plug-in's group: numbers, switches as 0 or 1.
    QSettings store = Store();
    EXPECT_EQ(store.childGroups(), QStringList{QStringLiteral("Sample")});
    store.beginGroup(QStringLiteral("Sample"));
    QStringList keys = store.childKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Fast"), QStringLiteral("Level"),
                                 QStringLiteral("Path"), QStringLiteral("Slow")}));
    EXPECT_EQ(store.value(QStringLiteral("Level")).toString(), QStringLiteral("-7"));
    EXPECT_EQ(store.value(QStringLiteral("Fast")).toString(), QStringLiteral("1"));
    EXPECT_EQ(store.value(QStringLiteral("Slow")).toString(), QStringLiteral("0"));
    EXPECT_EQ(store.value(QStringLiteral("Path")).toString(), QStringLiteral("ab/c"));
    store.endGroup();

    // Another plug-in's group holds nothing of it.
    CSample other = Defaults();
    LoadPluginSettings("Other", kSampleTable, other);
    EXPECT_EQ(other, Defaults());
}

TEST_F(PluginSettings, MissingOrUnreadableValuesLeaveTheSettingAsItWas) {
    const QString kana86 = QString(86, QChar(0x3042));  // 258 bytes of UTF-8
    const struct {
        const char* name;
        QString stored;  // null: nothing stored at all
        CSample expected;
    } cases[] = {
        {"Level", QString(), Defaults()},
        {"Level", QStringLiteral("12abc"), Defaults()},
        {"Level", QStringLiteral(""), Defaults()},
        {"Level", QStringLiteral("1.5"), Defaults()},
        {"Level", QStringLiteral("2147483648"), Defaults()},  // not wrapped to a negative
        {"Level", QStringLiteral("99999999999"), Defaults()},
        {"Level", QStringLiteral("-2147483648"), CSample{-2147483647 - 1, false, true, "dflt"}},
        {"Level", QStringLiteral(" 12"), CSample{12, false, true, "dflt"}},
        {"Fast", QStringLiteral("yes"), Defaults()},
        {"Fast", QStringLiteral("2"), CSample{5, true, true, "dflt"}},
        {"Slow", QStringLiteral("0"), CSample{5, false, false, "dflt"}},
        {"Path", QStringLiteral(""), CSample{5, false, true, ""}},
        // Cut to the row's 8 bytes: two whole characters of three bytes each.
        {"Path", kana86, CSample{5, false, true, "\xE3\x81\x82\xE3\x81\x82"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + c.stored.toStdString());
        Clear();
        if (!c.stored.isNull()) {
            QSettings store = Store();
            store.setValue(QStringLiteral("Sample/") + QString::fromUtf8(c.name), c.stored);
        }
        CSample loaded = Defaults();
        LoadPluginSettings(kGroup, kSampleTable, loaded);
        EXPECT_EQ(loaded, c.expected);
    }
}

TEST_F(PluginSettings, AStoreThatCannotBeWrittenIsReported) {
    // A folder where the store's file belongs: nothing can be written there.
    const QString file = Store().fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    const bool saved = SavePluginSettings(kGroup, kSampleTable, Defaults());
    QDir().rmdir(file);
    EXPECT_FALSE(saved);
}

// A write that fails part way (a size limit here, as a full disk would) is reported and leaves
// the file of every plug-in's settings as it was: it once left an empty file, reported as saved.
TEST_F(PluginSettings, AWriteThatFailsPartWayKeepsEveryPluginsSettings) {
    {
        QSettings store = Store();
        store.setValue(QStringLiteral("Other/Depth"), 12);
        store.setValue(QStringLiteral("Other/Book"), QString(300, u'b'));
    }
    CSample saved{7, true, false, "path"};
    ASSERT_TRUE(SavePluginSettings(kGroup, kSampleTable, saved));
    QFile file(Store().fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    EXPECT_EQ(testsupport::ExitCodeUnderSizeLimit(
                  100, [] { return SavePluginSettings(kGroup, kSampleTable, Defaults()); }),
              0)
        << "the failed write was not reported";
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), before.toStdString());
    CSample loaded = Defaults();
    LoadPluginSettings(kGroup, kSampleTable, loaded);
    EXPECT_EQ(loaded, saved);
}

}  // namespace
