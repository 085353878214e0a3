// The game-record file (.kif): writing a record byte for byte, and reading back its first
// two lines (start position with first mover, moves with the displayed index).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "model/CGameRecord.h"

// What reading a record did; the caller shows the messages in this order.
struct CRecordReadResult {
    bool opened = true;        // false: "<path>が開けません", nothing was changed
    bool movesFailed = false;  // a bad square or an illegal move: the record was emptied
    bool indexFailed = false;  // the saved index was past the moves read: shown at the last
};

// The whole file as bytes, CR LF line ends. firstColor is written for a set-up start.
std::string FormatRecordFile(const CGameRecord& record, int firstColor);
// false when the file cannot be created or written; a file already at path is then unchanged.
bool WriteRecordFile(const CGameRecord& record, int firstColor, const std::string& path);

// Replaces the record by the game in the file: the record is reset to the standard start
// first, line 1 gives the start (and sets firstColor when it names one), line 2 the moves,
// colors inferred by legality. The caller resets its own game state after the call (unless
// opened is false) and, after movesFailed, again. A path that is no readable regular file, or
// a read error within the first two lines, gives opened = false and changes nothing.
CRecordReadResult ReadRecordFile(CGameRecord& record, int& firstColor, const std::string& path);
// The same from an open stream (the file is not closed); a null stream is not opened.
CRecordReadResult ReadRecordStream(CGameRecord& record, int& firstColor, std::FILE* file);
