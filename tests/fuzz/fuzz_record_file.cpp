// Fuzz target: any bytes read as a .kif record file, then written back and read again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "records/RecordFile.h"

// Loads the bytes into a game, checks its length and current position against their limits, then
// aborts unless the text written from that game loads back with the same moves and position.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty buffer can be refused by fmemopen, so empty input uses an empty temporary file;
    // "rb" keeps the const data unwritten despite the cast.
    std::FILE* f = size ? fmemopen(const_cast<std::uint8_t*>(data), size, "rb") : std::tmpfile();
    if (!f) return 0;
    CGameRecord record;
    int firstColor = BLACK;
    const CRecordFileRead read = ReadRecordStream(f);
    std::fclose(f);
    // If nothing opened, the untouched record still goes through the round trip below.
    if (read.opened) LoadImportedGame(read.game, record, firstColor);
    if (record.Current() < 0 || record.Current() > record.Length() ||
        record.Length() > CGameRecord::kMaxMoves)
        std::abort();
    // Whatever was read writes and reads back to the same game.
    std::string text = FormatRecordFile(record, firstColor);
    std::FILE* again = fmemopen(text.data(), text.size(), "rb");
    CGameRecord back;
    int backColor = BLACK;
    const CRecordFileRead result = ReadRecordStream(again);
    std::fclose(again);
    if (!result.opened) std::abort();
    LoadImportedGame(result.game, back, backColor);
    // Only this second read must leave nothing out; the raw input may lose moves.
    if (result.game.movesLeftOut || result.game.currentLeftOut ||
        back.Length() != record.Length() || back.Current() != record.Current())
        std::abort();
    // The lengths are equal by now, so i is valid in both games.
    for (int i = 0; i < back.Length(); ++i)
        if (back.Move(i).x != record.Move(i).x || back.Move(i).y != record.Move(i).y ||
            back.Move(i).color != record.Move(i).color)
            std::abort();
    return 0;
}
