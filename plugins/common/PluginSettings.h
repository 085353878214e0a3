// A plug-in's settings declared as one table (stored name, member, default, range) with one reset,
// one load and one save, and the store they live in: organisation "Tindwell", application
// "RVS", group = the plug-in's name (on Windows the key Software\Tindwell\RVS\<name>).
#pragma once

#include <QSettings>
#include <cstddef>
#include <optional>
#include <string>

#include "encoding/Cp932.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsTable.h"

// One row of a plug-in's settings table, in the program's declaration form (name, type,
// default, range, label); made with PluginNumber, PluginSwitch or PluginText. Numbers are
// stored as 32-bit numbers, switches as 0 or 1, texts as text.
template <typename Settings>
using CPluginSetting = CSettingRow<Settings, std::string>;

// A number in minimum..maximum; label: the text of its control, with QT_TRANSLATE_NOOP.
template <typename Settings>
constexpr CPluginSetting<Settings> PluginNumber(const char* name, int Settings::*member,
                                                int byDefault, int minimum = kSettingMin,
                                                int maximum = kSettingMax, const char* label = "") {
    return CSettingRows<Settings, std::string>::Number(name, member, byDefault, minimum, maximum,
                                                       CNoSettingPage::None, label);
}

// A choice among `count` values, 0 to count - 1.
template <typename Settings>
constexpr CPluginSetting<Settings> PluginChoice(const char* name, int Settings::*member,
                                                int byDefault, int count) {
    return CSettingRows<Settings, std::string>::Choice(name, member, byDefault, count);
}

template <typename Settings>
constexpr CPluginSetting<Settings> PluginSwitch(const char* name, bool Settings::*member,
                                                bool byDefault, const char* label = "") {
    return CSettingRows<Settings, std::string>::Flag(name, member, byDefault, CNoSettingPage::None,
                                                     label);
}

template <typename Settings>
constexpr CPluginSetting<Settings> PluginText(const char* name, std::string Settings::*member,
                                              std::size_t maxBytes, const char* byDefault = "") {
    return CSettingRows<Settings, std::string>::Text(name, member, byDefault, maxBytes);
}

// The row of a member of a plug-in's table; the table must hold it.
template <typename Settings, std::size_t N, typename Member>
constexpr const CPluginSetting<Settings>& PluginSettingOf(
    const CPluginSetting<Settings> (&table)[N], Member member) {
    return *FindSetting(table, member);
}

// The plug-in's group of the settings store, open for reading for the life of the object;
// writes are collected and written by Flush, the whole file or nothing, so that a failed write
// (a full disk) never costs the plug-ins their stored settings. Every key is made with
// QString::fromUtf8: QSettings keeps keys in a cache that outlives the module.
class CPluginStore {
public:
    explicit CPluginStore(const char* plugin);

    // Reads a 32-bit number into `value`; false, `value` untouched, when the value is missing,
    // not a number or beyond 32 bits.
    bool ReadNumber(const char* name, int& value) const;
    // Reads a text into `value`; false, `value` untouched, when the value is missing.
    bool ReadText(const char* name, std::string& value) const;
    void WriteNumber(const char* name, int value);
    void WriteText(const char* name, const std::string& value);
    // Writes everything out; false when the store could not be written whole, which leaves
    // the stored file as it was.
    bool Flush();

private:
    CSettingsFile& Writer();

    QString m_group;
    QSettings m_store;
    std::optional<CSettingsFile> m_writer;  // made by the first write
};

// Every setting of the table at its default.
template <typename Settings, std::size_t N>
void ResetPluginSettings(const CPluginSetting<Settings> (&table)[N], Settings& settings) {
    for (const CPluginSetting<Settings>& row : table) {
        if (row.kind == CSettingKind::Text)
            settings.*row.text = row.defaultText;
        else if (row.flag)
            settings.*row.flag = row.defaultNumber != 0;
        else
            settings.*row.number = row.defaultNumber;
    }
}

// Reads every stored value of the plug-in's group into its setting. A value that is missing,
// or a number that is not one or lies beyond 32 bits, leaves its setting as it was; a number is
// brought into its row's range (SettingFromStored); a switch is on for any number but 0; a text
// is cut to its byte limit without splitting a character.
template <typename Settings, std::size_t N>
void LoadPluginSettings(const char* plugin, const CPluginSetting<Settings> (&table)[N],
                        Settings& settings) {
    const CPluginStore store(plugin);
    for (const CPluginSetting<Settings>& row : table) {
        if (row.kind == CSettingKind::Text) {
            std::string text;
            if (store.ReadText(row.name, text))
                settings.*row.text = std::string(CutUtf8(text, row.maxBytes));
            continue;
        }
        int number = 0;
        if (!store.ReadNumber(row.name, number)) continue;
        if (row.flag)
            settings.*row.flag = number != 0;
        else
            settings.*row.number = SettingFromStored(row, number);
    }
}

// Writes every setting of the table, in its order; false when the store cannot be written.
template <typename Settings, std::size_t N>
bool SavePluginSettings(const char* plugin, const CPluginSetting<Settings> (&table)[N],
                        const Settings& settings) {
    CPluginStore store(plugin);
    for (const CPluginSetting<Settings>& row : table) {
        if (row.kind == CSettingKind::Text)
            store.WriteText(row.name, settings.*row.text);
        else if (row.flag)
            store.WriteNumber(row.name, settings.*row.flag ? 1 : 0);
        else
            store.WriteNumber(row.name, settings.*row.number);
    }
    return store.Flush();
}
