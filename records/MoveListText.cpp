// The clipboard move-list text.
#include "records/MoveListText.h"

#include "records/MovePairs.h"

// Writes a record's applied moves as text and reads such text back. ReadMoveList replays the pairs
// into a game of its own, and only a complete replay reaches the caller or the record. Neither
// reader strips blanks, so the text must go through PrepareMoveListText first.
std::string CopyMoveListText(const CGameRecord& record) {
    return record.MovesText();
}

std::string PrepareMoveListText(std::string_view clipboard) {
    const std::size_t nul = clipboard.find('\0');
    if (nul != std::string_view::npos) clipboard = clipboard.substr(0, nul);
    // Cut before the blanks are removed, so they count towards the limit.
    clipboard = clipboard.substr(0, kPasteLimit);
    std::string text;
    text.reserve(clipboard.size());
    for (char c : clipboard)
        if (c != '\n' && c != '\r' && c != '\t' && c != ' ') text.push_back(c);
    return text;
}

bool ReadMoveList(std::string_view text, CImportedGame& game) {
    CImportedGame read;
    CBoard scratch;
    if (!ReplayMovePairs(read.moves, scratch, BLACK, text)) return false;
    read.namesFirstColor = false;
    game = std::move(read);
    return true;
}

bool ReadMoveListText(CGameRecord& record, std::string_view text) {
    CImportedGame game;
    if (!ReadMoveList(text, game)) return false;
    int firstColor = BLACK;
    LoadImportedGame(game, record, firstColor);
    return true;
}
