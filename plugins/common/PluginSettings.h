// A plug-in's settings declared as one table (stored name, member, default) with one reset,
// one load and one save, and the store they live in: organisation "Tindwell", application
// "RVS", group = the plug-in's name (on Windows the key Software\Tindwell\RVS\<name>).
#pragma once

#include <QSettings>
#include <cstddef>
#include <optional>
#include <string>

#include "encoding/Cp932.h"
#include "settings/SettingsFile.h"

enum class CPluginSettingKind { Number, Switch, Text };

// One row of a plug-in's settings table; made with PluginNumber, PluginSwitch or PluginText.
// Numbers are stored as 32-bit numbers, switches as 0 or 1, texts as text.
template <typename Settings>
struct CPluginSetting {
    const char* m_name;
    CPluginSettingKind m_kind;
    int Settings::*m_number;
    bool Settings::*m_switch;
    std::string Settings::*m_text;
    int m_default;              // a number's default; a switch's as 0 or 1
    const char* m_defaultText;  // a text's default (UTF-8)
    std::size_t m_maxBytes;     // a text is kept to this many bytes of UTF-8
};

template <typename Settings>
constexpr CPluginSetting<Settings> PluginNumber(const char* name, int Settings::*member,
                                                int byDefault) {
    return {name, CPluginSettingKind::Number, member, nullptr, nullptr, byDefault, "", 0};
}

template <typename Settings>
constexpr CPluginSetting<Settings> PluginSwitch(const char* name, bool Settings::*member,
                                                bool byDefault) {
    return {name, CPluginSettingKind::Switch, nullptr, member, nullptr, byDefault ? 1 : 0, "", 0};
}

template <typename Settings>
constexpr CPluginSetting<Settings> PluginText(const char* name, std::string Settings::*member,
                                              std::size_t maxBytes, const char* byDefault = "") {
    return {name, CPluginSettingKind::Text, nullptr, nullptr, member, 0, byDefault, maxBytes};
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
        switch (row.m_kind) {
            case CPluginSettingKind::Number:
                settings.*row.m_number = row.m_default;
                break;
            case CPluginSettingKind::Switch:
                settings.*row.m_switch = row.m_default != 0;
                break;
            case CPluginSettingKind::Text:
                settings.*row.m_text = row.m_defaultText;
                break;
        }
    }
}

// Reads every stored value of the plug-in's group into its setting. A value that is missing,
// or a number that is not one or lies beyond 32 bits, leaves its setting as it was; a text is
// cut to its byte limit without splitting a character; a switch is on for any number but 0.
template <typename Settings, std::size_t N>
void LoadPluginSettings(const char* plugin, const CPluginSetting<Settings> (&table)[N],
                        Settings& settings) {
    const CPluginStore store(plugin);
    for (const CPluginSetting<Settings>& row : table) {
        switch (row.m_kind) {
            case CPluginSettingKind::Number:
                store.ReadNumber(row.m_name, settings.*row.m_number);
                break;
            case CPluginSettingKind::Switch: {
                int number = 0;
                if (store.ReadNumber(row.m_name, number)) settings.*row.m_switch = number != 0;
                break;
            }
            case CPluginSettingKind::Text: {
                std::string text;
                if (store.ReadText(row.m_name, text))
                    settings.*row.m_text = std::string(CutUtf8(text, row.m_maxBytes));
                break;
            }
        }
    }
}

// Writes every setting of the table, in its order; false when the store cannot be written.
template <typename Settings, std::size_t N>
bool SavePluginSettings(const char* plugin, const CPluginSetting<Settings> (&table)[N],
                        const Settings& settings) {
    CPluginStore store(plugin);
    for (const CPluginSetting<Settings>& row : table) {
        switch (row.m_kind) {
            case CPluginSettingKind::Number:
                store.WriteNumber(row.m_name, settings.*row.m_number);
                break;
            case CPluginSettingKind::Switch:
                store.WriteNumber(row.m_name, settings.*row.m_switch ? 1 : 0);
                break;
            case CPluginSettingKind::Text:
                store.WriteText(row.m_name, settings.*row.m_text);
                break;
        }
    }
    return store.Flush();
}
