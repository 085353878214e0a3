// The common endgame-test form of a position, one line of text: 64 characters for a1, b1, ...,
// h1, a2, ..., h8 (X black, O white, - empty), a space and the side to move (X or O). What
// follows on the line (best moves, values, a number) belongs to each file and is left to it.
//
// Threads: plain functions on values; any thread may call them at any time.
#pragma once

#include <string>
#include <string_view>

#include "engine/Position.h"
#include "engine/Square.h"

namespace orvalis::engine {

// Reads the first 66 characters of `line`; false, with `discs` and `blackToMove` untouched,
// unless they are of the form and the line ends there or goes on after a space, a tab, a
// carriage return or ';'.
constexpr bool ParsePositionLine(std::string_view line, CBlackWhite& discs, bool& blackToMove) {
    if (line.size() < 66 || line[64] != ' ' || (line[65] != 'X' && line[65] != 'O')) return false;
    if (line.size() > 66 && line[66] != ' ' && line[66] != '\t' && line[66] != '\r' &&
        line[66] != ';')
        return false;
    CBlackWhite read;
    for (int s = 0; s < 64; ++s) {
        const char c = line[static_cast<std::size_t>(s)];
        if (c == 'X')
            read.black |= SquareBit(s);
        else if (c == 'O')
            read.white |= SquareBit(s);
        else if (c != '-')
            return false;
    }
    discs = read;
    blackToMove = line[65] == 'X';
    return true;
}

// The same, as the position of the side to move.
constexpr bool ParsePositionLine(std::string_view line, CPosition& position, bool& blackToMove) {
    CBlackWhite discs;
    if (!ParsePositionLine(line, discs, blackToMove)) return false;
    position = ToMover(discs, blackToMove);
    return true;
}

// The 66 characters of the form (no line end).
inline std::string PositionLine(const CBlackWhite& discs, bool blackToMove) {
    std::string line(64, '-');
    for (int s = 0; s < 64; ++s) {
        if (discs.black & SquareBit(s)) line[static_cast<std::size_t>(s)] = 'X';
        if (discs.white & SquareBit(s)) line[static_cast<std::size_t>(s)] = 'O';
    }
    return line + (blackToMove ? " X" : " O");
}

}  // namespace orvalis::engine
