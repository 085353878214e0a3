// Fuzz target: any bytes read as a GGF file; every game that reads is written and read again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/GgfFile.h"

// A broken rule calls abort, which libFuzzer reports as a crash; input that yields only failures
// still passes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<CImportedGame> games;
    std::vector<CImportFailure> failures;
    ReadGgfGames(text, games, failures);
    // Even empty input must leave at least one game or one failure.
    if (games.empty() && failures.empty()) std::abort();
    for (const CImportedGame& game : games) {
        if (game.moves.size() > static_cast<std::size_t>(CGameRecord::kMaxMoves)) std::abort();
        CGameRecord record;
        int firstColor = BLACK;
        LoadImportedGame(game, record, firstColor);
        CImportedGame back;
        // A true result from ReadGgfGame means failure here.
        if (ReadGgfGame(FormatGgfGame(record, firstColor, game.info, "now"), back)) std::abort();
        // With an empty date, info may differ after the round trip, but the record must still hold
        // the game.
        if (!RecordHoldsGame(record, back) || !(back.info == game.info || game.info.date.empty()))
            std::abort();
    }
    return 0;
}
