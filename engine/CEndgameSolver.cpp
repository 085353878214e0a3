// CEndgameSolver: principal-variation search with null-window tests on bitboards. The search has
// layers by the number of empty squares:
//   - up to kShallowEmpties: no table, moves in quadrant-parity order (corners first, the squares
//     next to corners last), dedicated code for the last three squares, and the last square only
//     counts the discs it turns;
//   - above: a transposition table shared by all threads, the table's move first, then
//     fastest-first (fewest replies for the opponent, corners counting double) with parity;
//     from kDeepEmpties on the key also weighs the opponent's potential mobility and our stable
//     discs, and the children are looked up in the table before any is searched (enhanced
//     transposition cut-off); far from the end, and at the root, a short search on a rough
//     estimate of mobility and corners adds to the key.
// Stable discs of the opponent cap the result and cut off nodes that cannot reach alpha.
//
// The rule for the squares left empty only changes the value of a finished game, so only the
// nodes where neither side can move count by it (Final). Every bound the search uses holds under
// each rule: a side ends with at most 64 - 2 * (the other side's final discs), the empties given
// to the winner included, so the other side's stable discs cap the value as they do when the
// empties count for nobody; and every value lies within +-64.
//
// Several threads search the same tree together over the shared table: a thread that meets a
// position another thread is searching right now leaves it for later and takes the next move
// (ABDADA, "alpha-beta distributed with deferred evaluation"). Between two children of a shared
// node a thread looks in the table for the nodes on its path: when another thread has settled one
// of them (found the cut-off, or the value), everything below it is wasted work, and the thread
// goes straight back up to it. At the root the threads share the best move so far and the moves
// already tested. The table only ever holds proved bounds, so every thread's result is exact; the
// first thread to finish the root gives the answer and the others stop.
#include "engine/CEndgameSolver.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "engine/Bitboard.h"
#include "engine/Position.h"

namespace orvalis::engine {

namespace {

constexpr int kInfinity = 65;   // beyond every final disc difference
constexpr int kMostDiscs = 64;  // the largest final disc difference there is
// Nodes with this many empties or fewer are searched without the table, in parity order.
constexpr int kShallowEmpties = 7;
// Nodes with this many empties or more get the costlier ordering and the children's table look-up.
constexpr int kDeepEmpties = 9;
// Nodes with fewer empties do without the table: its memory is slower than searching them again.
constexpr int kTableEmpties = 8;
// Below this many empties a thread does not step aside for another: the subtrees are too small
// to be worth sharing out.
constexpr int kDeferEmpties = 10;
// Positions with fewer empties are solved on one thread: a few milliseconds at most.
constexpr int kParallelEmpties = 15;
// The most shared nodes a thread keeps on its path (one per move from the root's child on).
constexpr int kMaxPath = 64;
// Shallow nodes from this many empties on try the stability cut-off.
constexpr int kShallowStableEmpties = 5;
// The move-ordering key: each reply left to the opponent (a corner counts twice) costs
// kMobilityWeight; a move into an odd quadrant earns kParityWeight; in deep nodes each empty
// square next to our discs (where the opponent may later move) costs kPotentialWeight, and each
// of our stable discs earns kStabilityWeight (counted in full from kStableOrderEmpties on,
// near the corners only below: the full count costs more than it saves there).
constexpr int kMobilityWeight = 64;
constexpr int kParityWeight = 8;
constexpr int kPotentialWeight = 4;
constexpr int kStabilityWeight = 32;
constexpr int kStableOrderEmpties = 14;
// Far from the end a wrong first move costs most, so null-window nodes there add to the key what
// a short search on a rough estimate (see Estimate) says of each move: from kLookaheadEmpties
// on it looks one reply deep, and one move more every kLookaheadStep empties further out, up to
// kLookaheadMax moves; the root looks one move further, up to kRootLookahead.
constexpr int kLookaheadEmpties = 14;
constexpr int kLookaheadStep = 2;
constexpr int kLookaheadMax = 4;
constexpr int kRootLookahead = 5;
// SolveAll with guesses first searches each move within this many discs of its guess.
constexpr int kGuessMargin = 3;

// The lookahead counts a finished game kLookaheadWin a disc, far beyond any estimate; its values
// stay within kLookaheadBound, and the table's move keeps a key above them all.
constexpr int kLookaheadWin = 1 << 12;
constexpr int kLookaheadBound = 1 << 20;
constexpr int kTableMoveKey = 1 << 24;

constexpr Bits kCorners = 0x8100000000000081ULL;
// The squares next to a corner on its edges and on its diagonal: taking them tends to give the
// corner away, so the shallow search tries them last.
constexpr Bits kBesideCorners = 0x4281000000008142ULL;
constexpr Bits kDiagonalToCorners = 0x0042000000004200ULL;
constexpr Bits kPlain = ~(kCorners | kBesideCorners | kDiagonalToCorners);

// Quadrant parity: bit q is set while quadrant q (a1-d4, e1-h4, a5-d8, e5-h8) has an odd number
// of empties. Playing into an odd quadrant first tends to leave each region's last move to the
// side to move.
constexpr Bits kQuadrants[4] = {0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL, 0x0F0F0F0F00000000ULL,
                                0xF0F0F0F000000000ULL};

struct CParityTables {
    std::array<int, 64> quadrant{};  // the parity bit of each square's quadrant
    std::array<Bits, 16> squares{};  // the squares of the quadrants in a parity mask
    constexpr CParityTables() {
        for (int s = 0; s < 64; ++s) quadrant[s] = 1 << ((s % 8) / 4 + 2 * ((s / 8) / 4));
        for (int m = 0; m < 16; ++m)
            for (int q = 0; q < 4; ++q)
                if (m >> q & 1) squares[m] |= kQuadrants[q];
    }
};
constexpr CParityTables kParity{};

int Parity(Bits empty) {
    int parity = 0;
    for (int q = 0; q < 4; ++q)
        if (Count(empty & kQuadrants[q]) & 1) parity |= 1 << q;
    return parity;
}

// For the four diagonal rays (+9, -9, +7, -7): near[k][s] is set when the ray from s leaves
// the board within 2^k steps (k = 0, 1, 2), so that s needs nothing beyond that.
struct CRayEnds {
    std::array<std::array<Bits, 3>, 4> near{};
    constexpr CRayEnds() {
        constexpr int dx[4] = {1, -1, -1, 1};
        constexpr int dy[4] = {1, -1, 1, -1};
        for (int r = 0; r < 4; ++r)
            for (int s = 0; s < 64; ++s) {
                int steps = 0;
                for (int x = s % 8 + dx[r], y = s / 8 + dy[r]; x >= 0 && x < 8 && y >= 0 && y < 8;
                     x += dx[r], y += dy[r])
                    ++steps;
                for (int k = 0; k < 3; ++k)
                    if (steps <= (1 << k) - 1) near[r][k] |= Bits{1} << s;
            }
    }
};
constexpr CRayEnds kRayEnds{};

// The squares whose ray towards higher (`up`) or lower bits, `shift` at a step, is filled to the
// board's edge: the run doubles three times (1, 2, 4 steps beyond the first).
template <int kShift, bool kUp>
Bits FilledRay(Bits filled, const std::array<Bits, 3>& near) {
    const auto step = [](Bits b, int n) { return kUp ? b >> (kShift * n) : b << (kShift * n); };
    Bits run = filled & (step(filled, 1) | near[0]);
    run &= step(run, 2) | near[1];
    run &= step(run, 4) | near[2];
    return run;
}

// Discs of `own` that can never be turned: in each of the four line directions the line is full,
// or a neighbour on that line is off the board or an already stable disc of the same side.
int StableCount(Bits own, Bits other) {
    const Bits filled = own | other;
    // A row is full when its byte is: the three halvings leave that in the byte's low bit.
    Bits row = filled & (filled >> 4);
    row &= row >> 2;
    row &= row >> 1;
    const Bits fullH = (row & 0x0101010101010101ULL) * 0xFF;
    Bits col = filled & (filled >> 32);
    col &= col >> 16;
    col &= col >> 8;
    const Bits fullV = (col & 0xFF) * 0x0101010101010101ULL;
    const Bits fullD9 = FilledRay<9, true>(filled, kRayEnds.near[0]) &
                        FilledRay<9, false>(filled, kRayEnds.near[1]);
    const Bits fullD7 = FilledRay<7, true>(filled, kRayEnds.near[2]) &
                        FilledRay<7, false>(filled, kRayEnds.near[3]);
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

// The squares next to a disc of `b` in any of the eight directions.
Bits Neighbours(Bits b) {
    constexpr Bits kNotA = 0xFEFEFEFEFEFEFEFEULL;
    constexpr Bits kNotH = 0x7F7F7F7F7F7F7F7FULL;
    const Bits east = (b << 1) & kNotA;
    const Bits west = (b >> 1) & kNotH;
    const Bits row = b | east | west;
    return (row | (row << 8) | (row >> 8)) & ~b;
}

// Our discs on a corner, and beside a corner we hold on its edges: they stay ours.
int CornerStability(Bits own) {
    const Bits corners = own & kCorners;
    const Bits beside =
        (((corners & 0x0100000000000001ULL) << 1) | ((corners & 0x8000000000000080ULL) >> 1) |
         ((corners & 0x0000000000000081ULL) << 8) | ((corners & 0x8100000000000000ULL) >> 8)) &
        own;
    return Count(corners | beside);
}

// The squares around each square: a move needs an opponent disc among them.
struct CAdjacent {
    std::array<Bits, 64> around{};
    constexpr CAdjacent() {
        for (int s = 0; s < 64; ++s)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = s % 8 + dx;
                    const int y = s / 8 + dy;
                    if ((dx || dy) && x >= 0 && x < 8 && y >= 0 && y < 8)
                        around[s] |= Bits{1} << (x + 8 * y);
                }
    }
};
constexpr CAdjacent kAdjacent{};

// The discs `player` turns on `square`, 0 at once when no opponent disc is next to it.
Bits TryFlips(int square, Bits player, Bits opponent) {
    if (!(kAdjacent.around[square] & opponent)) return 0;
    return Flips(square, player, opponent);
}

}  // namespace

// The transposition table shared by all threads: buckets of two entries, each a position and
// the bounds proved for its final disc difference. A bucket is written under a sequence lock
// (odd while a writer holds it); a reader that sees the count change discards what it read, so no
// one ever uses an entry half written. A writer that finds the bucket busy drops its entry: the
// table is a cache, and the next visit stores it again.
class CEndgameSolver::CTable {
public:
    struct CProbe {
        int lower = -kInfinity;
        int upper = kInfinity;
        int move = 64;
    };

    explicit CTable(int bits) : m_shift(64 - std::max(bits - 1, 1)) {
        const std::size_t count = std::size_t{1} << (64 - m_shift);
        // Large pages where the system has them: the table is read at random, and with small
        // pages nearly every look-up would also miss the address translation cache.
        constexpr std::size_t kPage = std::size_t{2} << 20;
        const std::size_t bytes = count * sizeof(CBucket);
        void* memory = bytes >= kPage ? std::aligned_alloc(kPage, bytes)
                                      : std::aligned_alloc(alignof(CBucket), bytes);
        if (!memory) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (bytes >= kPage) madvise(memory, bytes, MADV_HUGEPAGE);
#endif
        m_buckets.reset(static_cast<CBucket*>(memory));
        for (std::size_t i = 0; i < count; ++i) new (&m_buckets[i]) CBucket();
    }

    // Forgets every entry.
    void Clear() {
        const std::size_t count = std::size_t{1} << (64 - m_shift);
        for (std::size_t i = 0; i < count; ++i) {
            m_buckets[i].version.store(0, std::memory_order_relaxed);
            for (std::atomic<std::uint64_t>& w : m_buckets[i].word)
                w.store(0, std::memory_order_relaxed);
        }
    }

    void NextGeneration() {
        m_generation = (m_generation + 1) & 0xFF;
    }

    // Asks the memory for the position's bucket, which takes long, while other work goes on.
    void Prefetch(Bits player, Bits opponent) const {
        __builtin_prefetch(&Bucket(player, opponent));
    }

    bool Probe(Bits player, Bits opponent, CProbe& probe) const {
        const CBucket& b = Bucket(player, opponent);
        const std::uint64_t v1 = b.version.load(std::memory_order_acquire);
        if (v1 & 1) return false;
        std::uint64_t w[6];
        for (int i = 0; i < 6; ++i) w[i] = b.word[i].load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (b.version.load(std::memory_order_relaxed) != v1) return false;
        for (int e = 0; e < 6; e += 3) {
            if (w[e] != player || w[e + 1] != opponent || !(w[e + 2] & kValid)) continue;
            probe.lower = Lower(w[e + 2]);
            probe.upper = Upper(w[e + 2]);
            probe.move = static_cast<int>(w[e + 2] >> 16 & 0xFF);
            return true;
        }
        return false;
    }

    // Keeps what a search with the window (alpha, beta) found: `value` and the best move.
    void Store(Bits player, Bits opponent, int alpha, int beta, int value, int move, int empties) {
        CBucket& b = Bucket(player, opponent);
        std::uint64_t v = b.version.load(std::memory_order_relaxed);
        if ((v & 1) || !b.version.compare_exchange_strong(v, v + 1, std::memory_order_relaxed))
            return;
        std::atomic_thread_fence(std::memory_order_release);
        int slot = -1;
        int lower = -kInfinity;
        int upper = kInfinity;
        for (int e = 0; e < 6; e += 3) {
            const std::uint64_t d = b.word[e + 2].load(std::memory_order_relaxed);
            if (b.word[e].load(std::memory_order_relaxed) == player &&
                b.word[e + 1].load(std::memory_order_relaxed) == opponent && (d & kValid)) {
                slot = e;
                lower = Lower(d);
                upper = Upper(d);
                if (move == 64) move = static_cast<int>(d >> 16 & 0xFF);
            }
        }
        if (slot < 0) {
            // The entry of an earlier solve goes first, then the one with fewer empties.
            int worst = 1 << 30;
            for (int e = 0; e < 6; e += 3) {
                const std::uint64_t d = b.word[e + 2].load(std::memory_order_relaxed);
                const int generation = static_cast<int>(d >> 32 & 0xFF);
                const int priority = !(d & kValid) ? -1
                                     : generation != m_generation
                                         ? static_cast<int>(d >> 24 & 0xFF)
                                         : 256 + static_cast<int>(d >> 24 & 0xFF);
                if (priority < worst) {
                    worst = priority;
                    slot = e;
                }
            }
        }
        if (value > alpha) lower = std::max(lower, value);
        if (value < beta) upper = std::min(upper, value);
        const std::uint64_t data =
            kValid | static_cast<std::uint64_t>(m_generation) << 32 |
            static_cast<std::uint64_t>(empties) << 24 | static_cast<std::uint64_t>(move) << 16 |
            static_cast<std::uint64_t>(upper + 128) << 8 | static_cast<std::uint64_t>(lower + 128);
        b.word[slot].store(player, std::memory_order_relaxed);
        b.word[slot + 1].store(opponent, std::memory_order_relaxed);
        b.word[slot + 2].store(data, std::memory_order_relaxed);
        b.version.store(v + 2, std::memory_order_release);
    }

private:
    static constexpr std::uint64_t kValid = std::uint64_t{1} << 63;

    struct alignas(64) CBucket {
        std::atomic<std::uint64_t> version{0};
        std::atomic<std::uint64_t> word[6]{};  // player, opponent, data; twice
    };

    static int Lower(std::uint64_t d) {
        return static_cast<int>(d & 0xFF) - 128;
    }
    static int Upper(std::uint64_t d) {
        return static_cast<int>(d >> 8 & 0xFF) - 128;
    }

    CBucket& Bucket(Bits player, Bits opponent) const {
        return m_buckets[HashPosition(player, opponent) >> m_shift];
    }

    struct CFree {
        void operator()(CBucket* b) const { std::free(b); }
    };
    std::unique_ptr<CBucket[], CFree> m_buckets;
    int m_shift;
    int m_generation = 1;
};

// The positions some threads are searching right now: a slot holds a position's hash (its high
// 48 bits) and how many threads are in it (the low 16). A slot holds one position at a time, so a
// collision only makes a thread step aside needlessly or not at all, never changes a result.
class CEndgameSolver::CBusy {
public:
    bool Contains(Bits hash) const {
        const Bits slot = m_slots[hash >> kShift].load(std::memory_order_relaxed);
        return (slot & ~kCount) == (hash & ~kCount) && (slot & kCount);
    }
    void Enter(Bits hash) {
        std::atomic<Bits>& slot = m_slots[hash >> kShift];
        const Bits key = hash & ~kCount;
        Bits old = slot.load(std::memory_order_relaxed);
        for (;;) {
            Bits next;
            if (!(old & kCount))
                next = key | 1;
            else if ((old & ~kCount) == key && (old & kCount) != kCount)
                next = old + 1;
            else
                return;  // another position holds the slot
            if (slot.compare_exchange_weak(old, next, std::memory_order_relaxed)) return;
        }
    }
    void Leave(Bits hash) {
        std::atomic<Bits>& slot = m_slots[hash >> kShift];
        const Bits key = hash & ~kCount;
        Bits old = slot.load(std::memory_order_relaxed);
        while ((old & ~kCount) == key && (old & kCount)) {
            if (slot.compare_exchange_weak(old, old - 1, std::memory_order_relaxed)) return;
        }
    }

private:
    static constexpr Bits kCount = 0xFFFF;
    static constexpr int kBits = 16;
    static constexpr int kShift = 64 - kBits;
    std::array<std::atomic<Bits>, std::size_t{1} << kBits> m_slots{};
};

// One thread's search over the shared table.
class CEndgameSolver::CSearch {
public:
    CSearch(CTable& table, CBusy& busy) : m_table(table), m_busy(busy) {}

    // `stop` is the caller's flag, `done` the solver's own (another thread finished the root);
    // `share` whether other threads search the same tree.
    void Start(const std::atomic<bool>* stop, const std::atomic<bool>* done, bool share,
               CEndRule rule) {
        m_stop = stop;
        m_done = done;
        m_share = share;
        m_rule = rule;
        m_stopped = false;
        m_nodes = 0;
        m_published.store(0, std::memory_order_relaxed);
        m_depth = 0;
        m_abortAt = -1;
    }
    bool Stopped() const { return m_stopped; }
    std::uint64_t Nodes() const { return m_nodes; }
    // The nodes so far of a running search, for another thread: a little behind Nodes().
    std::uint64_t NodesSoFar() const { return m_published.load(std::memory_order_relaxed); }

    // The value of the position with the window (alpha, beta); fail-soft: a result at or below
    // alpha is an upper bound, one at or above beta a lower bound, one between them exact.
    int Search(Bits player, Bits opponent, int alpha, int beta) {
        const int empties = 64 - Count(player | opponent);
        // No result lies beyond +-64: a window wider than that is narrowed to it, so that a
        // wipeout found ends the node at once instead of being tried against all other moves.
        if (alpha >= kMostDiscs) return kMostDiscs;
        if (beta <= -kMostDiscs) return -kMostDiscs;
        alpha = std::max(alpha, -kMostDiscs);
        beta = std::min(beta, kMostDiscs);
        if (beta == alpha + 1) return Nws(player, opponent, alpha, empties);
        return Pvs(player, opponent, alpha, beta, empties);
    }

    // Whether another thread is searching the position right now; Enter/Leave mark our own.
    bool Busy(Bits player, Bits opponent) const {
        return m_share && m_busy.Contains(HashPosition(player, opponent));
    }
    void Enter(Bits player, Bits opponent) {
        if (m_share) m_busy.Enter(HashPosition(player, opponent));
    }
    void Leave(Bits player, Bits opponent) {
        if (m_share) m_busy.Leave(HashPosition(player, opponent));
    }

private:
    struct CMove {
        Bits flips;
        int square;
        int key;
    };

    // What the table now proves of a position searched with the window (alpha, beta), when that
    // decides the search: a bound on the side the window asks about, or the exact value.
    bool Decided(Bits player, Bits opponent, int alpha, int beta, int& value) const {
        CTable::CProbe now;
        if (!m_table.Probe(player, opponent, now)) return false;
        if (now.lower >= beta || now.lower == now.upper)
            value = now.lower;
        else if (now.upper <= alpha)
            value = now.upper;
        else
            return false;
        return true;
    }

    // Enters a shared node into the path; the guard takes it out again however the node returns.
    struct CFrameGuard {
        CSearch& search;
        int depth;
        ~CFrameGuard() { search.m_depth = depth; }
    };
    CFrameGuard Push(Bits player, Bits opponent, int alpha, int beta) {
        const int d = m_depth;
        if (d < kMaxPath) m_path[d] = {player, opponent, alpha, beta};
        m_depth = d + 1;
        return {*this, d};
    }

    // Whether a shared node of the path, this one (at `depth`) or any further out, is settled by
    // now; for an outer one the abort is set, and every node below it returns at once.
    bool Settled(int depth, int& value) {
        for (int j = 0; j <= depth && j < kMaxPath; ++j) {
            const CFrame& f = m_path[j];
            int v;
            if (Decided(f.player, f.opponent, f.alpha, f.beta, v)) {
                if (j == depth) {
                    value = v;
                } else {
                    m_abortAt = j;
                    m_abortValue = v;
                    value = 0;
                }
                return true;
            }
        }
        return false;
    }

    // After a child returned: whether this node (at `depth`) must return at once, with `value`:
    // the search was stopped, or an outer node (or this one) was settled by another thread.
    bool Unwinding(int depth, int& value) {
        if (m_stopped) {
            value = 0;
            return true;
        }
        if (m_abortAt < 0) return false;
        if (m_abortAt == depth) {
            m_abortAt = -1;
            value = m_abortValue;
        } else {
            value = 0;
        }
        return true;
    }

    bool Poll() {
        if (m_stopped) return true;
        m_published.store(m_nodes, std::memory_order_relaxed);
        if ((m_stop && m_stop->load(std::memory_order_relaxed)) ||
            m_done->load(std::memory_order_relaxed))
            m_stopped = true;
        return m_stopped;
    }

    // The value of a finished game for `player`: the discs, and the empties as the rule counts
    // them.
    int Final(Bits player, Bits opponent) const {
        return FinalDifference(Count(player), Count(opponent), m_rule);
    }

    // The last empty square: whoever may fill it does so.
    int Last1(Bits player, int square) {
        ++m_nodes;
        const int mine = Count(player);
        const int score = 2 * mine - 63;
        if (const int n = LastFlipCount(square, player)) return score + 2 * n + 1;
        if (const int n = LastFlipCount(square, ~player & ~(Bits{1} << square)))
            return score - 2 * n - 1;
        // Nobody may fill it: the game ends with one square empty.
        return FinalDifference(mine, 63 - mine, m_rule);
    }

    int Last2(Bits player, Bits opponent, int alpha, int beta, int x1, int x2) {
        ++m_nodes;
        int best = -kInfinity;
        if (const Bits f = TryFlips(x1, player, opponent)) {
            best = -Last1(opponent & ~f, x2);
            if (best >= beta) return best;
        }
        if (const Bits f = TryFlips(x2, player, opponent))
            best = std::max(best, -Last1(opponent & ~f, x1));
        if (best > -kInfinity) return best;
        // A pass: the opponent's choice, seen from our side.
        best = kInfinity;
        if (const Bits f = TryFlips(x1, opponent, player)) {
            best = Last1(player & ~f, x2);
            if (best <= alpha) return best;
        }
        if (const Bits f = TryFlips(x2, opponent, player))
            best = std::min(best, Last1(player & ~f, x1));
        if (best < kInfinity) return best;
        return Final(player, opponent);
    }

    int Last3(Bits player, Bits opponent, int alpha, int beta, int x1, int x2, int x3,
              bool passed) {
        ++m_nodes;
        const int squares[3] = {x1, x2, x3};
        int best = -kInfinity;
        for (int i = 0; i < 3; ++i) {
            const int x = squares[i];
            const Bits f = TryFlips(x, player, opponent);
            if (!f) continue;
            const int a = squares[i == 0 ? 1 : 0];
            const int b = squares[i == 2 ? 1 : 2];
            const int v = -Last2(opponent & ~f, player | f | (Bits{1} << x), -beta, -alpha, a, b);
            if (v > best) {
                best = v;
                if (v > alpha) {
                    if (v >= beta) return v;
                    alpha = v;
                }
            }
        }
        if (best > -kInfinity) return best;
        if (passed) return Final(player, opponent);
        return -Last3(opponent, player, -beta, -alpha, x1, x2, x3, true);
    }

    // Three empties in parity order (`parity` as Parity gives it): a square alone in its quadrant
    // first.
    int Solve3(Bits player, Bits opponent, int alpha, int beta, int parity) {
        const Bits empty = ~(player | opponent);
        const Bits odd = empty & kParity.squares[parity];
        const Bits even = empty & ~odd;
        int s[3];
        int n = 0;
        for (Bits g = odd; g; g &= g - 1) s[n++] = std::countr_zero(g);
        for (Bits g = even; g; g &= g - 1) s[n++] = std::countr_zero(g);
        return Last3(player, opponent, alpha, beta, s[0], s[1], s[2], false);
    }

    // 4 to kShallowEmpties empties: moves in the odd quadrants first, corners first within each.
    int Shallow(Bits player, Bits opponent, int alpha, int beta, int empties, int parity,
                bool passed) {
        ++m_nodes;
        const Bits empty = ~(player | opponent);
        // The opponent keeps its stable discs whatever happens: that caps our result.
        if (empties >= kShallowStableEmpties && 64 - 2 * Count(opponent) <= alpha) {
            const int cap = 64 - 2 * StableCount(opponent, player);
            if (cap <= alpha) return cap;
        }
        const Bits legal = empty;
        const Bits odd = empty & kParity.squares[parity];
        const Bits even = legal & ~odd;
        const Bits groups[8] = {
            odd & kCorners,  odd & kPlain,  odd & kBesideCorners,  odd & kDiagonalToCorners,
            even & kCorners, even & kPlain, even & kBesideCorners, even & kDiagonalToCorners};
        int best = -kInfinity;
        for (Bits group : groups) {
            for (; group; group &= group - 1) {
                const int square = std::countr_zero(group);
                const Bits f = TryFlips(square, player, opponent);
                if (!f) continue;
                const Bits mine = player | f | (Bits{1} << square);
                const Bits theirs = opponent & ~f;
                const int v = empties == 4 ? -Solve3(theirs, mine, -beta, -alpha,
                                                     parity ^ kParity.quadrant[square])
                                           : -Shallow(theirs, mine, -beta, -alpha, empties - 1,
                                                      parity ^ kParity.quadrant[square], false);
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
        if (passed) return Final(player, opponent);
        return -Shallow(opponent, player, -beta, -alpha, empties, parity, true);
    }

    // Any position of kShallowEmpties empties or fewer.
    int Small(Bits player, Bits opponent, int alpha, int beta, int empties) {
        const Bits empty = ~(player | opponent);
        switch (empties) {
            case 0:
                ++m_nodes;
                return Count(player) - Count(opponent);
            case 1:
                return Last1(player, std::countr_zero(empty));
            case 2:
                return Last2(player, opponent, alpha, beta, std::countr_zero(empty),
                             63 - std::countl_zero(empty));
            case 3:
                return Solve3(player, opponent, alpha, beta, Parity(empty));
            default:
                return Shallow(player, opponent, alpha, beta, empties, Parity(empty), false);
        }
    }

    // A rough value of the position for the side to move, in the units of the ordering key: its
    // replies against the other side's (corners counting double), the empty squares next to the
    // other side's discs against those next to its own, and the corner-stable discs of both.
    static int Estimate(Bits player, Bits opponent) {
        const Bits empty = ~(player | opponent);
        const Bits mine = LegalMoves(player, opponent);
        const Bits theirs = LegalMoves(opponent, player);
        return (Count(mine) + Count(mine & kCorners) - Count(theirs) - Count(theirs & kCorners)) *
                   kMobilityWeight +
               (Count(Neighbours(opponent) & empty) - Count(Neighbours(player) & empty)) *
                   kPotentialWeight +
               (CornerStability(player) - CornerStability(opponent)) * kStabilityWeight;
    }

    // An alpha-beta search on the estimate, `depth` moves deep, to order the moves of nodes far
    // from the end. A finished game counts far beyond any estimate.
    int Lookahead(Bits player, Bits opponent, int alpha, int beta, int depth) {
        ++m_nodes;
        if (depth == 0) return Estimate(player, opponent);
        const Bits moves = LegalMoves(player, opponent);
        if (!moves) {
            if (!LegalMoves(opponent, player)) return Final(player, opponent) * kLookaheadWin;
            return -Lookahead(opponent, player, -beta, -alpha, depth);
        }
        int best = -kLookaheadBound;
        for (Bits m = moves; m; m &= m - 1) {
            const int square = std::countr_zero(m);
            const Bits f = Flips(square, player, opponent);
            const int v = -Lookahead(opponent & ~f, player | f | (Bits{1} << square), -beta, -alpha,
                                     depth - 1);
            if (v > best) {
                best = v;
                if (v > alpha) {
                    if (v >= beta) return v;
                    alpha = v;
                }
            }
        }
        return best;
    }

    // How deep the lookahead of a node with `empties` goes (-1: none), at most `most`.
    static int LookaheadDepth(int empties, int most) {
        if (empties < kLookaheadEmpties) return -1;
        return std::min(1 + (empties - kLookaheadEmpties) / kLookaheadStep, most);
    }

    // The legal moves, best first: the table's move, then by the key (see the file comment);
    // from `lookahead` 0 on the key also weighs the Lookahead of that depth after the move.
    int Order(Bits player, Bits opponent, Bits moves, int empties, int tableMove, CMove* list,
              int lookahead = -1) {
        const Bits empty = ~(player | opponent);
        const Bits odd = empty & kParity.squares[Parity(empty)];
        const bool deep = empties >= kDeepEmpties;
        int count = 0;
        for (Bits m = moves; m; m &= m - 1) {
            const int square = std::countr_zero(m);
            const Bits bit = Bits{1} << square;
            const Bits f = Flips(square, player, opponent);
            const Bits mine = player | f | bit;
            const Bits theirs = opponent & ~f;
            const Bits replies = LegalMoves(theirs, mine);
            int key = -(Count(replies) + Count(replies & kCorners)) * kMobilityWeight;
            if (odd & bit) key += kParityWeight;
            if (deep) {
                key -= Count(Neighbours(mine) & empty & ~bit) * kPotentialWeight;
                key += (empties >= kStableOrderEmpties ? StableCount(mine, theirs)
                                                       : CornerStability(mine)) *
                       kStabilityWeight;
            }
            if (lookahead >= 0)
                key -= Lookahead(theirs, mine, -kLookaheadBound, kLookaheadBound, lookahead);
            if (square == tableMove) key = kTableMoveKey;
            list[count++] = {f, square, key};
        }
        for (int i = 1; i < count; ++i) {
            const CMove move = list[i];
            int j = i;
            for (; j > 0 && list[j - 1].key < move.key; --j) list[j] = list[j - 1];
            list[j] = move;
        }
        return count;
    }

    // The null-window test: whether the value exceeds alpha (window alpha, alpha + 1).
    int Nws(Bits player, Bits opponent, int alpha, int empties) {
        if (empties <= kShallowEmpties) return Small(player, opponent, alpha, alpha + 1, empties);
        if (Poll()) return 0;
        ++m_nodes;
        const bool table = empties >= kTableEmpties;
        if (table) m_table.Prefetch(player, opponent);
        const Bits moves = LegalMoves(player, opponent);
        if (!moves) {
            if (!LegalMoves(opponent, player)) return Final(player, opponent);
            return -Nws(opponent, player, -alpha - 1, empties);
        }
        if (64 - 2 * Count(opponent) <= alpha) {
            const int cap = 64 - 2 * StableCount(opponent, player);
            if (cap <= alpha) return cap;
        }
        CTable::CProbe probe;
        if (table && m_table.Probe(player, opponent, probe)) {
            if (probe.lower > alpha) return probe.lower;
            if (probe.upper <= alpha) return probe.upper;
        }

        CMove list[64];
        const int count = Order(player, opponent, moves, empties, probe.move, list,
                                LookaheadDepth(empties, kLookaheadMax));
        if (empties > kTableEmpties)
            for (int i = 0; i < count; ++i)
                m_table.Prefetch(opponent & ~list[i].flips,
                                 player | list[i].flips | (Bits{1} << list[i].square));
        if (empties >= kDeepEmpties) {
            // A child already known to be bad enough for the opponent cuts at once.
            for (int i = 0; i < count; ++i) {
                const Bits mine = player | list[i].flips | (Bits{1} << list[i].square);
                const Bits theirs = opponent & ~list[i].flips;
                CTable::CProbe child;
                if (m_table.Probe(theirs, mine, child) && -child.upper > alpha) {
                    m_table.Store(player, opponent, alpha, alpha + 1, -child.upper, list[i].square,
                                  empties);
                    return -child.upper;
                }
            }
        }

        int best = -kInfinity;
        int bestMove = 64;
        const bool share = m_share && empties >= kDeferEmpties;
        const CFrameGuard frame = Push(player, opponent, alpha, alpha + 1);
        int deferred[64];
        int deferredCount = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const int n = pass == 0 ? count : deferredCount;
            for (int k = 0; k < n; ++k) {
                const int i = pass == 0 ? k : deferred[k];
                const Bits mine = player | list[i].flips | (Bits{1} << list[i].square);
                const Bits theirs = opponent & ~list[i].flips;
                if (share && (pass > 0 || i > 0)) {
                    // Another thread may have settled this node, or one further out, while we
                    // searched a child.
                    int settled;
                    if (Settled(frame.depth, settled)) return settled;
                    if (pass == 0 && Busy(theirs, mine)) {
                        deferred[deferredCount++] = i;
                        continue;
                    }
                }
                if (share) Enter(theirs, mine);
                const int v = -Nws(theirs, mine, -alpha - 1, empties - 1);
                if (share) Leave(theirs, mine);
                if (int back; Unwinding(frame.depth, back)) return back;
                if (v > best) {
                    best = v;
                    bestMove = list[i].square;
                    if (v > alpha) {
                        pass = 2;
                        break;
                    }
                }
            }
        }
        if (table) m_table.Store(player, opponent, alpha, alpha + 1, best, bestMove, empties);
        return best;
    }

    // The search with an open window: the first move with the window, the others tested with a
    // null window first and searched again only when they beat the best so far.
    int Pvs(Bits player, Bits opponent, int alpha, int beta, int empties) {
        if (empties <= kShallowEmpties) return Small(player, opponent, alpha, beta, empties);
        if (Poll()) return 0;
        ++m_nodes;
        m_table.Prefetch(player, opponent);
        const Bits moves = LegalMoves(player, opponent);
        if (!moves) {
            if (!LegalMoves(opponent, player)) return Final(player, opponent);
            return -Pvs(opponent, player, -beta, -alpha, empties);
        }
        if (64 - 2 * Count(opponent) <= alpha) {
            const int cap = 64 - 2 * StableCount(opponent, player);
            if (cap <= alpha) return cap;
        }
        CTable::CProbe probe;
        if (m_table.Probe(player, opponent, probe)) {
            if (probe.lower >= beta) return probe.lower;
            if (probe.upper <= alpha) return probe.upper;
            if (probe.lower == probe.upper) return probe.lower;
            alpha = std::max(alpha, probe.lower);
            beta = std::min(beta, probe.upper);
        }

        CMove list[64];
        const int count = Order(player, opponent, moves, empties, probe.move, list);
        const int low = alpha;
        int best = -kInfinity;
        int bestMove = 64;
        const bool share = m_share && empties >= kDeferEmpties;
        const CFrameGuard frame = Push(player, opponent, low, beta);
        int deferred[64];
        int deferredCount = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const int n = pass == 0 ? count : deferredCount;
            for (int k = 0; k < n; ++k) {
                const int i = pass == 0 ? k : deferred[k];
                const Bits mine = player | list[i].flips | (Bits{1} << list[i].square);
                const Bits theirs = opponent & ~list[i].flips;
                if (share && (pass > 0 || i > 0)) {
                    // Another thread may have settled this node, or one further out, while we
                    // searched a child.
                    int settled;
                    if (Settled(frame.depth, settled)) return settled;
                    if (pass == 0 && Busy(theirs, mine)) {
                        deferred[deferredCount++] = i;
                        continue;
                    }
                }
                if (share) Enter(theirs, mine);
                int v;
                if (i == 0) {
                    v = -Pvs(theirs, mine, -beta, -alpha, empties - 1);
                } else {
                    v = -Nws(theirs, mine, -alpha - 1, empties - 1);
                    if (v > alpha && v < beta && !m_stopped && m_abortAt < 0)
                        v = -Pvs(theirs, mine, -beta, -alpha, empties - 1);
                }
                if (share) Leave(theirs, mine);
                if (int back; Unwinding(frame.depth, back)) return back;
                if (v > best) {
                    best = v;
                    bestMove = list[i].square;
                    if (v > alpha) {
                        alpha = v;
                        if (v >= beta) {
                            pass = 2;
                            break;
                        }
                    }
                }
            }
        }
        m_table.Store(player, opponent, low, beta, best, bestMove, empties);
        return best;
    }

public:
    // The root moves in the order the search tries them.
    std::vector<int> RootOrder(Bits player, Bits opponent) {
        const Bits moves = LegalMoves(player, opponent);
        CMove list[64];
        CTable::CProbe probe;
        m_table.Probe(player, opponent, probe);
        const int empties = 64 - Count(player | opponent);
        const int count = Order(player, opponent, moves, empties, probe.move, list,
                                LookaheadDepth(empties + kLookaheadStep, kRootLookahead));
        std::vector<int> order;
        for (int i = 0; i < count; ++i) order.push_back(list[i].square);
        return order;
    }

private:
    CTable& m_table;
    CBusy& m_busy;
    const std::atomic<bool>* m_stop = nullptr;
    const std::atomic<bool>* m_done = nullptr;
    bool m_share = false;
    CEndRule m_rule = CEndRule::American;
    bool m_stopped = false;
    std::uint64_t m_nodes = 0;
    std::atomic<std::uint64_t> m_published{0};
    // The shared nodes this thread is in, outermost first, with their windows: when the table
    // shows that another thread has settled one of them, the search of everything below it is
    // wasted, and the thread goes back up to it at once (m_abortAt, with the value it returns).
    struct CFrame {
        Bits player;
        Bits opponent;
        int alpha;
        int beta;
    };
    CFrame m_path[kMaxPath];
    int m_depth = 0;
    int m_abortAt = -1;
    int m_abortValue = 0;
};

namespace {

// Runs `work(search, index)` on the first `count` searches, each on its own thread but the first.
template <typename Work>
void RunAll(std::vector<std::unique_ptr<CEndgameSolver::CSearch>>& searches, std::size_t count,
            Work work) {
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < count; ++i)
        threads.emplace_back([&work, &searches, i] { work(*searches[i]); });
    work(*searches[0]);
    for (std::thread& t : threads) t.join();
}

std::pair<Bits, Bits> Child(Bits player, Bits opponent, int square) {
    const Bits f = Flips(square, player, opponent);
    return {opponent & ~f, player | f | (Bits{1} << square)};
}

}  // namespace

CEndgameSolver::CEndgameSolver(int threads, int tableBits)
    : m_table(std::make_unique<CTable>(std::clamp(tableBits, 2, 34))),
      m_busy(std::make_unique<CBusy>()) {
    for (int i = 0; i < std::max(threads, 1); ++i)
        m_searches.push_back(std::make_unique<CSearch>(*m_table, *m_busy));
}

CEndgameSolver::~CEndgameSolver() = default;

CEndgameSolver::CProgress CEndgameSolver::Progress() const {
    CProgress progress;
    progress.done = m_rootDone.load();
    progress.moves = m_rootMoves.load();
    for (const std::unique_ptr<CSearch>& search : m_searches)
        progress.nodes += search->NodesSoFar();
    return progress;
}

void CEndgameSolver::SetRule(CEndRule rule) {
    if (rule == m_rule) return;
    m_rule = rule;
    if (m_tableUsed) m_table->Clear();
    m_tableUsed = false;
}

// Every thread runs the whole root loop on the shared table: `root(search, finish)` calls
// `finish()` under the lock when it completed; the first to complete stops the others. The result
// of a thread stopped by the solver's own flag is not used.
template <typename Root>
bool CEndgameSolver::RunRoot(Bits player, Bits opponent, Root root, std::uint64_t& nodes) {
    m_table->NextGeneration();
    m_tableUsed = true;
    std::atomic<bool> done{false};
    const int empties = 64 - Count(player | opponent);
    const std::size_t count = empties < kParallelEmpties ? 1 : m_searches.size();
    for (std::size_t i = 0; i < m_searches.size(); ++i)
        m_searches[i]->Start(m_stop, &done, count > 1, m_rule);
    m_rootDone = 0;
    m_rootMoves = Count(LegalMoves(player, opponent));
    std::mutex lock;
    bool finished = false;
    RunAll(m_searches, count, [&](CSearch& search) {
        root(search, [&](auto publish) {
            std::lock_guard<std::mutex> guard(lock);
            if (!finished) {
                finished = true;
                publish();
                done = true;
            }
        });
    });
    nodes = 0;
    for (std::size_t i = 0; i < count; ++i) nodes += m_searches[i]->Nodes();
    return finished;
}

CEndgameSolver::CResult CEndgameSolver::Solve(std::uint64_t player, std::uint64_t opponent) {
    CResult result;
    std::mutex rootLock;
    int rootBest = -kInfinity;
    int rootMove = kNoMove;
    Bits tested = 0;
    const bool finished = RunRoot(
        player, opponent,
        [&](CSearch& search, auto finish) {
            if (!LegalMoves(player, opponent)) {
                const int v = search.Search(player, opponent, -kInfinity, kInfinity);
                if (!search.Stopped()) finish([&] { result.value = v; });
                return;
            }
            // The most promising move first with an open window; every other move is only asked
            // whether it beats the best so far: a move earlier in a1..h8 order than the best wins
            // on a tie, a later one must be higher. A move that loses this test loses to the final
            // best as well, since the best only improves, so the result does not depend on the
            // order the moves are tested in (threads take them in different orders). The threads
            // share the best so far and the moves already tested: each test asks the highest
            // question known, and no move is tested twice once one thread has finished it.
            const std::vector<int> order = search.RootOrder(player, opponent);
            std::vector<int> deferred;
            const auto test = [&](int square) {
                int best;
                int bestMove;
                {
                    std::lock_guard<std::mutex> guard(rootLock);
                    if (tested >> square & 1) return;
                    best = rootBest;
                    bestMove = rootMove;
                }
                const auto [theirs, mine] = Child(player, opponent, square);
                search.Enter(theirs, mine);
                int v;
                if (bestMove == kNoMove) {
                    v = -search.Search(theirs, mine, -kInfinity, kInfinity);
                } else {
                    const int need = square < bestMove ? best : best + 1;
                    v = -search.Search(theirs, mine, -need, -need + 1);
                    if (v >= need && !search.Stopped())
                        v = -search.Search(theirs, mine, -kInfinity, -need + 1);
                    if (v < need) v = -kInfinity;
                }
                search.Leave(theirs, mine);
                if (search.Stopped()) return;
                std::lock_guard<std::mutex> guard(rootLock);
                if (!(tested >> square & 1)) ++m_rootDone;
                tested |= Bits{1} << square;
                if (v > rootBest || (v == rootBest && square < rootMove)) {
                    rootBest = v;
                    rootMove = square;
                }
            };
            for (std::size_t i = 0; i < order.size() && !search.Stopped(); ++i) {
                const auto [theirs, mine] = Child(player, opponent, order[i]);
                if (i > 0 && search.Busy(theirs, mine))
                    deferred.push_back(order[i]);
                else
                    test(order[i]);
            }
            for (std::size_t i = 0; i < deferred.size() && !search.Stopped(); ++i)
                test(deferred[i]);
            if (!search.Stopped())
                finish([&] {
                    std::lock_guard<std::mutex> guard(rootLock);
                    result.value = rootBest;
                    result.move = rootMove;
                });
        },
        result.nodes);
    result.stopped = !finished;
    return result;
}

CEndgameSolver::CMoveValues CEndgameSolver::SolveAll(std::uint64_t player, std::uint64_t opponent,
                                                     const std::array<int, 64>* guess,
                                                     const CMoveDone& done) {
    CMoveValues result;
    std::mutex doneLock;
    Bits reported = 0;
    const bool finished = RunRoot(
        player, opponent,
        [&](CSearch& search, auto finish) {
            const std::vector<int> order = search.RootOrder(player, opponent);
            std::array<int, 64> value{};
            std::vector<int> deferred;
            const auto exact = [&](int square) {
                const auto [theirs, mine] = Child(player, opponent, square);
                search.Enter(theirs, mine);
                int v;
                if (guess) {
                    // The child's value lies near minus the guess: a window of kGuessMargin on
                    // either side; a result on or beyond its edge is a bound (the search is
                    // fail-soft), and the search again on that side from the bound outwards
                    // gives the exact value.
                    const int near = -std::clamp((*guess)[static_cast<std::size_t>(square)],
                                                 -kMostDiscs, kMostDiscs);
                    const int low = near - kGuessMargin;
                    const int high = near + kGuessMargin;
                    v = search.Search(theirs, mine, low, high);
                    if (!search.Stopped() && v <= low)
                        v = search.Search(theirs, mine, -kInfinity, v + 1);
                    else if (!search.Stopped() && v >= high)
                        v = search.Search(theirs, mine, v - 1, kInfinity);
                } else {
                    v = search.Search(theirs, mine, -kInfinity, kInfinity);
                }
                search.Leave(theirs, mine);
                value[static_cast<std::size_t>(square)] = -v;
                if (!search.Stopped()) {
                    std::lock_guard<std::mutex> guard(doneLock);
                    if (!(reported >> square & 1)) {
                        reported |= Bits{1} << square;
                        ++m_rootDone;
                        if (done) done(square, -v);
                    }
                }
            };
            for (std::size_t i = 0; i < order.size() && !search.Stopped(); ++i) {
                const auto [theirs, mine] = Child(player, opponent, order[i]);
                if (i > 0 && search.Busy(theirs, mine))
                    deferred.push_back(order[i]);
                else
                    exact(order[i]);
            }
            for (std::size_t i = 0; i < deferred.size() && !search.Stopped(); ++i)
                exact(deferred[i]);
            if (!search.Stopped())
                finish([&] {
                    result.value = value;
                    for (const int square : order) result.moves |= Bits{1} << square;
                });
        },
        result.nodes);
    result.stopped = !finished;
    return result;
}

}  // namespace orvalis::engine
