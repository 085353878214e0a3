// IStudyViewPort: the study view's drawing — the move values over the board and the evaluation
// graph. User-interface thread only (its results reach it through ILongWorkPort::PostToUi).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The study view's value of one legal move, drawn in its square.
struct CUiMoveValue {
    int x = 0;
    int y = 0;
    std::string text;    // "+3.5", or "+4" when exact
    bool exact = false;  // from the exact solver (or a search to the end of the game)
    bool best = false;   // the best move (emphasised)
    bool operator==(const CUiMoveValue&) const = default;
};
// The values of every legal move of one position: drawn only while the board shows exactly
// that position with that side to move, so a value never outlives its position.
struct CUiMoveValues {
    std::uint64_t black = 0;  // a1 = bit 0, b1 = bit 1, ..., h8 = bit 63
    std::uint64_t white = 0;
    int side = 0;  // BLACK or WHITE to move
    std::vector<CUiMoveValue> values;
    bool operator==(const CUiMoveValues&) const = default;
};

// One point of the evaluation graph: black's value after a move of the record.
struct CUiGraphPoint {
    int move = 0;        // the move's number, 1 for the first
    bool known = false;  // the value has been found
    double value = 0;    // discs, black's point of view
    bool exact = false;
    int mark = 0;     // 0 none, 1 a disc or more lost to the best move, 2 also one of its
                      // side's three worst
    double loss = 0;  // discs lost against the best move (marked points only)
    bool operator==(const CUiGraphPoint&) const = default;
};
struct CUiGraph {
    std::vector<CUiGraphPoint> points;  // one per move of the record, in order
    int current = 0;                    // the shown position: after this many moves
    bool operator==(const CUiGraph&) const = default;
};

class IStudyViewPort {
public:
    virtual ~IStudyViewPort() = default;
    // The move values to draw over the board from now on, until the next call; empty clears.
    virtual void ShowMoveValues(const CUiMoveValues& /*values*/) {}
    // The evaluation graph's contents, and whether its window is shown.
    virtual void ShowGraph(const CUiGraph& /*graph*/) {}
    virtual bool GraphShown() { return false; }
};
