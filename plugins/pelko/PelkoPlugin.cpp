// The reversi routine "Pelko.rvs" (and, built with PELKO_NAIVE_TABLES, "PelkoNaive.rvs" on the
// naive tables): the contract's entry points around the one CPelkoRoutine of the loaded
// library. Loading reads the settings and fills the opening tree; unloading gives the tree
// back. No exception leaves an entry point.
#include <QString>
#include <QWidget>

#include "players/contract/RvsInterface.h"
#include "plugins/common/CPluginProgressStrip.h"
#include "plugins/common/PluginWindow.h"
#include "plugins/pelko/CPelkoRoutine.h"
#include "plugins/pelko/CPelkoSetupDialog.h"

using orvalis::pelko::kPelkoNaiveTables;

namespace {

// Everything the loaded library keeps, shared by all players that use it.
CPelkoRoutine& Routine() {
    static CPelkoRoutine routine;
#if defined(PELKO_NAIVE_TABLES)
    // PelkoNaive.rvs: the same routine on the naive tables, set once before the first request.
    [[maybe_unused]] static const bool naive = [] {
        routine.m_engine.m_tables = &kPelkoNaiveTables;
        return true;
    }();
#endif
    return routine;
}

CPluginProgressStrip& Strip() {
    static CPluginProgressStrip strip(kPelkoProgressStrip);
    return strip;
}

struct CPelkoLoad {
    CPelkoLoad() {
        try {
            CPelkoRoutine& routine = Routine();
            ReadPelkoSettings(routine.m_settings);
            routine.Load();
        } catch (...) {
            // The defaults stay.
        }
    }
    ~CPelkoLoad() {
        try {
            Routine().Unload();
        } catch (...) {
        }
    }
};
const CPelkoLoad g_load;

}  // namespace

int RvsVersion(void) {
    return RVS_INTERFACE_VERSION;
}

const char* RvsInfo(void) {
    return "Pelko";
}

// The settings dialog, modal over the window; without one nothing can be set and the call
// reports Cancel.
int RvsSetup(OrvalisWindow window) {
    try {
        QWidget* owner = PluginWindowOwner(window);
        if (owner == nullptr) return 0;
        return RunPelkoSetup(owner, Routine().m_settings);
    } catch (...) {
        return 0;
    }
}

// The move request. The progress strip lives under the window only while a search of two or
// more legal moves runs, and shows the search's texts when ShowProgress is on.
const char* RvsThink(OrvalisWindow window, const char* position) {
    CPelkoRoutine& routine = Routine();
    CPluginProgressStrip& strip = Strip();
    try {
        routine.m_searchStarts = [&] {
            strip.Open(static_cast<QWidget*>(window), routine.m_settings.m_showProgress);
            routine.m_engine.m_progress = [&strip](const char* text) {
                strip.Show(QString::fromUtf8(text));
            };
        };
        routine.m_searchEnds = [&] {
            routine.m_engine.m_progress = nullptr;
            strip.Close();
        };
        return routine.Think(position);
    } catch (...) {
        routine.m_engine.m_progress = nullptr;
        strip.Close();
        return nullptr;
    }
}
