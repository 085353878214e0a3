// The reversi routine "Nimbo.rvs": the contract's entry points and NimboPosState around the
// one CNimboRoutine of the loaded library. No exception leaves an entry point.
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <ctime>

#include "players/contract/RvsInterface.h"
#include "plugins/common/CPluginProgressStrip.h"
#include "plugins/common/PluginWindow.h"
#include "plugins/nimbo/CNimboRoutine.h"
#include "plugins/nimbo/CNimboSetupDialog.h"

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

CPluginProgressStrip& Strip() {
    static CPluginProgressStrip strip(kNimboProgressStrip);
    return strip;
}

}  // namespace

int RvsVersion(void) {
    return RVS_INTERFACE_VERSION;
}

const char* RvsInfo(void) {
    return "Nimbo";
}

// The settings dialog "設定 - Nimbo", modal over the window; without one nothing can be set
// and the call reports Cancel.
int RvsSetup(OrvalisWindow window) {
    try {
        QWidget* owner = PluginWindowOwner(window);
        if (owner == nullptr) return 0;
        return RunNimboSetup(owner, Routine().m_settings);
    } catch (...) {
        return 0;
    }
}

// Takes a use of the opening tree and loads the joseki file when that is switched on. A
// failed load is reported in a message box over the window and still connects.
int RvsInit(OrvalisWindow window) {
    try {
        int line = 0;
        if (!Routine().Init(line)) {
            if (QWidget* owner = PluginWindowOwner(window)) ShowJosekiError(owner, line);
        }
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

// The move request. A progress strip lives under the window for the time of the request
// and shows the routine's texts when ShowProgress is on.
const char* RvsThink(OrvalisWindow window, const char* position) {
    CNimboRoutine& routine = Routine();
    CPluginProgressStrip& strip = Strip();
    try {
        BookBoard board;
        int side = 0;
        if (!DecodeNimboPosition(position, board, side)) return nullptr;
        strip.Open(static_cast<QWidget*>(window), routine.m_settings.m_showProgress);
        routine.m_progress = [&strip](const char* text) { strip.Show(QString::fromUtf8(text)); };
        const char* reply = routine.Think(board, side);
        routine.m_progress = nullptr;
        strip.Close();
        return reply;
    } catch (...) {
        routine.m_progress = nullptr;
        strip.Close();
        return nullptr;
    }
}

// The host's evaluation tool: the value of one move for the side that plays it.
ORVALIS_EXTERN_C ORVALIS_PLUGIN_EXPORT int NimboPosState(const signed char* board, int square,
                                                         int side, int);

namespace {

// Whether the caller's cells form a position: the border all 100, every square a stone or
// empty. The searches walk lines until they meet the border, so any other board would lead
// them outside the 91 cells; such a board is valued 0, like an illegal move.
bool IsPosition(const BookBoard& board) {
    for (std::size_t i = 0; i < board.cells.size(); ++i) {
        const int cell = board.cells[i];
        if (!IsBookSquare(static_cast<int>(i)) ? cell != BOOK_BORDER : (cell < -1 || cell > 1))
            return false;
    }
    return true;
}

}  // namespace

int NimboPosState(const signed char* board, int square, int side, int) {
    try {
        if (board == nullptr) return 0;
        BookBoard copy;
        for (std::size_t i = 0; i < copy.cells.size(); ++i)
            copy.cells[i] = static_cast<std::int8_t>(board[i]);
        if (!IsPosition(copy) || (side != BOOK_BLACK && side != BOOK_WHITE)) return 0;
        return Routine().PosState(copy, square, side);
    } catch (...) {
        return 0;
    }
}
