// The engine's game and the search for a game that leads to a position.
#include "plugins/bridge/CBridgeGame.h"

#include <bit>

#include "engine/Bitboard.h"
#include "engine/Position.h"
#include "engine/Square.h"

namespace orvalis::bridge {

CBridgeBoard CBridgeBoard::Start() {
    CBridgeBoard board;
    board.m_discs[kBridgeBlack] = engine::kStartDiscs.black;
    board.m_discs[kBridgeWhite] = engine::kStartDiscs.white;
    return board;
}

std::uint64_t CBridgeBoard::Moves(int side) const {
    return engine::LegalMoves(m_discs[side], m_discs[1 - side]);
}

void CBridgeBoard::Play(int square, int side) {
    std::uint64_t& own = m_discs[side];
    std::uint64_t& other = m_discs[1 - side];
    const std::uint64_t flips = engine::Flips(square, own, other);
    own |= engine::SquareBit(square) | flips;
    other &= ~flips;
}

int CBridgeBoard::At(int square) const {
    const std::uint64_t bit = engine::SquareBit(square);
    if (m_discs[kBridgeBlack] & bit) return kBridgeBlack;
    if (m_discs[kBridgeWhite] & bit) return kBridgeWhite;
    return -1;
}

std::string BridgeSquareText(int square) {
    return engine::IsSquare(square) ? engine::SquareName(square) : "pass";
}

int BridgeSquareOf(std::string_view text) {
    return engine::ParseSquareName(text);
}

bool DecodeBridgePosition(const char* position, CBridgeBoard& board, int& side) {
    if (position == nullptr) return false;
    const std::string_view text(position);
    if (text.size() < 66 || text[1] != '|') return false;
    if (text[0] == '*')
        side = kBridgeBlack;
    else if (text[0] == '0')
        side = kBridgeWhite;
    else
        return false;
    board = CBridgeBoard();
    for (int square = 0; square < 64; ++square) {
        const char c = text[2 + static_cast<std::size_t>(square)];
        if (c == '*')
            board.m_discs[kBridgeBlack] |= 1ULL << square;
        else if (c == '0')
            board.m_discs[kBridgeWhite] |= 1ULL << square;
        else if (c != '-')
            return false;
    }
    return true;
}

void CBridgeGame::Reset() {
    SetUp(CBridgeBoard::Start(), kBridgeBlack);
}

void CBridgeGame::SetUp(const CBridgeBoard& board, int side) {
    m_start = board;
    m_startSide = side;
    m_moves.clear();
    m_board = board;
    m_toMove = side;
}

void CBridgeGame::Append(const CBridgeMove& move) {
    m_moves.push_back(move);
    if (move.m_square != kBridgePass) m_board.Play(move.m_square, move.m_side);
    m_toMove = 1 - move.m_side;
}

namespace {

// A depth-first search over legal games from the start that only ever play squares the
// target has discs on. A side with no legal move anywhere passes (as in a real game); a side
// whose legal moves all lie outside the target cannot lead to it. Positions seen once are not
// searched again (as far as the table of seen positions remembers them; it may forget one,
// never take one position for another).
class CGameFinder {
public:
    CGameFinder(const CBridgeBoard& target, int side, long budget)
        : m_target(target),
          m_side(side),
          m_budget(budget),
          m_occupied(target.m_discs[0] | target.m_discs[1]),
          m_seen(SeenSlots(budget), CSeen{{~0ULL, ~0ULL}, 0}) {}

    bool Find(const CBridgeBoard& board, int toMove, std::vector<CBridgeMove>& path) {
        if (--m_budget < 0) return false;
        const std::uint64_t occupied = board.m_discs[0] | board.m_discs[1];
        const std::uint64_t moves = board.Moves(toMove);
        if (occupied == m_occupied) {
            if (!(board == m_target)) return false;
            if (toMove == m_side) return true;
            if (moves == 0) {
                path.push_back({kBridgePass, toMove});
                return true;
            }
            return false;
        }
        // The whole position is compared, never a digest of it: two positions that shared a
        // key would have cut off a line that leads to the target.
        CSeen& slot = m_seen[Slot(board, toMove)];
        if (slot.m_discs[0] == board.m_discs[0] && slot.m_discs[1] == board.m_discs[1] &&
            slot.m_toMove == toMove)
            return false;
        slot = {{board.m_discs[0], board.m_discs[1]}, toMove};
        if (moves == 0) {
            if (board.Moves(1 - toMove) == 0) return false;  // the game is over here
            path.push_back({kBridgePass, toMove});
            if (Find(board, 1 - toMove, path)) return true;
            path.pop_back();
            return false;
        }
        // The moves whose discs agree most with the target's colours come first: a game that
        // leads to it is usually found at once that way.
        struct CChild {
            int m_square;
            int m_agree;
            CBridgeBoard m_board;
        };
        CChild children[64];
        int count = 0;
        std::uint64_t useful = moves & m_occupied;
        while (useful) {
            const int square = std::countr_zero(useful);
            useful &= useful - 1;
            CBridgeBoard next = board;
            next.Play(square, toMove);
            if (TurnsNoMore(next)) continue;
            const int agree = std::popcount(next.m_discs[0] & m_target.m_discs[0]) +
                              std::popcount(next.m_discs[1] & m_target.m_discs[1]);
            int at = count++;
            while (at > 0 && children[at - 1].m_agree < agree) {
                children[at] = children[at - 1];
                --at;
            }
            children[at] = {square, agree, next};
        }
        for (int i = 0; i < count; ++i) {
            path.push_back({children[i].m_square, toMove});
            if (Find(children[i].m_board, 1 - toMove, path)) return true;
            path.pop_back();
            if (m_budget < 0) return false;
        }
        return false;
    }

private:
    // True when a disc that can never turn again has another colour than the target's: a
    // corner, and the discs of a corner's colour in an unbroken line from it along an edge.
    bool TurnsNoMore(const CBridgeBoard& board) const {
        static constexpr int kCornerSquares[4] = {0, 7, 56, 63};
        static constexpr int kAlong[4][2] = {{1, 8}, {-1, 8}, {1, -8}, {-1, -8}};
        for (int c = 0; c < 4; ++c) {
            const int corner = kCornerSquares[c];
            const int colour = board.At(corner);
            if (colour < 0) continue;
            if (m_target.At(corner) != colour) return true;
            for (const int step : kAlong[c]) {
                int square = corner;
                for (int i = 0; i < 7; ++i) {
                    square += step;
                    if (board.At(square) != colour) break;
                    if (m_target.At(square) != colour) return true;
                }
            }
        }
        return false;
    }

    std::size_t Slot(const CBridgeBoard& board, int toMove) const {
        // A mix of all 128 bits (the finaliser of splitmix64 on each half), so that positions
        // that differ in one row only still spread over the table.
        const auto mix = [](std::uint64_t x) {
            x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
            x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
            return x ^ (x >> 31);
        };
        const std::uint64_t h =
            mix(board.m_discs[0] ^ mix(board.m_discs[1] + static_cast<std::uint64_t>(toMove)));
        return static_cast<std::size_t>(h) & (m_seen.size() - 1);
    }

    const CBridgeBoard m_target;
    const int m_side;
    long m_budget;
    const std::uint64_t m_occupied;
    // Positions already searched, one per slot (a newer one takes an older one's place), so
    // the memory stays bounded however long the search runs; sized to the budget. An empty
    // slot holds discs of both colours on every square, which no position has.
    struct CSeen {
        std::uint64_t m_discs[2];
        int m_toMove;
    };
    static std::size_t SeenSlots(long budget) {
        std::size_t slots = 1024;
        while (slots < (std::size_t{1} << 18) && static_cast<long>(slots) < budget) slots *= 2;
        return slots;
    }
    std::vector<CSeen> m_seen;
};

}  // namespace

bool CBridgeGame::Follow(const CBridgeBoard& target, int side, std::vector<CBridgeMove>& added,
                         bool& restarted, long budget) {
    added.clear();
    restarted = false;
    const std::uint64_t now = ~m_board.Empty();
    const std::uint64_t then = ~target.Empty();
    // The moves since the last request: the other side's, forced moves, and passes, as many
    // as there were (a side that passes again and again lets the other move on and on).
    if ((now & then) == now) {
        // A few moves are found at once; a long run of one side's moves (the other passing)
        // may take many orders to try, as many as a game from the start would.
        CGameFinder finder(target, side, std::popcount(then & ~now) <= 8 ? 20000 : budget);
        std::vector<CBridgeMove> path;
        if (finder.Find(m_board, m_toMove, path)) {
            for (const CBridgeMove& move : path) Append(move);
            added = path;
            return true;
        }
    }
    restarted = true;
    std::vector<CBridgeMove> path;
    CGameFinder finder(target, side, budget);
    Reset();
    if (!finder.Find(m_board, kBridgeBlack, path)) return false;
    for (const CBridgeMove& move : path) Append(move);
    added = path;
    return true;
}

}  // namespace orvalis::bridge
