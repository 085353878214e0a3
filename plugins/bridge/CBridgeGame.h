// CBridgeGame: the game the engine has been told, as moves from the standard start position,
// and how a position the host asks about is reached from it: by the moves since the last
// request (the opponent's move, a pass), or else by a game from the start that leads to it,
// found by a bounded search. Engines of the move-list protocol need such a game; the others
// are given the board itself when none is found. Standard C++ only. The board is the position
// layer's bitboards (engine/Bitboard.h) and plays by its move rule.
//
// Threads: CBridgeBoard is a plain value and the free functions keep no state: any thread may
// use them. One CBridgeGame is used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvalis::bridge {

// Squares 0..63 in the position string's order (a1, b1, ..., h8); kPass for a pass.
inline constexpr int kBridgePass = -1;
inline constexpr int kBridgeBlack = 0;
inline constexpr int kBridgeWhite = 1;

struct CBridgeBoard {
    std::uint64_t m_discs[2] = {0, 0};  // black, white; bit = square

    static CBridgeBoard Start();
    bool operator==(const CBridgeBoard&) const = default;
    std::uint64_t Empty() const { return ~(m_discs[0] | m_discs[1]); }
    // The legal squares of `side`, as bits.
    std::uint64_t Moves(int side) const;
    // Plays a legal `square` for `side`.
    void Play(int square, int side);
    int At(int square) const;  // kBridgeBlack, kBridgeWhite or -1
};

struct CBridgeMove {
    int m_square;  // 0..63 or kBridgePass
    int m_side;
    bool operator==(const CBridgeMove&) const = default;
};

// Square text "f5" (lower case) of 0..63.
std::string BridgeSquareText(int square);
// 0..63 of "F5"/"f5", -1 otherwise.
int BridgeSquareOf(std::string_view text);

// Decodes a 66-character position string; false when it is not one.
bool DecodeBridgePosition(const char* position, CBridgeBoard& board, int& side);

class CBridgeGame {
public:
    CBridgeGame() { Reset(); }

    // Back to the standard start position, black to move, no moves.
    void Reset();
    // A game that starts from `board` with `side` to move (for engines that take a board).
    void SetUp(const CBridgeBoard& board, int side);
    // Makes the game lead to `target` with `side` to move: by the moves played since (any
    // number of plies, passes included, searched from the game as it is; a long run within
    // `budget` search nodes), or else by a game from the standard start found within
    // `budget` nodes. `added` gets the moves appended to the
    // game as it was; `restarted` is true when the game had to be replaced by one from the
    // start (all of it is then in `added`). false when neither works: the game is then the
    // standard start without moves.
    bool Follow(const CBridgeBoard& target, int side, std::vector<CBridgeMove>& added,
                bool& restarted, long budget = 2000000);
    // Appends the engine's own move (a legal one, or a pass).
    void Append(const CBridgeMove& move);

    // True when the game starts from the standard start position.
    bool FromStart() const {
        return m_start == CBridgeBoard::Start() && m_startSide == kBridgeBlack;
    }
    const CBridgeBoard& StartBoard() const { return m_start; }
    int StartSide() const { return m_startSide; }
    const std::vector<CBridgeMove>& Moves() const { return m_moves; }
    const CBridgeBoard& Board() const { return m_board; }
    int ToMove() const { return m_toMove; }

private:
    CBridgeBoard m_start;
    int m_startSide = kBridgeBlack;
    std::vector<CBridgeMove> m_moves;
    CBridgeBoard m_board;
    int m_toMove = kBridgeBlack;
};

}  // namespace orvalis::bridge
