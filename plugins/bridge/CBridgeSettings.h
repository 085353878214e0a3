// CBridgeSettings: what the bridge needs to run one engine — its command line, its protocol,
// its strength, the name shown for it and the time limit on its answers — declared with their
// stored names and defaults in one table. Each copy of the bridge library keeps them in the
// plug-ins' settings store under a group named after its own file ("Bridge" for Bridge.rvs,
// "Rhino" for a copy named Rhino.rvs).
//
// Threads: CBridgeSettings is a plain value, any thread may use its own copy; the store is read
// and written by one thread at a time (each call opens it afresh).
#pragma once

#include <string>

#include "plugins/common/PluginSettings.h"

namespace orvalis::bridge {

enum class CBridgeProtocol { Gtp = 0, Nboard = 1 };

struct CBridgeSettings {
    // Every setting at its default from kBridgeSettingTable.
    CBridgeSettings();

    std::string m_command;  // program and arguments, split without a shell
    int m_protocol = 0;     // CBridgeProtocol
    int m_depth = 0;        // search depth asked of an NBoard engine; 0 leaves the engine's own
    int m_moveSeconds = 0;  // seconds per move asked of a GTP engine; 0 leaves the engine's own
    std::string m_name;     // shown for the player; empty: the library's own name
    int m_timeout = 120;    // seconds the engine may take for one move, all its commands together

    CBridgeProtocol Protocol() const {
        return m_protocol == 1 ? CBridgeProtocol::Nboard : CBridgeProtocol::Gtp;
    }
    // The time limit in milliseconds, at least one second.
    int TimeoutMs() const;
};

// The stored values with their defaults and the ranges the settings dialog takes.
inline constexpr CPluginSetting<CBridgeSettings> kBridgeSettingTable[] = {
    PluginText("Command", &CBridgeSettings::m_command, 1024),
    PluginChoice("Protocol", &CBridgeSettings::m_protocol, 0, 2),
    PluginNumber("Depth", &CBridgeSettings::m_depth, 0, 0, 60),
    PluginNumber("MoveSeconds", &CBridgeSettings::m_moveSeconds, 0, 0, 3600),
    PluginText("Name", &CBridgeSettings::m_name, 255),
    PluginNumber("Timeout", &CBridgeSettings::m_timeout, 120, 1, 24 * 3600),
};

// Reads every stored value of `group` into `settings`; a missing one leaves its setting.
void ReadBridgeSettings(const std::string& group, CBridgeSettings& settings);
// Writes them; false when the store cannot be written.
bool WriteBridgeSettings(const std::string& group, const CBridgeSettings& settings);

// The group of a library file: its name without the folder and without ".rvs" (any case);
// "Bridge" when nothing is left.
std::string BridgeGroupOfFile(const std::string& path);

}  // namespace orvalis::bridge
