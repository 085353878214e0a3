// CBridgeRoutine: the reversi routine around one external engine — the settings of this copy
// of the library, the connections counted, the move request turned into an engine question
// and its answer into the routine's reply text. QtCore only (the settings store).
//
// Threads: one CBridgeRoutine is used by one thread at a time (the host never overlaps calls
// into one plug-in); its reply and name texts stay valid until its next call.
#pragma once

#include <string>

#include "plugins/bridge/CBridgeEngine.h"
#include "plugins/bridge/CBridgeSettings.h"
#include "plugins/common/CPluginReply.h"

namespace orvalis::bridge {

class CBridgeRoutine {
public:
    // `group`: the settings group of this copy of the library (BridgeGroupOfFile).
    explicit CBridgeRoutine(std::string group = "Bridge");

    // Reads the stored settings of the group.
    void LoadSettings();
    // The display name, code page 932: the configured name, else the group's.
    const char* Info();
    // RvsInit / RvsFinish: the engine stops when the last player lets go of the routine.
    int Init();
    void Finish();
    // RvsThink: the reply "%c%d|message|%f"; an engine that fails gives the square "_/",
    // which the host reads as (-1, -1), and the failure as the message. Null for a position
    // string that is not one.
    const char* Think(const char* position);

    const std::string& Group() const { return m_group; }
    CBridgeSettings m_settings;
    CBridgeEngine m_engine;

private:
    std::string Label() const;  // the name the messages begin with (UTF-8)

    std::string m_group;
    int m_connections = 0;
    CPluginReply m_reply;
    CPluginReply m_info;
};

}  // namespace orvalis::bridge
