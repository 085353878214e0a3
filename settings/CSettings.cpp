// The store operations of the settings: loading with its first-run lookup, saving, the window
// placement, the frame's bars, the search directories and deleting the whole key. Reads go
// through QSettings; writes through CSettingsFile, which never leaves a half-written file.
#include "settings/CSettings.h"

#include <QDir>
#include <QSettings>
#include <QStringView>
#include <QVariant>
#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "encoding/Cp932.h"
#include "settings/SettingsFile.h"

namespace {

// Files looked for beside the program on a first run.
constexpr char kSoundFile[] = "PUT.WAV";
constexpr char kJosekiFile[] = "DEFAULT.JSK";
constexpr char kBestFile[] = "NIMBO.RVS";

// Values of the key that are not members of CSettings.
constexpr char kLeft[] = "Left";
constexpr char kTop[] = "Top";
constexpr char kRight[] = "Right";
constexpr char kBottom[] = "Bottom";
constexpr char kZoomed[] = "Zoomed";
constexpr char kIconic[] = "Iconic";
constexpr char kToolBar[] = "ToolBar";
constexpr char kStatusBar[] = "StatusBar";
constexpr char kShowSystemTray[] = "ShowSystemTray";
constexpr char kOldToolBar[] = "OldToolBar";
constexpr char kVersion[] = "Version";
constexpr char kRvsDirCount[] = "RvsDirCount";
constexpr char kRvsDirPrefix[] = "RvsDir";  // followed by the number, at least two digits

// The key of the program, opened for one read and closed when it goes.
class CSettingsStore : public QSettings {
public:
    CSettingsStore()
        : QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                    kSettingsApplication) {}
};

// The key of the program, read for one change that Commit writes whole or not at all.
class CSettingsWriter : public CSettingsFile {
public:
    CSettingsWriter()
        : CSettingsFile(QString::fromLatin1(kSettingsOrganisation),
                        QString::fromLatin1(kSettingsApplication)) {}
};

// The stored name of a table member, so that names used outside the loops come from the table.
constexpr const char* NameOf(std::int32_t CSettings::*member) {
    for (const CSettingField& field : kSettingFields)
        if (field.number == member) return field.name;
    return nullptr;
}

// Flags are checked as a C program checks them: anything but 0 is on.
bool IsOn(std::int32_t flag) {
    return flag != 0;
}

// A number as the store gives it: an integer from the registry, a text from the Linux file.
// Anything else, and anything outside the signed 32-bit range, is unreadable.
std::optional<std::int32_t> ToNumber(const QVariant& value) {
    qlonglong number = 0;
    switch (value.typeId()) {
        case QMetaType::Int:
            return value.toInt();
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            const qulonglong u = value.toULongLong();
            if (u > static_cast<qulonglong>(std::numeric_limits<std::int32_t>::max())) return {};
            return static_cast<std::int32_t>(u);
        }
        case QMetaType::LongLong:
            number = value.toLongLong();
            break;
        case QMetaType::QString: {
            bool ok = false;
            number = value.toString().toLongLong(&ok, 10);
            if (!ok) return {};
            break;
        }
        default:
            return {};
    }
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return {};
    return static_cast<std::int32_t>(number);
}

std::optional<std::int32_t> ReadNumber(const QSettings& store, const QString& key) {
    return ToNumber(store.value(key));
}

// Only a plain text is a text: a number, a list (an unquoted comma in the Linux file) or binary
// data where a path belongs is unreadable.
std::optional<QString> ReadText(const QSettings& store, const QString& key) {
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString) return {};
    return CutSettingText(value.toString());
}

// programDir/name with the name as it is on disk, found without regard to letter case (Linux
// file names are case-sensitive). When several spellings exist the first in byte order wins,
// which is the all-capitals one as these names are written. Empty when there is no such file.
QString FindBesideProgram(const QString& programDir, const QString& name) {
    if (programDir.isEmpty()) return {};
    const QDir dir(programDir);
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& file : files)
        if (file.compare(name, Qt::CaseInsensitive) == 0) return CutSettingText(dir.filePath(file));
    return {};
}

CStoredPlacement ReadPlacement(const QSettings& store) {
    CStoredPlacement stored;
    constexpr const char* kRemember = NameOf(&CSettings::RememberWindowSize);
    static_assert(kRemember != nullptr);
    stored.RememberWindowSize = ReadNumber(store, QString::fromLatin1(kRemember));
    stored.Left = ReadNumber(store, kLeft);
    stored.Top = ReadNumber(store, kTop);
    stored.Right = ReadNumber(store, kRight);
    stored.Bottom = ReadNumber(store, kBottom);
    stored.Zoomed = ReadNumber(store, kZoomed);
    stored.Iconic = ReadNumber(store, kIconic);
    return stored;
}

QString SearchDirectoryKey(qsizetype index) {
    return QString::asprintf("%s%02lld", kRvsDirPrefix, static_cast<long long>(index));
}

// The number of a search-directory value, or -1 for any other name.
qsizetype SearchDirectoryIndex(const QString& key) {
    if (!key.startsWith(QLatin1String(kRvsDirPrefix))) return -1;
    bool ok = false;
    const qsizetype index = key.mid(qsizetype(sizeof kRvsDirPrefix) - 1).toLongLong(&ok, 10);
    if (!ok || index < 0 || SearchDirectoryKey(index) != key) return -1;
    return index;
}

}  // namespace

QString CutSettingText(const QString& text) {
    // The stored buffers hold bytes of code page 932: a Japanese character takes two of them,
    // and a character code page 932 lacks is stored as one "?".
    qsizetype end = text.indexOf(QChar(u'\0'));
    if (end < 0) end = text.size();
    const QStringView kept = QStringView(text).left(end);
    const QByteArray utf8 = kept.toUtf8();
    const std::string cp932 =
        Utf8ToCp932(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (cp932.empty() && !utf8.isEmpty()) {
        // No converter: the UTF-8 form, never shorter for Japanese text, is cut instead.
        const std::string_view cutUtf8 =
            CutUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
                    static_cast<std::size_t>(kMaxSettingTextBytes));
        return kept
            .left(QString::fromUtf8(cutUtf8.data(), static_cast<qsizetype>(cutUtf8.size())).size())
            .toString();
    }
    const std::string_view cut = CutCp932(cp932, static_cast<std::size_t>(kMaxSettingTextBytes));
    if (cut.size() == cp932.size()) return kept.toString();
    // Each character became exactly one code page 932 character, so the characters kept are
    // counted in the cut bytes and taken from the original text, a surrogate pair as one.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < cut.size(); ++i, ++characters)
        if (IsCp932LeadByte(static_cast<unsigned char>(cut[i]))) ++i;
    qsizetype units = 0;
    for (; characters > 0 && units < kept.size(); --characters)
        units += kept[units].isHighSurrogate() && units + 1 < kept.size() &&
                         kept[units + 1].isLowSurrogate()
                     ? 2
                     : 1;
    return kept.left(units).toString();
}

CSettings::CSettings() {
    for (const CSettingField& field : kSettingFields) {
        if (field.kind == CSettingKind::Text)
            this->*field.text = QString::fromUtf8(field.defaultText);
        else
            this->*field.number = field.defaultNumber;
    }
}

CLoadResult CSettings::Load(const QString& programDir) {
    *this = CSettings();
    CLoadResult result;
    const CSettingsStore store;
    if (store.allKeys().isEmpty()) {
        result.firstRun = true;
        SoundFileName = FindBesideProgram(programDir, QString::fromLatin1(kSoundFile));
        if (!SoundFileName.isEmpty()) {
            UseSoundFile = 1;
            AnimateEffect = 1;
        }
        JosekiFileName = FindBesideProgram(programDir, QString::fromLatin1(kJosekiFile));
        BestFileName = FindBesideProgram(programDir, QString::fromLatin1(kBestFile));
        return result;
    }
    for (const CSettingField& field : kSettingFields) {
        const QString key = QString::fromLatin1(field.name);
        if (field.kind == CSettingKind::Text) {
            if (const std::optional<QString> text = ReadText(store, key)) this->*field.text = *text;
        } else if (const std::optional<std::int32_t> number = ReadNumber(store, key)) {
            this->*field.number = SettingFromStored(field, *number);
        }
    }
    result.placement = ReadPlacement(store);
    return result;
}

bool CSettings::Save(const CWindowPlacement& placement) const {
    CSettingsWriter store;
    for (const CSettingField& field : kSettingFields) {
        const QString key = QString::fromLatin1(field.name);
        if (field.kind == CSettingKind::Text)
            store.SetValue(key, CutSettingText(this->*field.text));
        else
            store.SetValue(key, static_cast<int>(this->*field.number));
    }
    if (IsOn(RememberWindowSize)) {
        store.SetValue(kLeft, static_cast<int>(placement.rect.Left));
        store.SetValue(kTop, static_cast<int>(placement.rect.Top));
        store.SetValue(kRight, static_cast<int>(placement.rect.Right));
        store.SetValue(kBottom, static_cast<int>(placement.rect.Bottom));
        store.SetValue(kZoomed, placement.zoomed ? 1 : 0);
        store.SetValue(kIconic, placement.iconic ? 1 : 0);
    }
    return store.Commit();
}

CWindowRect WindowRectAtLoad(std::int32_t currentLeft, std::int32_t currentTop,
                             std::int32_t rememberWindowSize, const CStoredPlacement& stored,
                             std::int32_t defaultWidth, std::int32_t defaultHeight) {
    CWindowRect rect{currentLeft, currentTop, currentLeft + defaultWidth,
                     currentTop + defaultHeight};
    if (IsOn(rememberWindowSize)) {
        rect.Left = stored.Left.value_or(rect.Left);
        rect.Top = stored.Top.value_or(rect.Top);
        rect.Right = stored.Right.value_or(rect.Right);
        rect.Bottom = stored.Bottom.value_or(rect.Bottom);
    }
    return rect;
}

CStoredPlacement LoadPlacement() {
    return ReadPlacement(CSettingsStore());
}

CShowState StartShowState(const CStoredPlacement& stored) {
    if (!IsOn(stored.RememberWindowSize.value_or(0))) return CShowState::Normal;
    if (IsOn(stored.Zoomed.value_or(0))) return CShowState::Maximised;
    if (IsOn(stored.Iconic.value_or(0))) return CShowState::Minimised;
    return CShowState::Normal;
}

CFrameSettings LoadFrameSettings() {
    const CSettingsStore store;
    CFrameSettings frame;
    frame.ToolBar = ReadNumber(store, kToolBar).value_or(frame.ToolBar);
    frame.StatusBar = ReadNumber(store, kStatusBar).value_or(frame.StatusBar);
    if (store.contains(kShowSystemTray))
        frame.ShowSystemTray = ReadNumber(store, kShowSystemTray).value_or(0);
    frame.OldToolBar = ReadNumber(store, kOldToolBar).value_or(0);
    return frame;
}

bool SaveFrameSettings(const CFrameSettings& frame) {
    CSettingsWriter store;
    store.SetValue(kToolBar, static_cast<int>(frame.ToolBar));
    store.SetValue(kStatusBar, static_cast<int>(frame.StatusBar));
    store.SetValue(kVersion, static_cast<int>(kSettingsVersion));
    return store.Commit();
}

QStringList LoadSearchDirectories() {
    const CSettingsStore store;
    const std::int32_t count = ReadNumber(store, kRvsDirCount).value_or(0);
    // Every index below the count is read, gaps or not; an index without a value has nothing
    // to read, so the stored values below the count are taken in the order of their index
    // instead of trying every number up to a count that may be as large as 2^31 - 1.
    std::vector<qsizetype> indices;
    for (const QString& key : store.allKeys()) {
        const qsizetype index = SearchDirectoryIndex(key);
        if (index >= 0 && index < count) indices.push_back(index);
    }
    std::sort(indices.begin(), indices.end());
    QStringList directories;
    for (const qsizetype index : indices)
        if (const std::optional<QString> directory = ReadText(store, SearchDirectoryKey(index)))
            directories.append(*directory);
    return directories;
}

bool SaveSearchDirectories(const QStringList& directories) {
    CSettingsWriter store;
    const qsizetype count = directories.size();
    store.SetValue(kRvsDirCount, static_cast<int>(count));
    for (qsizetype i = 0; i < count; ++i)
        store.SetValue(SearchDirectoryKey(i), CutSettingText(directories.at(i)));
    // Every stored directory beyond the new count goes, gaps or not, so none can come back
    // when the list grows again.
    const QStringList keys = store.Keys();
    for (const QString& key : keys)
        if (SearchDirectoryIndex(key) >= count) store.Remove(key);
    return store.Commit();
}

bool DeleteAllSettings() {
    CSettingsWriter store;
    store.Clear();
    return store.Commit();
}
