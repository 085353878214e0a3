// Transcripts: the moves of a game from the standard start as people write them, "F5 D6 C3",
// "f5d6c3", "1. f5 d6 2. c3", "f5, d6, c3", with "--" or "pass" for a pass. Passes that are
// not written are inferred from legality, as in the move-list text.
#pragma once

#include <string_view>

#include "records/ImportedGame.h"

struct CTranscriptRead {
    bool recognised = false;  // the text is made only of moves, passes, move numbers,
                              // blanks and commas, with at least one move or pass
    bool marked = false;      // it has a move number, a comma or a pass: more than the
                              // move-list text allows
    CImportFailure failure;   // a move that cannot be played (the text was recognised)
};

// Reads the text as a transcript into `game` (standard start, black first, no information).
CTranscriptRead ReadTranscript(std::string_view text, CImportedGame& game);
