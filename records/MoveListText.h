// The move-list text exchanged through the clipboard: "F5D6C3", moves only, from the
// standard start position, passes inferred from legality on reading.
#pragma once

#include <string>
#include <string_view>

#include "model/CGameRecord.h"
#include "records/ImportedGame.h"

// Most bytes of clipboard text that are looked at; the rest is dropped.
constexpr std::size_t kPasteLimit = 1023;

// The applied moves in upper case.
std::string CopyMoveListText(const CGameRecord& record);

// The first kPasteLimit bytes of the clipboard text (up to a NUL), with every line feed,
// carriage return, tab and blank removed: the text the user is asked about.
std::string PrepareMoveListText(std::string_view clipboard);

// Reads a prepared text as a new game from the standard start, shown at its last move. false
// when a pair is not a square or a move is illegal for both sides; `game` is then untouched.
// The game names no first colour and leaves the side to move, as a new game does.
bool ReadMoveList(std::string_view text, CImportedGame& game);
// The same straight into a record: false leaves the record exactly as it was, since the text
// is read in full before it replaces anything.
bool ReadMoveListText(CGameRecord& record, std::string_view text);
