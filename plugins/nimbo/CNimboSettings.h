// CNimboSettings: Nimbo's settings, declared with their stored names and defaults in one
// table, and their storage in the plug-ins' settings store under the group "Nimbo".
#pragma once

#include <string>

#include "plugins/common/PluginSettings.h"
#include "plugins/nimbo/core/NimboSearch.h"

struct CNimboSettings {
    static constexpr std::size_t kMaxJosekiFile = 259;  // bytes of the joseki file name

    // Every setting at its default from kNimboSettingTable.
    CNimboSettings();

    int m_depth = 0;
    int m_kansakiDepth = 0;
    int m_hisshoDepth = 0;
    bool m_showProgress = false;
    bool m_maemukiCut = false;
    bool m_useJoseki = false;
    bool m_clientJoseki = false;
    std::string m_josekiFile;

    CNimboSearchSettings SearchSettings() const;
};

// The stored values, in the order they are written, with their defaults.
inline constexpr CPluginSetting<CNimboSettings> kNimboSettingTable[] = {
    PluginNumber("Depth", &CNimboSettings::m_depth, 5),
    PluginNumber("KansakiDepth", &CNimboSettings::m_kansakiDepth, 12),
    PluginNumber("HisshoDepth", &CNimboSettings::m_hisshoDepth, 14),
    PluginSwitch("ShowProgress", &CNimboSettings::m_showProgress, false),
    PluginSwitch("MaemukiCut", &CNimboSettings::m_maemukiCut, false),
    PluginSwitch("UseJoseki", &CNimboSettings::m_useJoseki, false),
    PluginSwitch("ClientJoseki", &CNimboSettings::m_clientJoseki, true),
    PluginText("JosekiFile", &CNimboSettings::m_josekiFile, CNimboSettings::kMaxJosekiFile),
};

// Reads every stored value into `settings`; a value that is missing (or not a 32-bit number)
// leaves its setting as it was. The file name is cut to kMaxJosekiFile bytes.
void ReadNimboSettings(CNimboSettings& settings);
// Writes all eight values; false when the store cannot be written.
bool WriteNimboSettings(const CNimboSettings& settings);
