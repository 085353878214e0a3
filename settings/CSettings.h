// CSettings: the board window's settings as members named after their stored values, and the
// store operations for them and for the frame's other values under the same key. Each operation
// opens the store afresh and closes it again; nothing stays open. Plain values, not thread-safe.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "settings/SettingsTable.h"

// QSettings native format: HKEY_CURRENT_USER\Software\Tindwell\Qalvex on Windows,
// $XDG_CONFIG_HOME/Tindwell/Qalvex.conf on Linux.
inline constexpr char kSettingsOrganisation[] = "Tindwell";
inline constexpr char kSettingsApplication[] = "Qalvex";

// A stored text fills a 260-byte buffer with its terminating NUL at most.
inline constexpr int kMaxSettingTextBytes = 259;
// Size of the main window when no placement is used.
inline constexpr std::int32_t kDefaultWindowWidth = 540;
inline constexpr std::int32_t kDefaultWindowHeight = 400;
// "Version" as the frame writes it when it closes.
inline constexpr std::int32_t kSettingsVersion = 132;

// A window rectangle as stored: Right and Bottom are exclusive, as Win32 keeps them.
struct CWindowRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const CWindowRect&) const = default;
};

// What the caller gives Save: the main window's normal (restored) rectangle and its state.
struct CWindowPlacement {
    CWindowRect rect;
    bool zoomed = false;
    bool iconic = false;
};

// The placement values as found in the store; a value missing or unreadable is empty.
struct CStoredPlacement {
    std::optional<std::int32_t> RememberWindowSize;
    std::optional<std::int32_t> Left;
    std::optional<std::int32_t> Top;
    std::optional<std::int32_t> Right;
    std::optional<std::int32_t> Bottom;
    std::optional<std::int32_t> Zoomed;
    std::optional<std::int32_t> Iconic;
};

struct CLoadResult {
    // The store held no values at all; the window takes its default size.
    bool firstRun = false;
    // Empty on a first run.
    CStoredPlacement placement;
};

class CSettings {
public:
#define ORVALIS_SETTING_NUMBER(name, value, page, label) std::int32_t name = value;
#define ORVALIS_SETTING_TEXT(name, value, page, label) QString name = QString::fromUtf8(value);
    ORVALIS_SETTINGS(ORVALIS_SETTING_NUMBER, ORVALIS_SETTING_NUMBER, ORVALIS_SETTING_TEXT)
#undef ORVALIS_SETTING_NUMBER
#undef ORVALIS_SETTING_TEXT

    // Sets every member from the store; a value that is missing or cannot be read as its kind
    // keeps its default. On a first run only looks in programDir (the running program's
    // directory, with or without a trailing separator) for PUT.WAV, DEFAULT.JSK and NIMBO.RVS,
    // in any letter case. Never writes to the store.
    CLoadResult Load(const QString& programDir);
    // Writes every member with its kind (numbers as int, texts as QString); with
    // RememberWindowSize on also the six placement values from placement, which are otherwise
    // left as stored. false when the store could not be written whole (a full disk, a folder
    // that cannot be written): the stored settings are then as they were.
    bool Save(const CWindowPlacement& placement) const;
};

enum class CSettingKind { Number, Color, Text };

// The settings sheet's tabs, in their order; None for values edited elsewhere.
enum class CSettingPage { None, Standard, Standard2, Sound, Cursor, Rule, Color, Joseki };

// One row of the table, for loops over every setting (loading, saving, the settings sheet).
struct CSettingField {
    const char* name;
    CSettingKind kind;
    std::int32_t CSettings::*number;  // Number and Color, else null
    QString CSettings::*text;         // Text, else null
    std::int32_t defaultNumber;
    const char* defaultText;  // UTF-8, null for numbers
    CSettingPage page;
    const char* label;  // UTF-8, the control's text on its page
};

#define ORVALIS_SETTING_FIELD_NUMBER(name, value, page, label)                                   \
    {#name, CSettingKind::Number, &CSettings::name, nullptr, value, nullptr, CSettingPage::page, \
     label},
#define ORVALIS_SETTING_FIELD_COLOR(name, value, page, label)                                   \
    {#name, CSettingKind::Color, &CSettings::name, nullptr, value, nullptr, CSettingPage::page, \
     label},
#define ORVALIS_SETTING_FIELD_TEXT(name, value, page, label) \
    {#name, CSettingKind::Text, nullptr, &CSettings::name, 0, value, CSettingPage::page, label},
inline constexpr CSettingField kSettingFields[] = {ORVALIS_SETTINGS(
    ORVALIS_SETTING_FIELD_NUMBER, ORVALIS_SETTING_FIELD_COLOR, ORVALIS_SETTING_FIELD_TEXT)};
#undef ORVALIS_SETTING_FIELD_NUMBER
#undef ORVALIS_SETTING_FIELD_COLOR
#undef ORVALIS_SETTING_FIELD_TEXT

// The text cut to what the stored buffer holds: up to the first NUL, then the whole characters
// whose code page 932 form takes at most kMaxSettingTextBytes bytes (129 Japanese characters
// and one more byte; a character code page 932 lacks counts as its one-byte "?").
QString CutSettingText(const QString& text);

// The rectangle the main window takes when the settings are loaded: currentLeft/currentTop with
// the default size, each edge replaced by the stored one where present if rememberWindowSize is
// on. Pure.
CWindowRect WindowRectAtLoad(std::int32_t currentLeft, std::int32_t currentTop,
                             std::int32_t rememberWindowSize, const CStoredPlacement& stored);

enum class CShowState { Normal, Maximised, Minimised };

// Reads RememberWindowSize and the six placement values.
CStoredPlacement LoadPlacement();
// How the main window is first shown; RememberWindowSize, Zoomed and Iconic count as 0 when
// missing, so a first run shows it normally. Pure.
CShowState StartShowState(const CStoredPlacement& stored);

// The main frame's bar visibility, and ShowSystemTray and OldToolBar as the frame reads them
// when its window is made: ShowSystemTray 1 when missing (unlike the settings model's default
// 0), 0 when it cannot be read; OldToolBar 0 when missing or unreadable.
struct CFrameSettings {
    std::int32_t ToolBar = 1;
    std::int32_t StatusBar = 1;
    std::int32_t ShowSystemTray = 1;
    std::int32_t OldToolBar = 0;
};
CFrameSettings LoadFrameSettings();
// Writes the bars (ShowSystemTray is the settings model's to write) and Version =
// kSettingsVersion; false, nothing changed, when the store could not be written.
bool SaveFrameSettings(const CFrameSettings& frame);

// The plug-in search directories (RvsDirCount and RvsDir00, RvsDir01, ...): every value with
// an index below the count, in index order; gaps and values that cannot be read are skipped.
// Not capped here: the catalog takes the first 20, the directory dialog shows them all.
QStringList LoadSearchDirectories();
// Writes the count and one value per directory and removes the stored ones beyond the count;
// false, nothing changed, when the store could not be written.
bool SaveSearchDirectories(const QStringList& directories);

// Removes every value of the key (settings, placement, bars, search directories), so the next
// Load is a first run. false when the store could not be written.
bool DeleteAllSettings();
