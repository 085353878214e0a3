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

    orvalis::nimbo::CNimboSearchSettings SearchSettings() const;
};

// The stored values, in the order they are written, with their defaults, the lowest number the
// settings dialog takes (no highest) and the texts of the dialog's controls. The dialog's rule
// that HisshoDepth is at least KansakiDepth ties two values and stays with the dialog.
inline constexpr CPluginSetting<CNimboSettings> kNimboSettingTable[] = {
    PluginNumber("Depth", &CNimboSettings::m_depth, 5, 3, kSettingMax, "&Depth"),
    PluginNumber("KansakiDepth", &CNimboSettings::m_kansakiDepth, 12, 0, kSettingMax, "E&xact"),
    PluginNumber("HisshoDepth", &CNimboSettings::m_hisshoDepth, 14, 0, kSettingMax, "&WLD"),
    PluginSwitch("ShowProgress", &CNimboSettings::m_showProgress, false,
                 QT_TRANSLATE_NOOP("CNimboSetupDialog", "思考を表示する(&T)")),
    PluginSwitch("MaemukiCut", &CNimboSettings::m_maemukiCut, false,
                 QT_TRANSLATE_NOOP("CNimboSetupDialog", "思考を高速化する（すこし弱くなる）(&M)")),
    PluginSwitch("UseJoseki", &CNimboSettings::m_useJoseki, false,
                 QT_TRANSLATE_NOOP("CNimboSetupDialog", "定石ファイルを使う(&J)")),
    PluginSwitch("ClientJoseki", &CNimboSettings::m_clientJoseki, true,
                 QT_TRANSLATE_NOOP("CNimboSetupDialog", "クライアントの定石を使用する(&C)")),
    PluginText("JosekiFile", &CNimboSettings::m_josekiFile, CNimboSettings::kMaxJosekiFile),
};

// Reads every stored value into `settings`; a value that is missing (or not a 32-bit number)
// leaves its setting as it was; a number below its lowest value reads as that value. The file
// name is cut to kMaxJosekiFile bytes.
void ReadNimboSettings(CNimboSettings& settings);
// Writes all eight values; false when the store cannot be written.
bool WriteNimboSettings(const CNimboSettings& settings);
