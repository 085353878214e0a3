// Fuzz target: any bytes read as a transcript; a game that reads is legal move by move.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/Transcript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CImportedGame game;
    const CTranscriptRead read = ReadTranscript(text, game);
    if (!read.recognised || read.failure) {
        if (!game.moves.empty()) std::abort();
        return 0;
    }
    CBoard board;
    for (const MoveEntry& m : game.moves)
        if (!board.PutQuiet(m.x, m.y, m.color)) std::abort();
    return 0;
}
