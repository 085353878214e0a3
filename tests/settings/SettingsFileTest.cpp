// Tests of the settings store's safe write: the INI text is Qt's own, a save that cannot be
// written whole (a size limit in a child without root, a full tmpfs with root) keeps the old
// file and is reported, and quick saves are seen by the next load.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <functional>

#include "settings/CSettings.h"
#include "settings/SettingsFile.h"
#include "tests/support/SizeLimitedChild.h"

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

QString StoreFile() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                     kSettingsApplication)
        .fileName();
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Values of every kind that reaches a store: ours (numbers, texts) and what QSettings reads
// from a file other programs or older versions wrote (lists, bytes, geometry, flags).
QMap<QString, QVariant> SampleValues() {
    QMap<QString, QVariant> values;
    values.insert("Animate", 1);
    values.insert("Negative", -2147483647 - 1);
    values.insert("Big", qlonglong(1) << 40);
    values.insert("Flag", true);
    values.insert("Ratio", 0.1);
    values.insert("Empty", QString());
    values.insert("Path", QString::fromUtf8("/home/ユーザー/定石 ファイル.jsk"));
    values.insert("Spaces", QStringLiteral("  padded  "));
    values.insert("Punctuation", QStringLiteral("a;b,c=d \"q\" \\back\\"));
    values.insert("Controls", QString::fromUtf8("tab\there\nline\x01"
                                                "1\x7f"
                                                "end"));
    values.insert("At", QStringLiteral("@Variant(not one)"));
    values.insert("Nul", QString::fromUtf16(u"a\0b", 3));
    values.insert("Emoji", QString::fromUtf8("\xF0\x9F\x98\x80 ok"));
    values.insert("List", QStringList{"one", "two, three", ""});
    values.insert("OneItem", QStringList{"only"});
    values.insert("NoItems", QStringList{});
    values.insert("Bytes", QByteArray("\x00\x01\xff text", 9));
    values.insert("Rect", QRect(1, 2, 30, 40));
    values.insert("Size", QSize(5, 6));
    values.insert("Point", QPoint(-7, 8));
    values.insert("Stamp", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    values.insert("Invalid", QVariant());
    values.insert("key with space%", 3);
    values.insert(QString::fromUtf8("鍵"), 4);
    values.insert("Nimbo/Depth", 8);
    values.insert("Nimbo/Sub/Deeper", QStringLiteral("x"));
    values.insert("General/Real", 5);
    values.insert("zeta/a", 6);
    return values;
}

// Qt's own INI file of these values, written through QSettings into a fresh file.
QByteArray QtIniText(const QString& path, const QMap<QString, QVariant>& values) {
    {
        QSettings qt(path, QSettings::IniFormat);
        for (auto it = values.constBegin(); it != values.constEnd(); ++it)
            qt.setValue(it.key(), it.value());
    }
    return ReadBytes(path);
}

TEST(SettingsFile, WritesTheTextQtWrites) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QMap<QString, QVariant> values = SampleValues();
    EXPECT_EQ(FormatSettingsIni(values).toStdString(),
              QtIniText(dir.filePath("qt.ini"), values).toStdString());
}

// What QSettings reads from our file is what it reads from its own, value for value (its own
// read from a copy: the file it wrote itself it would answer from memory).
TEST(SettingsFile, QtReadsEveryValueBackAsFromItsOwnFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QMap<QString, QVariant> values = SampleValues();
    QtIniText(dir.filePath("written.ini"), values);
    ASSERT_TRUE(QFile::rename(dir.filePath("written.ini"), dir.filePath("qt.ini")));
    ASSERT_TRUE(WriteSettingsIni(dir.filePath("ours.ini"), values));
    const QSettings qt(dir.filePath("qt.ini"), QSettings::IniFormat);
    const QSettings ours(dir.filePath("ours.ini"), QSettings::IniFormat);
    EXPECT_EQ(ours.status(), QSettings::NoError);
    ASSERT_EQ(ours.allKeys(), qt.allKeys());
    for (const QString& key : qt.allKeys()) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_EQ(ours.value(key), qt.value(key));
    }
    EXPECT_EQ(FolderEntries(dir.path()), (QStringList{"ours.ini", "qt.ini"}))
        << "a temporary or lock file was left";
}

// QSettings keeps a file's values while its size and time look unchanged: saves quicker than
// the clock's step, of the same length, must still be seen by the next load.
TEST(SettingsFile, QuickSavesOfTheSameLengthAreSeen) {
    DeleteAllSettings();
    CSettings settings;
    for (int i = 0; i < 20; ++i) {
        settings.Sound = i % 2;
        ASSERT_TRUE(settings.Save(CWindowPlacement{}));
        CSettings loaded;
        loaded.Load(QString());
        ASSERT_EQ(loaded.Sound, i % 2) << "save " << i;
    }
    DeleteAllSettings();
}

using testsupport::ExitCodeUnderSizeLimit;

// The main program's writes and the directory list: each keeps every stored value of the old
// file when its write fails part way, and says so.
TEST(SettingsFile, AWriteThatFailsPartWayKeepsTheOldFile) {
    CSettings stored;
    stored.JosekiFileName = QStringLiteral("/usr/share/orvalis/DEFAULT.JSK");
    struct CCase {
        const char* name;
        std::function<bool()> save;
    };
    CSettings longer = stored;
    longer.SoundFileName = QString(200, u'x');
    const CCase cases[] = {
        {"settings",
         [longer] {
             return longer.Save(CWindowPlacement{{1, 2, 541, 402}});
         }},
        {"bars",
         [] {
             return SaveFrameSettings(CFrameSettings{0, 0});
         }},
        {"directories",
         [] {
             return SaveSearchDirectories({"/opt/a", "/opt/b", "/opt/c"});
         }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteAllSettings();
        ASSERT_TRUE(SaveSearchDirectories({"/home/user/plugins"}));
        ASSERT_TRUE(SaveFrameSettings(CFrameSettings{}));
        ASSERT_TRUE(stored.Save(CWindowPlacement{}));
        const QByteArray before = ReadBytes(StoreFile());
        ASSERT_GT(before.size(), 200);
        EXPECT_EQ(ExitCodeUnderSizeLimit(100, c.save), 0) << "the failed write was not reported";
        EXPECT_EQ(ReadBytes(StoreFile()).toStdString(), before.toStdString());
        EXPECT_EQ(FolderEntries(QFileInfo(StoreFile()).absolutePath()),
                  QStringList{QFileInfo(StoreFile()).fileName()});
        EXPECT_EQ(LoadSearchDirectories(), QStringList{"/home/user/plugins"});
    }
    DeleteAllSettings();
}

// With root: the settings folder on a tmpfs that is full but for one page, which the lock file
// takes. The save is refused and the file stays whole. In a child with its own mount table, so
// the mount goes with it.
TEST(SettingsFile, AFullDiskKeepsTheOldFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a tmpfs needs root";
    DeleteAllSettings();
    const QString folder = QFileInfo(StoreFile()).absolutePath();
    ASSERT_TRUE(QDir().mkpath(folder));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // 2: no mount possible here (a container without the right); 3: the setup failed;
        // 4: the save claimed success; 5: the file changed.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(2);
        CSettings stored;
        if (!SaveSearchDirectories({"/home/user/plugins"}) || !stored.Save(CWindowPlacement{}))
            ::_exit(3);
        const QByteArray before = ReadBytes(StoreFile());
        {
            QFile filler(folder + "/filler");
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) ::_exit(3);
            const QByteArray page(4096, 'f');
            while (filler.write(page) == page.size()) {
            }
            filler.close();
            if (!filler.resize(filler.size() - 4096)) ::_exit(3);
        }
        CSettings changed = stored;
        changed.SoundFileName = QStringLiteral("/somewhere/else.wav");
        if (changed.Save(CWindowPlacement{})) ::_exit(4);
        if (ReadBytes(StoreFile()) != before) ::_exit(5);
        if (LoadSearchDirectories() != QStringList{"/home/user/plugins"}) ::_exit(5);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no tmpfs could be mounted here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    DeleteAllSettings();
}

}  // namespace
