// IHostPort: the program around the controller, as the plug-ins and the tools see it — the
// window that owns the plug-ins' windows, the program's own directory, and the timing of each
// computer move. User-interface thread only.
#pragma once

#include <string>

#include "players/contract/PluginExport.h"

class IHostPort {
public:
    virtual ~IHostPort() = default;
    // Owner of the plug-ins' windows (null when there is none).
    virtual OrvalisWindow Window() = 0;
    // The running program's own directory, searched first for libraries named without one;
    // empty when there is none to search.
    virtual std::string ProgramDirectory() = 0;
    // A computer move finished after `seconds` of thinking (for tools that time players).
    virtual void ComputerMoveTimed(int /*color*/, double /*seconds*/) {}
};
