// The 64-character board text of the Othello programs: the squares a1..h1, a2..h8 ("X", "*" or
// "B" black, "O", "0" or "W" white, "-", "." or "_" empty, blanks and line ends anywhere
// between them), then the side to move in the same letters, as "black" / "white" (also
// "Black to move"), or as "黒番" / "白番"; an OBF line's rated moves ("X; G8:+18; H5:+6;")
// may follow. Full-width characters and a byte-order mark are read as their ASCII.
#pragma once

#include <string>
#include <string_view>

#include "model/CBoard.h"

// The position and side of a board text; false (board and side untouched) when the text is
// not exactly one board text.
bool ReadBoardText(std::string_view text, CBoard& board, int& side);
// "XO-...-- X": the 64 squares in "X", "O" and "-", a blank, and the side to move.
std::string FormatBoardText(const CBoard& board, int side);
