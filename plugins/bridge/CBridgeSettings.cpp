// The bridge's settings: their defaults and their store, both driven by kBridgeSettingTable.
#include "plugins/bridge/CBridgeSettings.h"

#include <algorithm>

namespace orvalis::bridge {

// Ties the bridge's settings to kBridgeSettingTable: defaults, loading and saving all walk that
// table, so a new setting needs a row there to be reset or stored. The group passed to the load
// and save functions comes from the library's file name.
CBridgeSettings::CBridgeSettings() {
    ResetPluginSettings(kBridgeSettingTable, *this);
}

int CBridgeSettings::TimeoutMs() const {
    const CPluginSetting<CBridgeSettings>& timeout =
        PluginSettingOf(kBridgeSettingTable, &CBridgeSettings::m_timeout);
    // The value may lie outside the row's range, so it is clamped here; at the upper limit, 86400
    // s gives 86400000 ms, which still fits an int.
    const int seconds = std::clamp(m_timeout, timeout.minimum, timeout.maximum);
    return seconds * 1000;
}

void ReadBridgeSettings(const std::string& group, CBridgeSettings& settings) {
    LoadPluginSettings(group.c_str(), kBridgeSettingTable, settings);
}

bool WriteBridgeSettings(const std::string& group, const CBridgeSettings& settings) {
    return SavePluginSettings(group.c_str(), kBridgeSettingTable, settings);
}

std::string BridgeGroupOfFile(const std::string& path) {
    std::string name = path;
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name.erase(0, slash + 1);
    if (name.size() >= 4) {
        std::string tail = name.substr(name.size() - 4);
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return static_cast<char>(c | 0x20); });
        // "/opt/Rhino.RVS" gives "Rhino"; a bare ".rvs" becomes empty and ends as "Bridge".
        if (tail == ".rvs") name.erase(name.size() - 4);
    }
    // A group name may not hold the store's separators.
    std::replace(name.begin(), name.end(), '/', '_');
    if (name.empty()) name = "Bridge";
    return name;
}

}  // namespace orvalis::bridge
