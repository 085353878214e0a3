// Replaying a text of move pairs ("f5d6", either case) into a list of moves, with the color of
// each move inferred from legality; shared by the record file and the move-list text.
#pragma once

#include <string_view>
#include <vector>

#include "model/CGameRecord.h"

// Plays the pairs on `scratch` starting with `color` to move and appends each to `moves`.
// A pair that is not a square, or a move illegal for both sides, stops with false; the
// moves before it stay appended. A final odd character is ignored.
bool ReplayMovePairs(std::vector<MoveEntry>& moves, CBoard& scratch, int color,
                     std::string_view pairs);
