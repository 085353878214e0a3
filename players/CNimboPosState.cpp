// CNimboPosState: loading Nimbo by bare name and asking its NimboPosState.
#include "players/CNimboPosState.h"

// Ties a looked-up function pointer to the library that holds it: Load leaves both set or neither,
// Unload clears the pointer along with the library, and Value answers 0 without a pointer, which a
// caller cannot tell from a real value of 0.
CNimboPosState::CLoad CNimboPosState::Load(const std::string& programDir) {
    Unload();
    if (!m_library.LoadByBareName(programDir, kNimboLibraryName)) return CLoad::NotFound;
    m_posState = m_library.Find<NimboPosStateProc>("NimboPosState");
    if (!m_posState) {
        m_library.Unload();
        return CLoad::NoExport;
    }
    return CLoad::Ok;
}

void CNimboPosState::Unload() {
    m_posState = nullptr;
    m_library.Unload();
}

int CNimboPosState::Value(const BookBoard& board, int square, int side) const {
    if (!m_posState) return 0;
    BookBoard copy = board;
    return m_posState(reinterpret_cast<const signed char*>(copy.cells.data()), square, side, 0);
}
