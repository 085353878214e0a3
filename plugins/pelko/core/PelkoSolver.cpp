// The bitboard endgame solver. Values follow Pelko's scoring: the disc difference of a
// finished game, 64 (with its sign) when one colour has no stone left.
#include "plugins/pelko/core/PelkoSolver.h"

#include <bit>

#include "engine/Bitboard.h"

namespace orvalis::pelko {

using engine::Flips;
using engine::LegalMoves;

namespace {

constexpr std::uint64_t kNotA = 0xfefefefefefefefeULL;  // every column but a
constexpr std::uint64_t kNotH = 0x7f7f7f7f7f7f7f7fULL;  // every column but h
constexpr std::uint64_t kCorners = 0x8100000000000081ULL;
constexpr int kDeepOrder = 12;
constexpr int kStableMin = 8;  // empty squares from which stable stones may cut
constexpr std::uint64_t kQuadrants[4] = {0x000000000f0f0f0fULL, 0x00000000f0f0f0f0ULL,
                                         0x0f0f0f0f00000000ULL, 0xf0f0f0f000000000ULL};

// The value of a finished game for the player with `player` stones.
inline int Final(std::uint64_t player, std::uint64_t opponent) {
    if (opponent == 0) return 64;
    if (player == 0) return -64;
    return std::popcount(player) - std::popcount(opponent);
}

inline std::uint64_t Hash(std::uint64_t player, std::uint64_t opponent) {
    std::uint64_t h =
        player * 0x9e3779b97f4a7c15ULL ^ (opponent + 0x632be59bd9b4e019ULL) * 0xc2b2ae3d27d4eb4fULL;
    return h ^ (h >> 29);
}

// Every row, column and diagonal of the board as a set of squares.
struct CLines {
    std::uint64_t m_rows[8], m_columns[8], m_diagonals[15], m_antidiagonals[15];
    CLines() : m_rows{}, m_columns{}, m_diagonals{}, m_antidiagonals{} {
        for (int bit = 0; bit < 64; ++bit) {
            const int x = bit % 8;
            const int y = bit / 8;
            const std::uint64_t b = std::uint64_t{1} << bit;
            m_rows[y] |= b;
            m_columns[x] |= b;
            m_diagonals[x - y + 7] |= b;
            m_antidiagonals[x + y] |= b;
        }
    }
};
const CLines kLines;

// Stones of `stones` that no move can ever flip: along each of the four lines through a
// stone either the line is full (no move can be made on it), or a neighbour on the line is the
// edge or such a stone of the same colour (a flip along the line would have to flip it too).
std::uint64_t StableStones(std::uint64_t stones, std::uint64_t occupied) {
    constexpr std::uint64_t kColumnsAH = 0x8181818181818181ULL;
    constexpr std::uint64_t kRows18 = 0xff000000000000ffULL;
    constexpr std::uint64_t kEdges = kColumnsAH | kRows18;
    std::uint64_t fullRows = 0, fullColumns = 0, fullDiagonals = 0, fullAntidiagonals = 0;
    for (const std::uint64_t line : kLines.m_rows)
        if ((occupied & line) == line) fullRows |= line;
    for (const std::uint64_t line : kLines.m_columns)
        if ((occupied & line) == line) fullColumns |= line;
    for (const std::uint64_t line : kLines.m_diagonals)
        if ((occupied & line) == line) fullDiagonals |= line;
    for (const std::uint64_t line : kLines.m_antidiagonals)
        if ((occupied & line) == line) fullAntidiagonals |= line;
    std::uint64_t stable = 0;
    while (true) {
        const std::uint64_t horizontal =
            fullRows | kColumnsAH | ((stable << 1) & kNotA) | ((stable >> 1) & kNotH);
        const std::uint64_t vertical = fullColumns | kRows18 | (stable << 8) | (stable >> 8);
        const std::uint64_t diagonal =
            fullDiagonals | kEdges | ((stable << 9) & kNotA) | ((stable >> 9) & kNotH);
        const std::uint64_t antidiagonal =
            fullAntidiagonals | kEdges | ((stable << 7) & kNotH) | ((stable >> 7) & kNotA);
        const std::uint64_t next = stones & horizontal & vertical & diagonal & antidiagonal;
        if (next == stable) return stable;
        stable = next;
    }
}

}  // namespace

CPelkoSolver::Entry& CPelkoSolver::Slot(std::uint64_t player, std::uint64_t opponent) {
    if (m_table.empty()) m_table.resize(std::size_t{1} << kTableBits);
    return m_table[Hash(player, opponent) & ((std::size_t{1} << kTableBits) - 1)];
}

int CPelkoSolver::Solve(std::uint64_t player, std::uint64_t opponent, int alpha, int beta) {
    const int empties = 64 - std::popcount(player | opponent);
    return Search(player, opponent, alpha, beta, empties);
}

int CPelkoSolver::Small(std::uint64_t player, std::uint64_t opponent, int alpha, int beta,
                        int empties, bool passed) {
    ++m_nodes;
    const std::uint64_t empty = ~(player | opponent);
    if (empties == 1) {
        const int bit = std::countr_zero(empty);
        if (const std::uint64_t f = Flips(bit, player, opponent); f != 0)
            return Final(player | f | (std::uint64_t{1} << bit), opponent & ~f);
        if (const std::uint64_t f = Flips(bit, opponent, player); f != 0)
            return Final(player & ~f, opponent | f | (std::uint64_t{1} << bit));
        return Final(player, opponent);
    }
    std::uint64_t moves = LegalMoves(player, opponent);
    if (moves == 0) {
        if (passed) return Final(player, opponent);
        return -Small(opponent, player, -beta, -alpha, empties, true);
    }
    // Parity: the moves in quadrants with an odd number of empty squares first.
    std::uint64_t odd = 0;
    for (const std::uint64_t quadrant : kQuadrants)
        if (std::popcount(empty & quadrant) & 1) odd |= quadrant;
    std::uint64_t first = moves & odd;
    std::uint64_t second = moves & ~odd;
    int best = -65;
    while (first | second) {
        std::uint64_t& from = first != 0 ? first : second;
        const int bit = std::countr_zero(from);
        from &= from - 1;
        const std::uint64_t f = Flips(bit, player, opponent);
        const int v = -Small(opponent & ~f, player | f | (std::uint64_t{1} << bit), -beta,
                             -(alpha > best ? alpha : best), empties - 1, false);
        if (v > best) {
            best = v;
            if (v >= beta) break;
        }
    }
    return best;
}

int CPelkoSolver::Search(std::uint64_t player, std::uint64_t opponent, int alpha, int beta,
                         int empties) {
    if (empties < kOrderMin) return Small(player, opponent, alpha, beta, empties, false);
    ++m_nodes;
    std::uint64_t moves = LegalMoves(player, opponent);
    if (moves == 0) {
        if (LegalMoves(opponent, player) == 0) return Final(player, opponent);
        return -Search(opponent, player, -beta, -alpha, empties);
    }

    // The opponent's stones that can never be flipped bound the value from above (at least one
    // stays, so no wipeout of the opponent either).
    if (empties >= kStableMin && 64 - 2 * std::popcount(opponent) <= alpha) {
        const int bound = 64 - 2 * std::popcount(StableStones(opponent, player | opponent));
        if (bound <= alpha) return bound;
    }

    Entry* entry = nullptr;
    int hint = 64;
    if (empties >= kTableMin) {
        entry = &Slot(player, opponent);
        if (entry->m_used && entry->m_player == player && entry->m_opponent == opponent) {
            // Proven bounds of this very position: they cut or narrow the window.
            if (entry->m_lower >= beta) return entry->m_lower;
            if (entry->m_upper <= alpha) return entry->m_upper;
            if (entry->m_lower == entry->m_upper) return entry->m_lower;
            if (entry->m_lower > alpha) alpha = entry->m_lower;
            if (entry->m_upper < beta) beta = entry->m_upper;
            hint = entry->m_move;
        }
    }

    // Fastest first: the fewer replies a move leaves, the earlier it is tried; the table's
    // best move before all.
    struct Move {
        int m_bit;
        std::uint64_t m_flips;
        int m_key;
    };
    Move list[32];
    int count = 0;
    while (moves) {
        const int bit = std::countr_zero(moves);
        moves &= moves - 1;
        const std::uint64_t f = Flips(bit, player, opponent);
        const std::uint64_t next = player | f | (std::uint64_t{1} << bit);
        const std::uint64_t replies = LegalMoves(opponent & ~f, next);
        int key = (std::popcount(replies) + std::popcount(replies & kCorners)) * 16;
        if (empties >= kDeepOrder) {
            // Far from the end, the squares next to the mover's stones count as well: the
            // fewer empty squares touch them, the fewer moves the opponent will have later.
            const std::uint64_t own = next;
            const std::uint64_t around = ((own << 1) & kNotA) | ((own >> 1) & kNotH) | (own << 8) |
                                         (own >> 8) | ((own << 9) & kNotA) | ((own >> 9) & kNotH) |
                                         ((own << 7) & kNotH) | ((own >> 7) & kNotA);
            key += std::popcount(around & ~(next | (opponent & ~f))) * 4;
        }
        if (bit == 0 || bit == 7 || bit == 56 || bit == 63) key -= 8;
        if (bit == hint) key = -1000;
        Move move{bit, f, key};
        int i = count++;
        while (i > 0 && list[i - 1].m_key > key) {
            list[i] = list[i - 1];
            --i;
        }
        list[i] = move;
    }

    const int alpha0 = alpha;
    int best = -65;
    int bestBit = 64;
    for (int i = 0; i < count; ++i) {
        const Move& move = list[i];
        const std::uint64_t nextOpponent = player | move.m_flips | (std::uint64_t{1} << move.m_bit);
        const std::uint64_t nextPlayer = opponent & ~move.m_flips;
        const int a = alpha > best ? alpha : best;
        int v;
        if (i == 0 || a + 1 >= beta) {
            v = -Search(nextPlayer, nextOpponent, -beta, -a, empties - 1);
        } else {
            // A zero window first: most moves only need to be shown no better.
            v = -Search(nextPlayer, nextOpponent, -a - 1, -a, empties - 1);
            if (v > a && v < beta) v = -Search(nextPlayer, nextOpponent, -beta, -a, empties - 1);
        }
        if (v > best) {
            best = v;
            bestBit = move.m_bit;
            if (v >= beta) break;
        }
    }

    if (entry != nullptr) {
        if (!(entry->m_used && entry->m_player == player && entry->m_opponent == opponent)) {
            *entry = Entry{player, opponent, -64, 64, 64, 1};
        }
        if (best <= alpha0) {
            if (best < entry->m_upper) entry->m_upper = static_cast<std::int8_t>(best);
        } else if (best >= beta) {
            if (best > entry->m_lower) entry->m_lower = static_cast<std::int8_t>(best);
        } else {
            entry->m_lower = entry->m_upper = static_cast<std::int8_t>(best);
        }
        entry->m_move = static_cast<std::uint8_t>(bestBit);
    }
    return best;
}

}  // namespace orvalis::pelko
