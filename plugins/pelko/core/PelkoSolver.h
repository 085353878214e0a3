// A fast endgame solver on the position layer's bitboards (engine/Bitboard.h, its move rule
// too) for Pelko's endgame searches: the game value of a
// position for the side to move, in discs, where a finished game is worth its disc difference
// and a wipeout 64 (empty squares count for nobody). Alpha-beta, fail-soft, with fastest-first
// move ordering and a transposition table of proven bounds. The value of a position depends on
// the position alone, so neither the order nor the table changes a result; CPelkoEngine uses
// it to answer exactly what its literal endgame search would answer.
//
// Threads: one Solve per CPelkoSolver at a time (its table and node count are its own); different
// solvers may solve on different threads at once.
#pragma once

#include <cstdint>
#include <vector>

namespace orvalis::pelko {

class CPelkoSolver {
public:
    // A value v of the position with `player` to move such that: v <= alpha means the game
    // value is at most v, v >= beta means it is at least v, anything between is the value.
    int Solve(std::uint64_t player, std::uint64_t opponent, int alpha, int beta);

    std::uint64_t m_nodes = 0;

private:
    // Zero (m_used 0) is an empty slot, so that the table is made as zeroed memory.
    struct Entry {
        std::uint64_t m_player;
        std::uint64_t m_opponent;
        std::int8_t m_lower;
        std::int8_t m_upper;
        std::uint8_t m_move;  // best move's bit, 64 for none
        std::uint8_t m_used;
    };
    static constexpr int kTableBits = 16;
    static constexpr int kTableMin = 7;  // empty squares from which the table is used
    static constexpr int kOrderMin = 6;  // ... from which moves are ordered by mobility

    int Search(std::uint64_t player, std::uint64_t opponent, int alpha, int beta, int empties);
    int Small(std::uint64_t player, std::uint64_t opponent, int alpha, int beta, int empties,
              bool passed);
    Entry& Slot(std::uint64_t player, std::uint64_t opponent);

    std::vector<Entry> m_table;  // made at the first search that needs it
};

}  // namespace orvalis::pelko
