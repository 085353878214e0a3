// The opening positions of a match: the lines of a joseki file (.jsk) that are legal move lists
// from the start, each cut to its first moves, and the order in which pairs of games use them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct COpeningLine {
    int lineNumber = 0;  // 1-based, in the file
    std::string moves;   // lower case, e.g. "f5d6c3d3"
};

// What was left out, by line number.
struct COpeningSkips {
    std::vector<int> illegal;   // not a legal move list from the start (or odd length)
    std::vector<int> finished;  // the cut line ends the game: nothing left to play
    std::vector<int> repeated;  // the cut line equals an earlier one
};

// Reads the file as the joseki reader does (pieces of at most 511 characters, ";" starts a
// comment, blanks and tabs removed, empty lines skipped) and keeps each legal line cut to
// maxMoves moves (all of them when maxMoves is 0). false when the file cannot be read.
bool ReadOpeningLines(const std::string& path, int maxMoves, std::vector<COpeningLine>& lines,
                      COpeningSkips& skips);

// Which line each of `pairs` pairs of games uses: the lines in file order, or, with `shuffle`,
// in an order drawn from `seed` (the same on every platform); both start again from the
// first when the pairs outnumber the lines.
std::vector<std::size_t> OpeningOrder(std::size_t lineCount, std::size_t pairs, bool shuffle,
                                      unsigned seed);
