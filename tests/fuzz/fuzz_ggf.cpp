// Fuzz target: any bytes read as a GGF file and as a pasted BO value; every game that reads is
// written, read again and written again: the game and its information come back, and the second
// text is the first.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/GgfFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CBoard board;
    int side = BLACK;
    ReadGgfBoard(text, board, side);
    LooksLikeGgf(text);
    std::vector<CImportedGame> games;
    std::vector<CImportFailure> failures;
    ReadGgfGames(text, games, failures);
    if (games.empty() && failures.empty()) std::abort();
    const CGgfOwnGame own{"b", "w", "+0.000", "now"};
    for (const CImportedGame& game : games) {
        if (game.moves.size() > static_cast<std::size_t>(CGameRecord::kMaxMoves)) std::abort();
        CGameRecord record;
        int firstColor = BLACK;
        LoadImportedGame(game, record, firstColor);
        const std::string written = FormatGgfGame(record, firstColor, &game, own);
        CImportedGame back;
        if (ReadGgfGame(written, back)) std::abort();
        if (!RecordHoldsGame(record, back)) std::abort();
        CGameInfo info = back.info;
        if (game.info.result.empty()) info.result.clear();
        if (!(info == game.info)) std::abort();
        if (FormatGgfGame(record, firstColor, &back, own) != written) std::abort();
        // Written as a game of this program, it reads back too.
        if (ReadGgfGame(FormatGgfGame(record, firstColor, nullptr, own), back) ||
            !RecordHoldsGame(record, back))
            std::abort();
    }
    return 0;
}
