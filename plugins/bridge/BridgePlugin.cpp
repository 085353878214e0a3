// The reversi routine "Bridge.rvs": the contract's entry points around the one CBridgeRoutine
// of the loaded library. Its settings group is named after the library's own file, so copies
// under other names run other engines. Unloading the library ends the engine. No exception
// leaves an entry point.
#include <QWidget>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include "players/contract/RvsInterface.h"
#include "plugins/bridge/CBridgeRoutine.h"
#include "plugins/bridge/CBridgeSetupDialog.h"
#include "plugins/common/PluginWindow.h"

using orvalis::bridge::BridgeGroupOfFile;
using orvalis::bridge::CBridgeRoutine;
using orvalis::bridge::CBridgeSettings;
using orvalis::bridge::RunBridgeSetup;
using orvalis::bridge::WriteBridgeSettings;

namespace {

// The path of this library file.
std::string OwnFile() {
#if defined(_WIN32)
    HMODULE module = nullptr;
    GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCSTR>(&OwnFile), &module);
    char path[MAX_PATH] = {};
    GetModuleFileNameA(module, path, MAX_PATH);
    return path;
#else
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&OwnFile), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return info.dli_fname;
#endif
}

CBridgeRoutine& Routine() {
    static CBridgeRoutine routine(BridgeGroupOfFile(OwnFile()));
    return routine;
}

struct CBridgeLoad {
    CBridgeLoad() {
        try {
            Routine().LoadSettings();
        } catch (...) {
            // The defaults stay.
        }
    }
    ~CBridgeLoad() {
        try {
            Routine().m_engine.Stop();
        } catch (...) {
        }
    }
};
const CBridgeLoad g_load;

}  // namespace

int RvsVersion(void) {
    return RVS_INTERFACE_VERSION;
}

const char* RvsInfo(void) {
    try {
        return Routine().Info();
    } catch (...) {
        return "Bridge";
    }
}

int RvsInit(OrvalisWindow) {
    try {
        return Routine().Init();
    } catch (...) {
        return 0;
    }
}

int RvsFinish(OrvalisWindow) {
    try {
        Routine().Finish();
    } catch (...) {
    }
    return 0;
}

// The settings dialog, modal over the window; without one nothing can be set.
int RvsSetup(OrvalisWindow window) {
    try {
        QWidget* owner = PluginWindowOwner(window);
        if (owner == nullptr) return 0;
        CBridgeRoutine& routine = Routine();
        const std::string group = routine.Group();
        const int done = RunBridgeSetup(owner, group, routine.m_settings,
                                        [&group](const CBridgeSettings& settings) {
                                            return WriteBridgeSettings(group, settings);
                                        });
        // A running engine started with other settings is restarted at the next request.
        return done;
    } catch (...) {
        return 0;
    }
}

const char* RvsThink(OrvalisWindow, const char* position) {
    try {
        return Routine().Think(position);
    } catch (...) {
        return nullptr;
    }
}
