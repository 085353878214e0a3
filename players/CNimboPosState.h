// CNimboPosState: the Nimbo library loaded by bare name for the evaluation values, and its extra
// export NimboPosState, the value of one move. No other export of the library is called.
#pragma once

#include <string>

#include "book/BookBoard.h"
#include "players/CPluginLibrary.h"

// int NimboPosState(board, square, side, 0): the 91 cells of a BookBoard, a square number
// (column + 9 * row), the side that plays it (1 black, -1 white) and an unused 0; the value
// after the move for that side in the engine's units (hundredths).
using NimboPosStateProc = int (*)(const signed char* board, int square, int side, int unused);

// The name the library is loaded by, in the program's directory first.
inline constexpr char kNimboLibraryName[] = "Nimbo.rvs";

class CNimboPosState {
public:
    enum class CLoad { Ok, NotFound, NoExport };

    // Loads the library on its own (whatever players hold the same file) and looks the export
    // up; a library without it is unloaded again.
    CLoad Load(const std::string& programDir);
    void Unload();
    // The value of `side` playing `square` on a copy of `board`, so the library cannot change it.
    int Value(const BookBoard& board, int square, int side) const;

private:
    CPluginLibrary m_library;
    NimboPosStateProc m_posState = nullptr;
};
