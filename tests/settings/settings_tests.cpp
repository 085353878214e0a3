// Tests of the settings store: first run, round trips over the whole table, old and hostile
// stores, window placement, the frame's bars, the search directories and deleting the key.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "encoding/Cp932.h"
#include "settings/CSettings.h"

// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads stand in the global
// namespace beside QString and CWindowRect. Inside the unnamed namespace below they would not be
// found, and a failed comparison would not show readable values.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(const CWindowRect& r, std::ostream* os) {
    *os << "{" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << "}";
}

namespace {

// The store as any other program would see it, bypassing the code under test.
class CRawStore : public QSettings {
public:
    // Uses the same organisation and application constants as the settings header provides, so
    // this object and the code under test meet in one store. QSettings objects on the same file
    // share their values within a process, which lets the short-lived temporaries below see each
    // other's changes.
    CRawStore()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                    kSettingsApplication) {}
};

QString StoreFile() {
    return CRawStore().fileName();
}

void ClearStore() {
    // The temporary writes its pending changes out when it is destroyed at the end of the
    // statement, so the file on disk is emptied as well as the memory copy.
    CRawStore().clear();
}

// Replaces the whole store by this file content. The store is emptied first, so QSettings'
// in-process cache sees a changed file and parses it the way a new process would.
void WriteStoreFile(const QByteArray& content) {
    ClearStore();
    QFile file(StoreFile());
    // QFile does not create missing folders, and on a fresh configuration directory the store's
    // folder may not exist yet. A failed ASSERT here leaves only this helper; the calling test
    // records the failure and runs on.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(content), content.size());
}

// Makes the next read parse the file on disk (numbers as text, as on Linux after a restart)
// instead of the values QSettings still holds in memory.
void ReloadStoreFromDisk() {
    QFile file(StoreFile());
    // No file means that nothing is stored on disk; clearing then makes the values in memory agree
    // with that.
    if (!file.exists()) return ClearStore();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The content has to be in memory before WriteStoreFile runs, because that function empties
    // the store, and with it this file, first.
    const QByteArray content = file.readAll();
    file.close();
    WriteStoreFile(content);
}

void Put(const QString& key, const QVariant& value) {
    CRawStore().setValue(key, value);
}
QVariant Get(const QString& key) {
    return CRawStore().value(key);
}
bool Has(const QString& key) {
    return CRawStore().contains(key);
}

using CRawValues = std::map<QString, QVariant>;
void PutAll(const CRawValues& values) {
    // One store object takes all the values, where a call to Put for each would open and flush the
    // store every time.
    CRawStore store;
    for (const auto& [key, value] : values) store.setValue(key, value);
}

void ExpectSameSettings(const CSettings& actual, const CSettings& expected) {
    // Walks the table of member pointers instead of naming members, so a setting added to
    // kSettingFields is compared without a change here. The field name in the message tells which
    // setting differs.
    for (const CSettingField& field : kSettingFields) {
        if (field.kind == CSettingKind::Text)
            EXPECT_EQ(actual.*field.text, expected.*field.text) << field.name;
        else
            EXPECT_EQ(actual.*field.number, expected.*field.number) << field.name;
    }
}

// Every member away from its default within its declared range, and the numbers and texts also
// away from every other member (a flag or a choice has too few values for that).
CSettings ChangedSettings() {
    CSettings s;
    int i = 0;
    for (const CSettingField& field : kSettingFields) {
        // Counts every field, whatever its kind, and starts at 1. The number goes into the texts
        // and numbers below and keeps them apart from one another.
        ++i;
        switch (field.kind) {
            case CSettingKind::Text:
                s.*field.text = QString::fromUtf8("/ファイル/値 %1.dat").arg(i);
                break;
            case CSettingKind::Flag:
                s.*field.number = 1 - field.defaultNumber;
                break;
            case CSettingKind::Choice:
                // Steps to the next choice and wraps at the top. Rule, with default 1 and largest
                // value 2, becomes 2; a choice whose default is already its maximum goes back to
                // its minimum.
                s.*field.number =
                    field.defaultNumber == field.maximum ? field.minimum : field.defaultNumber + 1;
                break;
            case CSettingKind::Number:
            case CSettingKind::Color: {
                // Added in 64 bits, since a default near the 32-bit limit would overflow. Where
                // the sum exceeds the range, the value is counted down from the maximum instead:
                // AnimateDelay has default 50 and maximum 1000, so 1050 + i does not fit and it
                // becomes 1000 - i.
                const std::int64_t above = std::int64_t{field.defaultNumber} + 1000 + i;
                s.*field.number =
                    above <= field.maximum ? static_cast<std::int32_t>(above) : field.maximum - i;
                break;
            }
        }
    }
    return s;
}

// Values at the edges of what the store must keep: the ends of each number's range (the 32-bit
// limits where it has no narrower one), and texts of exactly the longest stored length or with
// characters the Linux file has to quote or escape.
CSettings EdgeSettings() {
    const QString texts[] = {
        QString(129, QChar(u'あ')) + 'a',  // 259 bytes of code page 932
        QString::fromUtf8("a, b, c"),
        QString::fromUtf8("\"quoted\" ; # = \\ [x]"),
        QString::fromUtf8("@ByteArray(not binary)"),
        QString::fromUtf8("  leading and trailing  "),
        QString::fromUtf8("C:\\Program Files\\Orvalis\\NIMBO.RVS"),
    };
    CSettings s;
    int i = 0;
    for (const CSettingField& field : kSettingFields) {
        // The index counts all fields, so the value a field gets depends on its place in the
        // table: at index 7 a text takes texts[1] and a number its minimum, at index 8 a text
        // takes texts[2] and a number its maximum.
        if (field.kind == CSettingKind::Text)
            s.*field.text = texts[i % std::size(texts)];
        else
            s.*field.number = i % 2 ? field.minimum : field.maximum;
        ++i;
    }
    return s;
}

// GoogleTest builds a new fixture for each test, so each has its own program directory. The store,
// however, is shared by the whole process, which is why SetUp has to empty it. Tests that go
// through several cases must clear or rewrite it themselves between them.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // directory that could not be made.
        ASSERT_TRUE(m_programDir.isValid());
        ClearStore();
    }

    void CreateBesideProgram(const QString& name) {
        QFile file(m_programDir.filePath(name));
        // Opening for writing is enough to create an empty file; the tests that use it depend on
        // its name and not on its content.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString ProgramDir() const { return m_programDir.path(); }
    QString BesideProgram(const QString& name) const { return m_programDir.filePath(name); }

    // Removes the directory and everything in it when the fixture is destroyed.
    QTemporaryDir m_programDir;
};

// ---------------------------------------------------------------------------------------------
// First run

struct CFirstRunCase {
    const char* label;
    std::vector<const char*> files;  // created beside the program
    std::vector<const char*> dirs;   // directories created beside the program
    bool trailingSlash;              // the program directory is given with a trailing "/"
    const char* sound;               // expected file names, "" when none
    const char* joseki;
    const char* best;
};

TEST_F(SettingsTest, FirstRunLooksBesideTheProgramOnly) {
    const CFirstRunCase cases[] = {
        {"nothing beside the program", {}, {}, false, "", "", ""},
        {"exact names",
         {"PUT.WAV", "DEFAULT.JSK", "NIMBO.RVS"},
         {},
         false,
         "PUT.WAV",
         "DEFAULT.JSK",
         "NIMBO.RVS"},
        {"other letter case, trailing slash",
         {"put.WAV", "default.jsk", "Nimbo.rvs"},
         {},
         true,
         "put.WAV",
         "default.jsk",
         "Nimbo.rvs"},
        {"only the sound", {"Put.Wav"}, {}, false, "Put.Wav", "", ""},
        {"only the joseki file", {"DEFAULT.JSK"}, {}, false, "", "DEFAULT.JSK", ""},
        {"exact spelling wins", {"put.wav", "PUT.WAV"}, {}, false, "PUT.WAV", "", ""},
        {"directories and near names are no match",
         {"PUT.WAV.bak", "XDEFAULT.JSK", "NIMBO.RV"},
         {"PUT.WAV", "nimbo.rvs"},
         false,
         "",
         "",
         ""},
    };
    for (const CFirstRunCase& c : cases) {
        SCOPED_TRACE(c.label);
        // SetUp ran only once for the whole table, so each case needs its own empty store, and its
        // own directory so that files of the case before cannot match.
        ClearStore();
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // The case with both "put.wav" and "PUT.WAV" needs a file system that tells letter case
        // apart; elsewhere the second name would open the first file again.
        for (const char* name : c.files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        // A directory that bears exactly the wanted name, as "PUT.WAV" does in the last case, must
        // not be taken for the file.
        for (const char* name : c.dirs) ASSERT_TRUE(QDir(dir.path()).mkdir(name));

        CSettings expected;
        // Reads the first character, so the table has to use "" and not a null pointer for "none".
        // The result is then an empty QString, as the loaded name must be when nothing was found.
        auto path = [&](const char* name) { return *name ? dir.filePath(name) : QString(); };
        expected.SoundFileName = path(c.sound);
        // Finding a sound file also decides these two flags: both are 1 with a file and 0 without
        // one, whatever their defaults are.
        expected.UseSoundFile = expected.AnimateEffect = *c.sound ? 1 : 0;
        expected.JosekiFileName = path(c.joseki);
        expected.BestFileName = path(c.best);

        const QString programDir = dir.path() + (c.trailingSlash ? "/" : "");
        // Starts with every member away from its default, so a member that Load fails to reset on
        // a first run shows up in the comparison.
        CSettings settings = ChangedSettings();
        const CLoadResult result = settings.Load(programDir);
        EXPECT_TRUE(result.firstRun);
        ExpectSameSettings(settings, expected);
        // With no stored placement the window keeps its position and gets a size of 540 by 400: 30
        // + 540 = 570 and 40 + 400 = 440.
        EXPECT_EQ(WindowRectAtLoad(30, 40, settings.RememberWindowSize, result.placement),
                  (CWindowRect{30, 40, 570, 440}));

        // Loading writes nothing, so the next start is a first run again.
        EXPECT_TRUE(CRawStore().allKeys().isEmpty());
        EXPECT_TRUE(CSettings().Load(programDir).firstRun);
    }
}

// ---------------------------------------------------------------------------------------------
// Round trips and stores written by others

TEST_F(SettingsTest, SaveThenLoadKeepsEveryValue) {
    const std::pair<const char*, CSettings> sets[] = {
        {"defaults", CSettings()},
        {"every value changed", ChangedSettings()},
        {"edge values", EdgeSettings()},
    };
    for (const auto& [label, saved] : sets) {
        // The cached pass reads back the variants just as they were set, numbers as numbers; the
        // disk pass has to parse them from text, where quoting and escaping also count.
        for (const bool fromDisk : {false, true}) {
            SCOPED_TRACE(std::string(label) + (fromDisk ? ", read from disk" : ", cached"));
            ClearStore();
            saved.Save(CWindowPlacement{});
            if (fromDisk) ReloadStoreFromDisk();
            CreateBesideProgram("PUT.WAV");  // must not matter: this is no first run
            // Begins with other values than the defaults, so in the "defaults" set a value that
            // Load leaves untouched is noticed.
            CSettings loaded = ChangedSettings();
            EXPECT_FALSE(loaded.Load(ProgramDir()).firstRun);
            ExpectSameSettings(loaded, saved);
        }
    }
}

TEST_F(SettingsTest, OlderStoreLoadsDefaultsOfMissingValuesOnly) {
    // These two files would be picked up on a first run. One stored value is enough to make it an
    // ordinary load, so SoundFileName has to stay at its default and JosekiFileName has to come
    // from the store.
    CreateBesideProgram("PUT.WAV");
    CreateBesideProgram("DEFAULT.JSK");
    WriteStoreFile(
        "[General]\n"
        "Rule=0\n"
        "BoardColor=123\n"
        "JosekiFileName=/old/book.jsk\n");

    CSettings expected;
    expected.Rule = 0;
    expected.BoardColor = 123;
    expected.JosekiFileName = "/old/book.jsk";
    CSettings loaded = ChangedSettings();
    EXPECT_FALSE(loaded.Load(ProgramDir()).firstRun);
    ExpectSameSettings(loaded, expected);
}

// For a number the text is a null pointer and is not looked at; for a text the number is 0 and is
// ignored. The kind of the field named decides which of the two is compared.
struct CHostileValueCase {
    const char* line;  // one line of the Linux file
    const char* name;  // the setting it concerns
    std::int32_t number;
    const char* text;  // expected value, the text for texts
};

TEST_F(SettingsTest, UnreadableValuesKeepTheirDefaults) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const std::string longText(300, 'a');
    const std::string cutText(259, 'a');
    // The table below keeps only pointers into longLine and cutText, so both strings have to be
    // declared before it and live as long as it does. The 300 characters are expected back as 259.
    const std::string longLine = "BlackComName=" + longText;
    // QSettings turns an unquoted comma into a string list and "@ByteArray(...)" into a byte
    // array; neither counts as a number or a text, so the default stays. 2147483648 is one past
    // the largest 32-bit value and is refused, while 2147483647 still fits. A text with a zero
    // character is cut before it, "ab\0cd" giving "ab".
    const CHostileValueCase cases[] = {
        {"Rule=abc", "Rule", 1, nullptr},
        {"Animate=12abc", "Animate", 1, nullptr},
        {"AnimateDelay=1.5", "AnimateDelay", 50, nullptr},
        {"AnimateDelay=", "AnimateDelay", 50, nullptr},
        {"PlayRecordDelay=0x10", "PlayRecordDelay", 1000, nullptr},
        {"PlayRecordDelay=99999999999", "PlayRecordDelay", 1000, nullptr},
        {"PlayRecordDelay=2147483648", "PlayRecordDelay", 1000, nullptr},
        {"PlayRecordDelay=-2147483649", "PlayRecordDelay", 1000, nullptr},
        {"PlayRecordDelay=@ByteArray(1)", "PlayRecordDelay", 1000, nullptr},
        {"StartWarn=true", "StartWarn", 1, nullptr},
        {"AfterColor=1, 2", "AfterColor", 16777215, nullptr},
        {"BoardColor=2147483647", "BoardColor", kMax, nullptr},
        {"BoardColor=-2147483648", "BoardColor", kMin, nullptr},
        {"SoundFileName=a, b", "SoundFileName", 0, ""},
        {"JosekiFileName=@ByteArray(/x/book.jsk)", "JosekiFileName", 0, ""},
        {"WhiteComName=@String(ab\\0cd)", "WhiteComName", 0, "ab"},
        {longLine.c_str(), "BlackComName", 0, cutText.c_str()},
    };
    for (const CHostileValueCase& c : cases) {
        // Shortened because the line with the long text has 313 characters, which would swamp the
        // failure message.
        SCOPED_TRACE(std::string(c.line).substr(0, 60));
        // A valid neighbour shows that one bad value does not stop the rest.
        WriteStoreFile(QByteArray("[General]\n") + c.line + "\nSound=0\n");
        CSettings loaded;
        loaded.Load(ProgramDir());
        EXPECT_EQ(loaded.Sound, 0);
        for (const CSettingField& field : kSettingFields) {
            // The name has to be spelled exactly as in kSettingFields, for only the field that
            // bears it is compared.
            if (std::string(field.name) != c.name) continue;
            if (field.kind == CSettingKind::Text)
                EXPECT_EQ(loaded.*field.text, QString::fromUtf8(c.text));
            else
                EXPECT_EQ(loaded.*field.number, c.number);
        }
    }
}

// A number read from the store is brought into its declared range: the ends of a number's range
// for one beyond them, 1 for a flag that is not 0, the default for a choice outside its values.
// Colours take every 32-bit value. The settings sheet checks the same ranges.
TEST_F(SettingsTest, StoredNumbersOutOfRangeAreBroughtIntoRange) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    // Rule=3 shows how a choice differs from a number: clamping would give 2, but the default 1 is
    // expected. PlayRecordDelay reaches up to the largest 32-bit value, so only its lower end can
    // be exceeded. LastColor=16777216 is one more than 16777215 and still has to come back
    // unchanged.
    const CHostileValueCase cases[] = {
        {"AnimateDelay=1001", "AnimateDelay", 1000, nullptr},
        {"AnimateDelay=-1", "AnimateDelay", 0, nullptr},
        {"AnimateDelay=1000", "AnimateDelay", 1000, nullptr},
        {"ThinkDelay=2147483647", "ThinkDelay", 60000, nullptr},
        {"ThinkDelay=-2147483648", "ThinkDelay", 0, nullptr},
        {"StudyThreads=257", "StudyThreads", 256, nullptr},
        {"StudyThreads=-3", "StudyThreads", 0, nullptr},
        {"PlayRecordDelay=-5", "PlayRecordDelay", 0, nullptr},
        {"PlayRecordDelay=2147483647", "PlayRecordDelay", 2147483647, nullptr},
        {"Animate=7", "Animate", 1, nullptr},
        {"StartWarn=-1", "StartWarn", 1, nullptr},
        {"StartWarn=0", "StartWarn", 0, nullptr},
        {"Rule=3", "Rule", 1, nullptr},
        {"Rule=-1", "Rule", 1, nullptr},
        {"Rule=2", "Rule", 2, nullptr},
        {"CursorType=2", "CursorType", 0, nullptr},
        {"FirstColor=-2147483648", "FirstColor", kMin, nullptr},
        {"LastColor=16777216", "LastColor", 16777216, nullptr},
    };
    for (const CHostileValueCase& c : cases) {
        SCOPED_TRACE(c.line);
        // The valid Sound line after the tested one must still be read, which shows that
        // correcting one value does not end the load.
        WriteStoreFile(QByteArray("[General]\n") + c.line + "\nSound=0\n");
        CSettings loaded;
        loaded.Load(ProgramDir());
        EXPECT_EQ(loaded.Sound, 0);
        for (const CSettingField& field : kSettingFields) {
            if (std::string(field.name) != c.name) continue;
            EXPECT_EQ(loaded.*field.number, c.number);
        }
    }
}

// The limit counts the bytes of the code page 932 form: two for a Japanese character, one for
// ASCII and half-width katakana, and one for a character the code page lacks (stored as "?").
TEST(CutSettingText, KeepsAtMost259BytesOfCodePage932OnACharacterBoundary) {
    const QString a259(259, 'a');
    const QString a258(258, 'a');
    const QString a257(257, 'a');
    const QString hiragana129(129, QChar(u'あ'));
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");  // no code page 932 form
    // In the case with 128 hiragana and an emoji, 256 bytes and one "?" make 257, so "ab" still
    // fits and "c" goes. The text with a zero character is built with an explicit length of 5,
    // since it would otherwise end at the zero before reaching the function.
    const std::pair<QString, QString> cases[] = {
        {a259, a259},
        {QString(260, 'a'), a259},
        {a257 + QChar(u'あ'), a257 + QChar(u'あ')},  // 259 bytes
        {a258 + QChar(u'あ'), a258},                 // 260 bytes: the whole character goes
        {hiragana129 + 'a', hiragana129 + 'a'},      // 259 bytes, 388 of UTF-8
        {hiragana129 + QChar(u'あ'), hiragana129},
        {a258 + QChar(u'ｱ'), a258 + QChar(u'ｱ')},  // half-width katakana: one byte
        {a258 + QChar(u'é'), a258 + QChar(u'é')},  // "?": one byte
        {a259 + QChar(u'é'), a259},
        {a258 + emoji, a258 + emoji},  // one "?" for the surrogate pair
        {a259 + emoji, a259},          // no half surrogate pair is left
        {QString(128, QChar(u'あ')) + emoji + "abc",
         QString(128, QChar(u'あ')) + emoji + "ab"},  // counted per character, not per UTF-16 unit
        {QString::fromUtf16(u"ab\0cd", 5), QString("ab")},
        {QString(), QString()},
    };
    for (const auto& [text, expected] : cases) {
        const QString cut = CutSettingText(text);
        EXPECT_EQ(cut, expected) << text.size() << " units in";
        const QByteArray utf8 = cut.toUtf8();
        // Measures the result with the real conversion, independently of the expected texts, so a
        // wrong entry in the table cannot hide a text that is too long.
        EXPECT_LE(Utf8ToCp932(std::string_view(utf8.constData(), utf8.size())).size(),
                  static_cast<std::size_t>(kMaxSettingTextBytes));
    }
}

// ---------------------------------------------------------------------------------------------
// Window placement

TEST_F(SettingsTest, RememberedPlacementComesBack) {
    CSettings saved;
    saved.RememberWindowSize = 1;
    saved.Save(CWindowPlacement{{10, 20, 700, 520}, true, false});
    ReloadStoreFromDisk();

    CSettings loaded;
    const CLoadResult result = loaded.Load(ProgramDir());
    // All four edges are stored, so the position 0, 0 passed here must have no influence on the
    // result.
    EXPECT_EQ(WindowRectAtLoad(0, 0, loaded.RememberWindowSize, result.placement),
              (CWindowRect{10, 20, 700, 520}));
    // LoadPlacement reads the store by itself and needs no CSettings object, so the show state can
    // be asked for separately from loading the settings.
    EXPECT_EQ(StartShowState(LoadPlacement()), CShowState::Maximised);

    saved.Save(CWindowPlacement{{1, 2, 3, 4}, false, true});
    EXPECT_EQ(StartShowState(LoadPlacement()), CShowState::Minimised);
}

TEST_F(SettingsTest, PlacementIsNeitherUsedNorUpdatedWhenNotRemembered) {
    // A full placement is stored together with RememberWindowSize 0. The zoomed flag and the edges
    // are set so that using any of them would change the rectangle or the show state expected
    // below.
    const CRawValues stored = {
        {"RememberWindowSize", 0}, {"Left", 1},   {"Top", 2},    {"Right", 300},
        {"Bottom", 400},           {"Zoomed", 1}, {"Iconic", 0},
    };
    PutAll(stored);
    CSettings settings;
    const CLoadResult result = settings.Load(ProgramDir());
    EXPECT_EQ(settings.RememberWindowSize, 0);
    EXPECT_EQ(WindowRectAtLoad(50, 60, settings.RememberWindowSize, result.placement),
              (CWindowRect{50, 60, 590, 460}));
    EXPECT_EQ(StartShowState(LoadPlacement()), CShowState::Normal);

    // The settings still hold RememberWindowSize 0 from the load, so Save has to leave the seven
    // stored values alone although it is given a quite different placement.
    settings.Save(CWindowPlacement{{7, 8, 900, 800}, false, true});
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Get(key).toInt(), value.toInt()) << key.toStdString();

    // Nor written when there were none.
    ClearStore();
    // Both flags are set and all edges are non-zero here, so a key that was written after all
    // would be found by name.
    settings.Save(CWindowPlacement{{7, 8, 900, 800}, true, true});
    for (const char* key : {"Left", "Top", "Right", "Bottom", "Zoomed", "Iconic"})
        EXPECT_FALSE(Has(key)) << key;
}

struct CRectCase {
    const char* label;
    CRawValues stored;
    CWindowRect expected;  // the window is at (100, 200) when the settings are loaded
};

TEST_F(SettingsTest, StoredEdgesReplaceTheDefaultRectangleWherePresent) {
    // Each edge is taken or defaulted on its own. With the window at 100, 200 the default is 100,
    // 200, 640, 600; storing only Left 5 and Right 905 gives 5, 200, 905, 600. An unreadable edge
    // counts as missing, so "x" leaves the left at 100.
    const CRectCase cases[] = {
        {"no placement stored", {{"Sound", 1}}, {100, 200, 640, 600}},
        {"left and right only (remember defaults to on)",
         {{"Left", 5}, {"Right", 905}},
         {5, 200, 905, 600}},
        {"unreadable left",
         {{"RememberWindowSize", 1}, {"Left", "x"}, {"Top", 7}, {"Right", 800}, {"Bottom", 650}},
         {100, 7, 800, 650}},
        {"not remembered",
         {{"RememberWindowSize", 0}, {"Left", 1}, {"Top", 2}, {"Right", 3}, {"Bottom", 4}},
         {100, 200, 640, 600}},
    };
    for (const CRectCase& c : cases) {
        SCOPED_TRACE(c.label);
        ClearStore();
        PutAll(c.stored);
        ReloadStoreFromDisk();
        CSettings settings;
        const CLoadResult result = settings.Load(ProgramDir());
        // Each case stores at least one value, so Load must treat the store as an existing one
        // even when no placement is in it.
        ASSERT_FALSE(result.firstRun);
        EXPECT_EQ(WindowRectAtLoad(100, 200, settings.RememberWindowSize, result.placement),
                  c.expected);
    }
}

struct CShowCase {
    const char* label;
    CRawValues stored;
    CShowState expected;
};

TEST_F(SettingsTest, StartShowStateReadsMissingValuesAsZero) {
    // RememberWindowSize is read differently here than by CSettings::Load: when it is missing,
    // Load takes it as on, but the show state takes it as 0 and the window starts normal even with
    // Zoomed stored. An unreadable value such as "yes" has the same effect.
    const CShowCase cases[] = {
        {"empty store", {}, CShowState::Normal},
        {"zoomed but remember missing", {{"Zoomed", 1}, {"Sound", 1}}, CShowState::Normal},
        {"remember only", {{"RememberWindowSize", 1}}, CShowState::Normal},
        {"zoomed wins over iconic",
         {{"RememberWindowSize", 1}, {"Zoomed", 1}, {"Iconic", 1}},
         CShowState::Maximised},
        {"iconic",
         {{"RememberWindowSize", 1}, {"Zoomed", 0}, {"Iconic", 1}},
         CShowState::Minimised},
        {"not remembered", {{"RememberWindowSize", 0}, {"Zoomed", 1}}, CShowState::Normal},
        {"unreadable remember", {{"RememberWindowSize", "yes"}, {"Zoomed", 1}}, CShowState::Normal},
    };
    for (const CShowCase& c : cases) {
        SCOPED_TRACE(c.label);
        ClearStore();
        PutAll(c.stored);
        // In the empty case this only clears the store again or writes back an empty file; in the
        // others it turns the stored numbers into text, the form found after a restart.
        ReloadStoreFromDisk();
        EXPECT_EQ(StartShowState(LoadPlacement()), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// The frame's values

TEST_F(SettingsTest, FrameBarsDefaultToVisibleAndRoundTrip) {
    // Nothing is stored yet, so both bars have to come back as 1, visible.
    EXPECT_EQ(LoadFrameSettings().ToolBar, 1);
    EXPECT_EQ(LoadFrameSettings().StatusBar, 1);

    SaveFrameSettings(CFrameSettings{0, 0});
    ReloadStoreFromDisk();
    EXPECT_EQ(LoadFrameSettings().ToolBar, 0);
    EXPECT_EQ(LoadFrameSettings().StatusBar, 0);
    // Saving the frame's values also writes a Version entry, even though no CSettings was saved in
    // this test.
    EXPECT_EQ(Get("Version").toInt(), 132);

    // Text that is no number falls back to 1, while the readable 0 beside it is still taken.
    WriteStoreFile("[General]\nToolBar=hidden\nStatusBar=0\n");
    EXPECT_EQ(LoadFrameSettings().ToolBar, 1);
    EXPECT_EQ(LoadFrameSettings().StatusBar, 0);
}

// ---------------------------------------------------------------------------------------------
// Search directories

TEST_F(SettingsTest, SearchDirectoriesRoundTrip) {
    QStringList many;
    // 101 entries run from index 0 to 100, so the last name is the first to need three digits.
    for (int i = 0; i < 101; ++i) many.append(QString("/plugins/%1").arg(i));
    // The long list has to stay last, because the checks after the loop look at the values it
    // leaves in the store. The empty list must come back empty, and "/a, b" must come back as one
    // entry although it contains a comma.
    const QStringList lists[] = {
        {},
        {"/usr/lib/orvalis"},
        {"/home/ユーザー/プラグイン", "/a, b", "C:\\Tools\\RVS"},
        many,
    };
    for (const QStringList& list : lists) {
        SCOPED_TRACE(list.size());
        ClearStore();
        SaveSearchDirectories(list);
        ReloadStoreFromDisk();
        EXPECT_EQ(LoadSearchDirectories(), list);
    }
    // The names carry at least two digits: RvsDir00 ... RvsDir99, RvsDir100.
    EXPECT_EQ(Get("RvsDir07").toString(), "/plugins/7");
    EXPECT_EQ(Get("RvsDir100").toString(), "/plugins/100");
    EXPECT_EQ(Get("RvsDirCount").toInt(), 101);
}

TEST_F(SettingsTest, ShrinkingTheSearchDirectoriesRemovesTheStaleValues) {
    SaveSearchDirectories({"/a", "/b", "/c"});
    // Lies beyond the three saved entries with nothing at 03 to 06, so a removal that stopped at
    // the old count or at the first missing index would leave it behind.
    Put("RvsDir07", "/left over after a gap");
    SaveSearchDirectories({"/z"});
    EXPECT_EQ(LoadSearchDirectories(), QStringList{"/z"});
    EXPECT_EQ(Get("RvsDirCount").toInt(), 1);
    for (const char* key : {"RvsDir01", "RvsDir02", "RvsDir07"}) EXPECT_FALSE(Has(key)) << key;
    EXPECT_TRUE(Has("RvsDir00"));
}

struct CSearchDirCase {
    const char* label;
    const char* file;  // the Linux file
    QStringList expected;
};

TEST_F(SettingsTest, HostileSearchDirectoryCountsStayBounded) {
    // A count of 2147483647 must not be worked off index by index; what matters is which values
    // exist below it. Entries come back in order of their index: 30 before 1000000000, although
    // the names sort the other way as text. With count 2 only 00 and 01 can qualify, so 02 and 03
    // are skipped. Index 4 has to be written "04"; "4" and "004" are ignored.
    const CSearchDirCase cases[] = {
        {"negative count", "RvsDirCount=-1\nRvsDir00=/a\n", {}},
        {"count far beyond the values",
         "RvsDirCount=2147483647\nRvsDir00=/a\nRvsDir01=/b\n",
         {"/a", "/b"}},
        {"count is no number", "RvsDirCount=many\nRvsDir00=/a\n", {}},
        {"count missing", "RvsDir00=/a\n", {}},
        {"count below the values", "RvsDirCount=1\nRvsDir00=/a\nRvsDir01=/b\n", {"/a"}},
        {"gap", "RvsDirCount=3\nRvsDir00=/a\nRvsDir02=/c\n", {"/a", "/c"}},
        // Fewer values than the count, none of them at the first indices.
        {"only the last index below the count", "RvsDirCount=5\nRvsDir04=/e\n", {"/e"}},
        {"far indices under a huge count",
         "RvsDirCount=2147483647\nRvsDir1000000000=/y\nRvsDir30=/x\n",
         {"/x", "/y"}},
        {"values from the count on are not read",
         "RvsDirCount=2\nRvsDir03=/d\nRvsDir01=/b\nRvsDir02=/c\n",
         {"/b"}},
        {"names other than %02d", "RvsDirCount=5\nRvsDir4=/x\nRvsDir004=/y\nRvsDir-1=/z\n", {}},
        {"unreadable value", "RvsDirCount=2\nRvsDir00=@ByteArray(/a)\nRvsDir01=/b\n", {"/b"}},
    };
    for (const CSearchDirCase& c : cases) {
        SCOPED_TRACE(c.label);
        WriteStoreFile(QByteArray("[General]\n") + c.file);
        EXPECT_EQ(LoadSearchDirectories(), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Deleting the key

TEST_F(SettingsTest, DeletingEverythingMakesTheNextLoadAFirstRun) {
    // Fills the store from all sides, settings, placement, bars and search directories, so that
    // anything the deletion misses remains visible as a key.
    CSettings saved = ChangedSettings();
    saved.RememberWindowSize = 1;
    saved.Save(CWindowPlacement{{10, 20, 700, 520}, true, false});
    SaveFrameSettings(CFrameSettings{0, 0});
    SaveSearchDirectories({"/a", "/b"});

    DeleteAllSettings();

    EXPECT_TRUE(CRawStore().allKeys().isEmpty());
    // Created only now, so finding it shows that the load after the deletion looks beside the
    // program again, as on a real first start.
    CreateBesideProgram("PUT.WAV");
    CSettings loaded;
    const CLoadResult result = loaded.Load(ProgramDir());
    EXPECT_TRUE(result.firstRun);
    EXPECT_EQ(loaded.SoundFileName, BesideProgram("PUT.WAV"));
    EXPECT_EQ(loaded.BoardColor, CSettings().BoardColor);
    // Load writes nothing on a first run, so the store is still empty here and the remaining
    // readers must each give their own defaults.
    EXPECT_TRUE(LoadSearchDirectories().isEmpty());
    EXPECT_EQ(StartShowState(LoadPlacement()), CShowState::Normal);
    EXPECT_EQ(LoadFrameSettings().ToolBar, 1);
}

}  // namespace
