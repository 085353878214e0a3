// Fuzz target: any bytes pasted as a move-list text over a game; one that fails leaves the
// game as it was.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "records/MoveListText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text =
        PrepareMoveListText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (text.size() > kPasteLimit) std::abort();
    CGameRecord record;
    if (!ReadMoveListText(record, "E6F4C3")) std::abort();
    record.GoTo(1);
    const bool ok = ReadMoveListText(record, text);
    if (!ok && (CopyMoveListText(record) != "E6" || record.Length() != 3)) std::abort();
    if (ok && CopyMoveListText(record).size() != 2u * record.Length()) std::abort();
    return 0;
}
