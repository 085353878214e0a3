// CEndgameSolver: negascout on bitboards with fastest-first and parity ordering, a transposition
// table of exact bounds, stability cut-offs and a plain parity search for the last few empties.
#include "analysis/CEndgameSolver.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "analysis/Bitboard.h"

using bitboard::Bits;
using bitboard::Count;
using bitboard::Flips;
using bitboard::LegalMoves;

namespace {

constexpr int kInfinity = 65;  // beyond every final disc difference
// Nodes with fewer empties than this are searched in parity order only: sorting the moves and
// probing the table cost more there than they save.
constexpr int kSortedDepth = 7;
constexpr int kTableDepth = 8;
constexpr Bits kCorners = 0x8100000000000081ULL;

// Empty squares left at the end count for nobody.
int FinalScore(Bits player, Bits opponent) {
    return Count(player) - Count(opponent);
}

// The empty squares that lie in a quadrant with an odd number of empties: playing there first
// tends to leave the last move of each region to the side to move.
Bits OddQuadrants(Bits empty) {
    constexpr Bits kQuadrants[4] = {0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                                    0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};
    Bits odd = 0;
    for (const Bits q : kQuadrants)
        if (Count(empty & q) & 1) odd |= q;
    return empty & odd;
}

struct CDiagonals {
    std::array<Bits, 30> line{};
    constexpr CDiagonals() {
        for (int s = 0; s < 64; ++s) {
            const int x = s % 8;
            const int y = s / 8;
            line[x - y + 7] |= Bits{1} << s;   // a1-h8 direction
            line[15 + x + y] |= Bits{1} << s;  // h1-a8 direction
        }
    }
};
constexpr CDiagonals kDiagonals{};

// Discs of `own` that can never be turned: in each of the four line directions the line is full,
// or a neighbour on that line is off the board or an already stable disc of the same side.
int StableCount(Bits own, Bits other) {
    const Bits filled = own | other;
    Bits fullH = 0;
    for (int r = 0; r < 8; ++r)
        if (((filled >> (8 * r)) & 0xFF) == 0xFF) fullH |= Bits{0xFF} << (8 * r);
    Bits col = filled & (filled >> 32);
    col &= col >> 16;
    col &= col >> 8;
    const Bits fullV = (col & 0xFF) * 0x0101010101010101ULL;
    Bits fullD9 = 0;
    Bits fullD7 = 0;
    for (int i = 0; i < 15; ++i) {
        if ((filled & kDiagonals.line[i]) == kDiagonals.line[i]) fullD9 |= kDiagonals.line[i];
        if ((filled & kDiagonals.line[15 + i]) == kDiagonals.line[15 + i])
            fullD7 |= kDiagonals.line[15 + i];
    }
    constexpr Bits kFileA = 0x0101010101010101ULL;
    constexpr Bits kFileH = 0x8080808080808080ULL;
    constexpr Bits kRow1 = 0xFFULL;
    constexpr Bits kRow8 = 0xFF00000000000000ULL;
    constexpr Bits kEdge = kFileA | kFileH | kRow1 | kRow8;
    Bits stable = 0;
    for (;;) {
        const Bits h =
            fullH | kFileA | kFileH | ((stable << 1) & ~kFileA) | ((stable >> 1) & ~kFileH);
        const Bits v = fullV | kRow1 | kRow8 | (stable << 8) | (stable >> 8);
        const Bits d9 = fullD9 | kEdge | ((stable << 9) & ~kFileA) | ((stable >> 9) & ~kFileH);
        const Bits d7 = fullD7 | kEdge | ((stable << 7) & ~kFileH) | ((stable >> 7) & ~kFileA);
        const Bits next = own & h & v & d9 & d7;
        if (next == stable) return Count(stable);
        stable = next;
    }
}

struct CEntry {
    Bits player = 0;
    Bits opponent = 0;
    std::int8_t lower = -kInfinity;
    std::int8_t upper = kInfinity;
    std::uint8_t move = 64;
    std::uint8_t empties = 0;
    std::uint32_t generation = 0;
};

}  // namespace

// One thread's search: its node counter and its transposition table.
class CEndgameSolver::CSearch {
public:
    explicit CSearch(int tableBits)
        : m_table(std::size_t{1} << tableBits), m_shift(64 - tableBits) {}

    void Start(const std::atomic<bool>* stop, std::uint32_t generation) {
        m_stop = stop;
        m_stopped = false;
        m_nodes = 0;
        m_generation = generation;
    }
    bool Stopped() const { return m_stopped; }
    std::uint64_t Nodes() const { return m_nodes; }

    // The value of the position with a window; fail-soft: a result at or below alpha is an upper
    // bound, one at or above beta a lower bound, one between them exact.
    int Search(Bits player, Bits opponent, int alpha, int beta) {
        const int empties = 64 - Count(player | opponent);
        if (empties < kSortedDepth) return Shallow(player, opponent, alpha, beta, empties);
        return Deep(player, opponent, alpha, beta, empties);
    }

private:
    // The last empty square: whoever may fill it does so.
    int Last(Bits player, Bits opponent, int square) {
        ++m_nodes;
        const int score = FinalScore(player, opponent);
        if (const Bits f = Flips(square, player, opponent)) return score + 2 * Count(f) + 1;
        if (const Bits f = Flips(square, opponent, player)) return score - 2 * Count(f) - 1;
        return score;
    }

    int Shallow(Bits player, Bits opponent, int alpha, int beta, int empties) {
        const Bits empty = ~(player | opponent);
        if (empties == 1) return Last(player, opponent, std::countr_zero(empty));
        if (empties == 0) {
            ++m_nodes;
            return FinalScore(player, opponent);
        }
        ++m_nodes;
        const Bits odd = OddQuadrants(empty);
        int best = -kInfinity;
        for (Bits group : {odd, empty & ~odd}) {
            for (; group; group &= group - 1) {
                const int square = std::countr_zero(group);
                const Bits f = Flips(square, player, opponent);
                if (!f) continue;
                const Bits mine = player | f | (Bits{1} << square);
                const int v = -Shallow(opponent & ~f, mine, -beta, -alpha, empties - 1);
                if (v > best) {
                    best = v;
                    if (v > alpha) {
                        if (v >= beta) return v;
                        alpha = v;
                    }
                }
            }
        }
        if (best > -kInfinity) return best;
        if (!LegalMoves(opponent, player)) return FinalScore(player, opponent);
        return -Shallow(opponent, player, -beta, -alpha, empties);
    }

    int Deep(Bits player, Bits opponent, int alpha, int beta, int empties) {
        if (m_stopped) return 0;
        if (m_stop && m_stop->load(std::memory_order_relaxed)) {
            m_stopped = true;
            return 0;
        }
        ++m_nodes;
        const Bits moves = LegalMoves(player, opponent);
        if (!moves) {
            if (!LegalMoves(opponent, player)) return FinalScore(player, opponent);
            return -Deep(opponent, player, -beta, -alpha, empties);
        }

        // The opponent keeps its stable discs whatever happens: that caps our result.
        if (64 - 2 * Count(opponent) <= alpha) {
            const int cap = 64 - 2 * StableCount(opponent, player);
            if (cap <= alpha) return cap;
        }

        CEntry* entry = nullptr;
        int tableMove = 64;
        if (empties >= kTableDepth) {
            entry = &m_table[Index(player, opponent)];
            if (entry->player == player && entry->opponent == opponent && entry->generation != 0) {
                if (entry->lower >= beta) return entry->lower;
                if (entry->upper <= alpha) return entry->upper;
                if (entry->lower == entry->upper) return entry->lower;
                alpha = std::max(alpha, static_cast<int>(entry->lower));
                beta = std::min(beta, static_cast<int>(entry->upper));
                tableMove = entry->move;
            }
        }

        struct CMove {
            int square;
            Bits flips;
            int key;
        };
        CMove list[32];
        int count = 0;
        const Bits odd = OddQuadrants(~(player | opponent));
        for (Bits m = moves; m; m &= m - 1) {
            const int square = std::countr_zero(m);
            const Bits bit = Bits{1} << square;
            const Bits f = Flips(square, player, opponent);
            const Bits replies = LegalMoves(opponent & ~f, player | f | bit);
            int key = (Count(replies) + Count(replies & kCorners)) * 4 + ((odd & bit) ? 0 : 1);
            if (square == tableMove) key = -1;
            list[count++] = {square, f, key};
        }
        for (int i = 1; i < count; ++i) {
            const CMove move = list[i];
            int j = i;
            for (; j > 0 && list[j - 1].key > move.key; --j) list[j] = list[j - 1];
            list[j] = move;
        }

        const int low = alpha;
        int best = -kInfinity;
        int bestMove = 64;
        for (int i = 0; i < count; ++i) {
            const Bits mine = player | list[i].flips | (Bits{1} << list[i].square);
            const Bits theirs = opponent & ~list[i].flips;
            int v;
            if (i == 0) {
                v = -Search(theirs, mine, -beta, -alpha);
            } else {
                v = -Search(theirs, mine, -alpha - 1, -alpha);
                if (v > alpha && v < beta) v = -Search(theirs, mine, -beta, -alpha);
            }
            if (m_stopped) return 0;
            if (v > best) {
                best = v;
                bestMove = list[i].square;
                if (v > alpha) {
                    alpha = v;
                    if (v >= beta) break;
                }
            }
        }

        if (entry) Store(*entry, player, opponent, low, beta, best, bestMove, empties);
        return best;
    }

    std::size_t Index(Bits player, Bits opponent) const {
        const Bits h = (player ^ (opponent * 0x9E3779B97F4A7C15ULL)) * 0xBF58476D1CE4E5B9ULL;
        return static_cast<std::size_t>((h ^ (h >> 29)) >> m_shift);
    }

    // Keeps what the search proved about the position. The slot goes to the new position unless it
    // holds a deeper one of the current solve.
    void Store(CEntry& entry, Bits player, Bits opponent, int alpha, int beta, int value, int move,
               int empties) {
        const bool same =
            entry.player == player && entry.opponent == opponent && entry.generation != 0;
        if (!same) {
            if (entry.generation == m_generation && entry.empties > empties) return;
            entry = CEntry{};
            entry.player = player;
            entry.opponent = opponent;
        }
        entry.generation = m_generation;
        entry.empties = static_cast<std::uint8_t>(empties);
        entry.move = static_cast<std::uint8_t>(move);
        if (value > alpha)
            entry.lower = static_cast<std::int8_t>(std::max<int>(entry.lower, value));
        if (value < beta) entry.upper = static_cast<std::int8_t>(std::min<int>(entry.upper, value));
    }

    std::vector<CEntry> m_table;
    int m_shift;
    const std::atomic<bool>* m_stop = nullptr;
    bool m_stopped = false;
    std::uint64_t m_nodes = 0;
    std::uint32_t m_generation = 1;
};

namespace {

std::uint32_t NextGeneration() {
    static std::atomic<std::uint32_t> generation{0};
    std::uint32_t g = ++generation;
    if (g == 0) g = ++generation;  // 0 marks an empty slot
    return g;
}

// Runs `work(search)` on every search of the solver, each on its own thread but the first.
template <typename Work>
void RunAll(std::vector<std::unique_ptr<CEndgameSolver::CSearch>>& searches, Work work) {
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < searches.size(); ++i)
        threads.emplace_back([&work, &searches, i] { work(*searches[i]); });
    work(*searches[0]);
    for (std::thread& t : threads) t.join();
}

// The root moves, the most promising first, so that a good bound comes early.
std::vector<int> RootOrder(Bits player, Bits opponent) {
    std::vector<std::pair<int, int>> keyed;
    for (Bits m = LegalMoves(player, opponent); m; m &= m - 1) {
        const int square = std::countr_zero(m);
        const Bits f = Flips(square, player, opponent);
        const Bits replies = LegalMoves(opponent & ~f, player | f | (Bits{1} << square));
        keyed.emplace_back(Count(replies) + Count(replies & kCorners), square);
    }
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> order;
    for (const auto& k : keyed) order.push_back(k.second);
    return order;
}

// How many plies below the root the first move's line is itself searched by all threads.
constexpr int kSplitLevels = 3;
// Below this many empties a position is searched by one thread: splitting costs more.
constexpr int kSplitEmpties = 16;

// The exact value of a position on all threads: the first move on all threads again (down to
// `levels` plies), then the other moves at once, one per thread, each asking first only whether
// it beats the best so far.
int ParallelValue(std::vector<std::unique_ptr<CEndgameSolver::CSearch>>& searches, Bits player,
                  Bits opponent, int levels) {
    const std::vector<int> order = RootOrder(player, opponent);
    if (levels == 0 || order.size() < 2 || 64 - Count(player | opponent) < kSplitEmpties)
        return searches[0]->Search(player, opponent, -kInfinity, kInfinity);
    const auto child = [&](int square, Bits& mine, Bits& theirs) {
        const Bits f = Flips(square, player, opponent);
        mine = player | f | (Bits{1} << square);
        theirs = opponent & ~f;
    };
    Bits mine;
    Bits theirs;
    child(order[0], mine, theirs);
    std::atomic<int> best{-ParallelValue(searches, theirs, mine, levels - 1)};
    std::atomic<std::size_t> next{1};
    RunAll(searches, [&](CEndgameSolver::CSearch& search) {
        for (std::size_t i; (i = next++) < order.size();) {
            Bits m;
            Bits t;
            child(order[i], m, t);
            const int known = best.load();
            int v = -search.Search(t, m, -(known + 1), -known);
            if (search.Stopped() || v <= known) continue;
            v = -search.Search(t, m, -kInfinity, -known);
            if (search.Stopped()) continue;
            for (int b = best.load(); v > b && !best.compare_exchange_weak(b, v);) {
            }
        }
    });
    return best.load();
}

}  // namespace

CEndgameSolver::CEndgameSolver(int threads, int tableBits) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        m_searches.push_back(std::make_unique<CSearch>(tableBits));
}

CEndgameSolver::~CEndgameSolver() = default;

CEndgameSolver::CResult CEndgameSolver::Solve(std::uint64_t player, std::uint64_t opponent) {
    CResult result;
    const std::uint32_t generation = NextGeneration();
    for (auto& s : m_searches) s->Start(m_stop, generation);
    const std::vector<int> order = RootOrder(player, opponent);
    if (order.empty()) {
        CSearch& search = *m_searches[0];
        result.value = search.Search(player, opponent, -kInfinity, kInfinity);
        result.stopped = search.Stopped();
        result.nodes = search.Nodes();
        return result;
    }

    // Each thread takes the next root move and asks only whether it beats the best so far: a
    // move earlier in a1..h8 order than the best wins on a tie, a later one must be higher. A
    // move that loses this test loses to the final best as well, since the best only improves,
    // so the answer does not depend on which thread finishes first.
    std::mutex lock;
    std::atomic<std::size_t> next{1};
    int best = -kInfinity;
    int bestMove = kNoMove;
    // The most promising move first, alone: the others then only need null-window tests
    // against its value, which cost far less than exact values.
    {
        const int square = order[0];
        const Bits f = Flips(square, player, opponent);
        best = -ParallelValue(m_searches, opponent & ~f, player | f | (Bits{1} << square),
                              kSplitLevels);
        bestMove = square;
    }
    RunAll(m_searches, [&](CSearch& search) {
        for (std::size_t i; (i = next++) < order.size();) {
            const int square = order[i];
            const Bits f = Flips(square, player, opponent);
            const Bits mine = player | f | (Bits{1} << square);
            const Bits theirs = opponent & ~f;
            int known;
            int knownMove;
            {
                std::lock_guard<std::mutex> guard(lock);
                known = best;
                knownMove = bestMove;
            }
            // The value this move must reach to become the best.
            const int need =
                knownMove == kNoMove ? -kInfinity : (square < knownMove ? known : known + 1);
            if (need > -kInfinity) {
                const int v = -search.Search(theirs, mine, -need, -(need - 1));
                if (search.Stopped() || v < need) continue;
            }
            const int v = -search.Search(theirs, mine, -kInfinity, -(need - 1));
            if (search.Stopped()) continue;
            std::lock_guard<std::mutex> guard(lock);
            if (bestMove == kNoMove || v > best || (v == best && square < bestMove)) {
                best = v;
                bestMove = square;
            }
        }
    });
    for (auto& s : m_searches) {
        result.nodes += s->Nodes();
        result.stopped = result.stopped || s->Stopped();
    }
    result.value = best;
    result.move = bestMove;
    return result;
}

CEndgameSolver::CMoveValues CEndgameSolver::SolveAll(std::uint64_t player, std::uint64_t opponent) {
    CMoveValues result;
    const std::uint32_t generation = NextGeneration();
    for (auto& s : m_searches) s->Start(m_stop, generation);
    const std::vector<int> order = RootOrder(player, opponent);
    std::atomic<std::size_t> next{0};
    RunAll(m_searches, [&](CSearch& search) {
        for (std::size_t i; (i = next++) < order.size();) {
            const int square = order[i];
            const Bits f = Flips(square, player, opponent);
            result.value[static_cast<std::size_t>(square)] = -search.Search(
                opponent & ~f, player | f | (Bits{1} << square), -kInfinity, kInfinity);
        }
    });
    for (const int square : order) result.moves |= Bits{1} << square;
    for (auto& s : m_searches) {
        result.nodes += s->Nodes();
        result.stopped = result.stopped || s->Stopped();
    }
    return result;
}
