// The reversi routine "Nimbo.rvs": the contract's entry points and NimboPosState around the
// one CNimboRoutine of the loaded library. No exception leaves an entry point.
#include <cstdlib>
#include <ctime>

#include "NimboRoutine.h"
#include "RvsInterface.h"

namespace {

// Everything the loaded library keeps, shared by all players that use it.
CNimboRoutine& Routine() {
    static CNimboRoutine routine;
    return routine;
}

// Loading the library: seed the generators from the clock and read the stored settings.
struct CNimboLoad {
    CNimboLoad() {
        try {
            const auto now = static_cast<unsigned>(std::time(nullptr));
            std::srand(now);
            Routine().m_tree.Seed(now);
            ReadNimboSettings(Routine().m_settings);
        } catch (...) {
            // The defaults stay.
        }
    }
};
const CNimboLoad g_load;

}  // namespace

int RvsVersion(void) {
    return RVS_INTERFACE_VERSION;
}

const char* RvsInfo(void) {
    return "Nimbo";
}

// The settings dialog "設定 - Nimbo" comes with the plug-in's user interface, which is not
// built yet; until then there is nothing to set here and the call reports Cancel.
int RvsSetup(OrvalisWindow) {
    return 0;
}

// Takes a use of the opening tree and loads the joseki file when that is switched on. A
// failed load still connects; its message box comes with the user interface.
int RvsInit(OrvalisWindow) {
    try {
        int line = 0;
        Routine().Init(line);
    } catch (...) {
    }
    return 1;
}

int RvsFinish(OrvalisWindow) {
    try {
        Routine().Finish();
    } catch (...) {
    }
    return 0;
}

int RvsClientOpeningBook(void) {
    return Routine().m_settings.m_clientJoseki ? 1 : 0;
}

// The progress strip under the window (created and destroyed around each request, fed from
// the routine's m_progress) comes with the user interface; until then nothing is shown.
const char* RvsThink(OrvalisWindow, const char* position) {
    try {
        return Routine().Think(position);
    } catch (...) {
        return nullptr;
    }
}

// The host's evaluation tool: the value of one move for the side that plays it.
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int NimboPosState(const signed char* board, int square,
                                                         int side, int);

int NimboPosState(const signed char* board, int square, int side, int) {
    try {
        if (board == nullptr) return 0;
        BookBoard copy;
        for (std::size_t i = 0; i < copy.cells.size(); ++i)
            copy.cells[i] = static_cast<std::int8_t>(board[i]);
        return Routine().PosState(copy, square, side);
    } catch (...) {
        return 0;
    }
}
