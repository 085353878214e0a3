// Transcripts: the moves of a game from the standard start as people write them, "F5 D6 C3",
// "f5d6c3", "1. f5 d6 2. c3", "1) f5 d6", "f5-d6-c3", "f5; d6", "f5, d6, c3 34-30", with
// "--", "pass", "PA", "PS" or "パス" for a pass, in full-width characters too ("Ｆ５　Ｄ６").
// Passes that are not written are inferred from legality, as in the move-list text.
#pragma once

#include <string_view>

#include "records/ImportedGame.h"

struct CTranscriptRead {
    bool recognised = false;  // the text is made only of moves, passes, move numbers,
                              // blanks and separators, with at least one move or pass
    bool marked = false;      // it has more than moves and what the move-list text removes
                              // (blank, tab, line ends): a number, a separator, a pass,
                              // a full-width character or a byte-order mark
    CImportFailure failure;   // a move that cannot be played (the text was recognised)
};

// Reads the text as a transcript into `game` (standard start, black first, no information).
CTranscriptRead ReadTranscript(std::string_view text, CImportedGame& game);
