// CPelkoSettings: Pelko's four settings, declared with their stored names and defaults in one
// table, and their storage in the plug-ins' settings store under the group "Pelko".
#pragma once

#include "plugins/common/PluginSettings.h"

struct CPelkoSettings {
    // Every setting at its default from kPelkoSettingTable.
    CPelkoSettings();

    int m_depth = 0;    // midgame search depth
    int m_perfect = 0;  // exact search from this many empty squares down
    bool m_showProgress = false;
    bool m_useJoseki = false;
};

// The stored values, in the order they are written, with their defaults.
inline constexpr CPluginSetting<CPelkoSettings> kPelkoSettingTable[] = {
    PluginNumber("Depth", &CPelkoSettings::m_depth, 2),
    PluginNumber("Perfect", &CPelkoSettings::m_perfect, 10),
    PluginSwitch("ShowProgress", &CPelkoSettings::m_showProgress, true),
    PluginSwitch("UseJoseki", &CPelkoSettings::m_useJoseki, true),
};

// Reads every stored value into `settings`; a missing one leaves its setting as it was.
void ReadPelkoSettings(CPelkoSettings& settings);
// Writes the four values; false when the store cannot be written.
bool WritePelkoSettings(const CPelkoSettings& settings);
