// Fuzz target: any bytes read as a board text; one that reads is written and read again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/BoardText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CBoard board;
    int side = -1;
    if (!ReadBoardText(text, board, side)) {
        if (side != -1 || !board.Equals(CBoard())) std::abort();
        return 0;
    }
    if (side != BLACK && side != WHITE) std::abort();
    CBoard back;
    int backSide = -1;
    if (!ReadBoardText(FormatBoardText(board, side), back, backSide) || !back.Equals(board) ||
        backSide != side)
        std::abort();
    return 0;
}
