// Pelko's settings: their defaults and their store, both driven by kPelkoSettingTable.
#include "plugins/pelko/CPelkoSettings.h"

namespace {

// The store's group, named like the routine.
constexpr char kGroup[] = "Pelko";

}  // namespace

CPelkoSettings::CPelkoSettings() {
    ResetPluginSettings(kPelkoSettingTable, *this);
}

void ReadPelkoSettings(CPelkoSettings& settings) {
    LoadPluginSettings(kGroup, kPelkoSettingTable, settings);
}

bool WritePelkoSettings(const CPelkoSettings& settings) {
    return SavePluginSettings(kGroup, kPelkoSettingTable, settings);
}
