// The clipboard move-list text.
#include "records/MoveListText.h"

#include "records/MovePairs.h"

std::string CopyMoveListText(const CGameRecord& record) {
    return record.MovesText();
}

std::string PrepareMoveListText(std::string_view clipboard) {
    const std::size_t nul = clipboard.find('\0');
    if (nul != std::string_view::npos) clipboard = clipboard.substr(0, nul);
    clipboard = clipboard.substr(0, kPasteLimit);
    std::string text;
    text.reserve(clipboard.size());
    for (char c : clipboard)
        if (c != '\n' && c != '\r' && c != '\t' && c != ' ') text.push_back(c);
    return text;
}

bool ReadMoveListText(CGameRecord& record, std::string_view text) {
    // A text that fails half-way must not cost the user the game on the board.
    CGameRecord read;
    CBoard scratch;
    if (!ReplayMovePairs(read, scratch, BLACK, text)) return false;
    record.SetStandardStart();
    for (int i = 0; i < read.Length(); ++i) {
        const MoveEntry& m = read.Move(i);
        record.Append(m.x, m.y, m.color);
    }
    record.GoLast();
    return true;
}
