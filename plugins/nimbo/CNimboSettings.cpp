// Nimbo's settings: their defaults and their store, both driven by kNimboSettingTable.
#include "plugins/nimbo/CNimboSettings.h"

using orvalis::nimbo::CNimboSearchSettings;

namespace {

// The store's group, named like the routine.
constexpr char kGroup[] = "Nimbo";

}  // namespace

CNimboSettings::CNimboSettings() {
    ResetPluginSettings(kNimboSettingTable, *this);
}

CNimboSearchSettings CNimboSettings::SearchSettings() const {
    CNimboSearchSettings search;
    search.m_depth = m_depth;
    search.m_kansakiDepth = m_kansakiDepth;
    search.m_hisshoDepth = m_hisshoDepth;
    search.m_maemukiCut = m_maemukiCut;
    return search;
}

void ReadNimboSettings(CNimboSettings& settings) {
    LoadPluginSettings(kGroup, kNimboSettingTable, settings);
}

bool WriteNimboSettings(const CNimboSettings& settings) {
    return SavePluginSettings(kGroup, kNimboSettingTable, settings);
}
