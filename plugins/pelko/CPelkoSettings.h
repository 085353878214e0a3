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

// The stored values, in the order they are written, with their defaults, the ranges the
// settings dialog takes and the texts of its controls.
inline constexpr CPluginSetting<CPelkoSettings> kPelkoSettingTable[] = {
    PluginNumber("Depth", &CPelkoSettings::m_depth, 2, 1, 16,
                 QT_TRANSLATE_NOOP("CPelkoSetupDialog", "中盤読み")),
    PluginNumber("Perfect", &CPelkoSettings::m_perfect, 10, 1, 24,
                 QT_TRANSLATE_NOOP("CPelkoSetupDialog", "完全読み")),
    PluginSwitch("ShowProgress", &CPelkoSettings::m_showProgress, true,
                 QT_TRANSLATE_NOOP("CPelkoSetupDialog", "思考の表示　")),
    PluginSwitch("UseJoseki", &CPelkoSettings::m_useJoseki, true,
                 QT_TRANSLATE_NOOP("CPelkoSetupDialog", "定石の利用")),
};

// Reads every stored value into `settings`; a missing one leaves its setting as it was, and a
// number outside its range reads as the nearest end of it.
void ReadPelkoSettings(CPelkoSettings& settings);
// Writes the four values; false when the store cannot be written.
bool WritePelkoSettings(const CPelkoSettings& settings);
