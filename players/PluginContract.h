// The host's side of both plug-in contracts: kinds, acceptance, display names, the position
// string, the think-library board, and decoding replies. Stateless functions.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/CBoard.h"
#include "players/CPluginLibrary.h"

enum : int { PLAYER_STANDARD = 0, PLAYER_THINKLIB = 1, PLAYER_ROUTINE = 2 };

// PLAYER_THINKLIB for ".btl", PLAYER_ROUTINE for ".rvs" (any case), else PLAYER_STANDARD.
int KindOf(std::string_view path);

// The routine contract: RvsThink and RvsVersion exported, version <= 103, RvsInfo exported
// above 100. The think-library contract: btl_think, btl_about, btl_version and btl_name
// exported, btl_catchdata not, version < 102.
bool AcceptsRoutine(const CPluginLibrary& library);
bool AcceptsThinkLibrary(const CPluginLibrary& library);
// Either test by kind; false for any other kind.
bool Accepts(const CPluginLibrary& library, int kind);

// Display name in code page 932, at most 255 bytes: btl_name, or RvsInfo up to its first "|"
// (a "|" inside a double-byte character does not count), or "RVS(noname)" without RvsInfo.
// A null name is empty.
std::string PluginName(const CPluginLibrary& library, int kind);

// "*|" or "0|" for the side to move, then a1..h1, a2..h8: '*' black, '0' white, '-' empty.
std::string MakePositionString(const CBoard& board, int color);
// Column order a1, a2, ..., h8: 0 empty, 1 black, 2 white.
std::array<unsigned char, 64> MakeThinkBoard(const CBoard& board);

// A routine's reply decoded: the square and the tail after it (code page 932). A null reply
// gives (-1, -1) and "ERROR(null pointer returned)"; a reply shorter than three characters
// gives (-1, -1) and an empty tail.
struct CRoutineReply {
    int x = -1;
    int y = -1;
    std::string tail;
};
CRoutineReply DecodeRoutineReply(const char* reply);

// A reply tail (code page 932) as the host keeps it, in UTF-8: the message cut to 255 bytes
// and, when the tail has a "|" of its own, "|" and the value text cut to 31 characters.
std::string NormaliseReplyTail(std::string_view cp932Tail);

// A UTF-8 reply tail split at its first "|": the message, and the value read as the C
// library reads a number (leading blanks, sign, the longest number prefix; 0 when none),
// whatever the locale. Without "|" it is all message and the value is 0.
struct CReplyParts {
    std::string message;
    float value = 0;
};
CReplyParts SplitReply(std::string_view tail);
