// The game-record file (.kif): writing a record byte for byte, and reading back the game of its
// first two lines (start position with first mover, moves with the displayed index).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "model/CGameRecord.h"
#include "records/ImportedGame.h"

// What reading a record file gave.
struct CRecordFileRead {
    bool opened = false;  // false: "<path>が開けません", nothing was read
    // The game of the file: line 1 gives the start (and the first colour when it names a
    // position), line 2 the moves, colours inferred by legality, and the move shown. A bad
    // square or an illegal move gives the standard start without moves (movesLeftOut), a shown
    // move past the moves the last one (currentLeftOut).
    CImportedGame game;
};

// The whole file as bytes, CR LF line ends. firstColor is written for a set-up start.
std::string FormatRecordFile(const CGameRecord& record, int firstColor);
// false when the file cannot be created or written; a file already at path is then unchanged.
bool WriteRecordFile(const CGameRecord& record, int firstColor, const std::string& path);

// The game in the file. A path that is no readable regular file, a read error within the
// first two lines, or a file that cannot be a record (empty, a control byte such as NUL in the
// two lines, a line 1 that is neither "normalboard" nor 64 squares) gives opened = false.
CRecordFileRead ReadRecordFile(const std::string& path);
// The same from an open stream (the file is not closed); a null stream is not opened.
CRecordFileRead ReadRecordStream(std::FILE* file);
