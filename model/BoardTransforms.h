// The edit transforms of board-setup mode, on the 64 playable squares of a board.
#pragma once

#include "model/CBoard.h"

void SwapColors(CBoard& board);     // black <-> white, empty stays
void RemoveAll(CBoard& board);      // every square empty
void FlipTopBottom(CBoard& board);  // (x, y) <-> (x, 9 - y)
void FlipLeftRight(CBoard& board);  // (x, y) <-> (9 - x, y)
void RotateLeft(CBoard& board);     // anticlockwise: (x, y) -> (y, 9 - x); a1 goes to a8
void RotateRight(CBoard& board);    // clockwise: (x, y) -> (9 - y, x); a1 goes to h1
