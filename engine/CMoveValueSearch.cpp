// The move-value search: a negamax alpha-beta with principal-variation windows and a small
// table per thread for move ordering, deepened one ply at a time over every root move (the
// threads share out the root moves), then the exact solver on every root move at once.
#include "engine/CMoveValueSearch.h"

#include <algorithm>
#include <bit>

#include "engine/Bitboard.h"

namespace orvalis::engine {

namespace {

constexpr int kInfinity = 1000000;
constexpr std::uint64_t kCorners = 0x8100000000000081ULL;

int FinalValue(Bits player, Bits opponent, CEndRule rule) {
    return 100 * FinalDifference(Count(player), Count(opponent), rule);
}

std::pair<Bits, Bits> Child(Bits player, Bits opponent, int square) {
    const Bits f = Flips(square, player, opponent);
    return {opponent & ~f, player | f | (Bits{1} << square)};
}

}  // namespace

CMoveValueLimits LiveMoveValueLimits() {
    CMoveValueLimits limits;
    limits.exactEmpties = 22;
    limits.maxDepth = 14;
    limits.depthBeforeExact = 4;
    limits.lateExactEmpties = 26;
    limits.depthBeforeLateExact = 10;
    return limits;
}

CMoveValueLimits ReviewMoveValueLimits() {
    CMoveValueLimits limits;
    limits.exactEmpties = 22;
    limits.maxDepth = 8;
    limits.depthBeforeExact = 2;
    return limits;
}

CMoveValueLimits GraphMoveValueLimits() {
    CMoveValueLimits limits = ReviewMoveValueLimits();
    limits.exactEmpties = 20;
    return limits;
}

int CMoveValueSet::Best() const {
    int best = -1;
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (best < 0 || moves[i].value > moves[static_cast<std::size_t>(best)].value)
            best = static_cast<int>(i);
    return best;
}

bool CMoveValueSet::ValueOf(int square, CMoveValue& value) const {
    for (const CMoveValue& m : moves)
        if (m.square == square) {
            value = m;
            return true;
        }
    return false;
}

// One thread's midgame search with its own ordering table.
class CMoveValueSearch::CMidgame {
public:
    explicit CMidgame(const IEvaluator& evaluator)
        : m_evaluator(evaluator), m_table(std::size_t{1} << kTableBits) {}

    // The table is kept from one search to the next, but its values of finished games belong
    // to one rule: another rule empties it.
    void Begin(const std::atomic<bool>* stop, CEndRule rule) {
        m_stop = stop;
        if (rule != m_rule) std::fill(m_table.begin(), m_table.end(), CEntry{});
        m_rule = rule;
        m_stopped = false;
        m_nodes = 0;
    }
    bool Stopped() const { return m_stopped; }
    std::uint64_t Nodes() const { return m_nodes; }

    // The value of the position for `player` searched `depth` plies deep, within (alpha, beta).
    int Search(Bits player, Bits opponent, bool playerIsBlack, int depth, int alpha, int beta,
               bool passed) {
        if ((++m_nodes & 255) == 0 && m_stop && m_stop->load(std::memory_order_relaxed))
            m_stopped = true;
        if (m_stopped) return 0;
        const Bits moves = LegalMoves(player, opponent);
        if (!moves) {
            if (passed || !LegalMoves(opponent, player))
                return FinalValue(player, opponent, m_rule);
            return -Search(opponent, player, !playerIsBlack, depth, -beta, -alpha, true);
        }
        if (depth <= 0) return m_evaluator.Evaluate(player, opponent, playerIsBlack);

        const std::uint64_t key = Hash(player, opponent);
        CEntry& entry = m_table[key & ((std::size_t{1} << kTableBits) - 1)];
        int first = -1;
        if (entry.key == key) {
            first = entry.move;
            if (entry.depth >= depth) {
                if (entry.kind == kExact) return entry.value;
                if (entry.kind == kLower && entry.value >= beta) return entry.value;
                if (entry.kind == kUpper && entry.value <= alpha) return entry.value;
            }
        }

        int order[64];
        int count = 0;
        for (Bits m = moves; m; m &= m - 1) order[count++] = std::countr_zero(m);
        if (count > 1) Order(player, opponent, order, count, first, depth);

        const int originalAlpha = alpha;
        int best = -kInfinity;
        int bestMove = order[0];
        for (int i = 0; i < count; ++i) {
            const auto [theirs, mine] = Child(player, opponent, order[i]);
            int v;
            if (i == 0) {
                v = -Search(theirs, mine, !playerIsBlack, depth - 1, -beta, -alpha, false);
            } else {
                v = -Search(theirs, mine, !playerIsBlack, depth - 1, -alpha - 1, -alpha, false);
                if (v > alpha && v < beta && !m_stopped)
                    v = -Search(theirs, mine, !playerIsBlack, depth - 1, -beta, -alpha, false);
            }
            if (m_stopped) return 0;
            if (v > best) {
                best = v;
                bestMove = order[i];
                if (v > alpha) alpha = v;
                if (alpha >= beta) break;
            }
        }
        entry.key = key;
        entry.move = static_cast<std::int8_t>(bestMove);
        entry.depth = static_cast<std::int8_t>(depth);
        entry.value = best;
        entry.kind = best <= originalAlpha ? kUpper : best >= beta ? kLower : kExact;
        return best;
    }

private:
    static constexpr int kTableBits = 17;
    enum : std::int8_t { kExact, kLower, kUpper };
    struct CEntry {
        std::uint64_t key = 0;
        int value = 0;
        std::int8_t move = -1;
        std::int8_t depth = -1;
        std::int8_t kind = kExact;
    };

    // Not the solver's HashPosition: an entry searched deeper answers a shallower search here,
    // so which entries share a slot decides some midgame values; this mix keeps them as shown.
    static std::uint64_t Hash(Bits player, Bits opponent) {
        std::uint64_t h = player * 0x9E3779B97F4A7C15ULL;
        h ^= std::rotl(opponent * 0xC2B2AE3D27D4EB4FULL, 31);
        return h ^ (h >> 29);
    }

    // The table's move first, then corners, then the moves that leave the opponent fewest
    // replies (deeper nodes only: the count costs a move generation per child).
    static void Order(Bits player, Bits opponent, int* order, int count, int first, int depth) {
        int score[64];
        for (int i = 0; i < count; ++i) {
            const int s = order[i];
            int v = 0;
            if (s == first) v = 1 << 20;
            if ((Bits{1} << s) & kCorners) v += 1 << 10;
            if (depth >= 3) {
                const auto [theirs, mine] = Child(player, opponent, s);
                v -= 16 * Count(LegalMoves(theirs, mine));
            }
            score[i] = v;
        }
        for (int i = 1; i < count; ++i) {
            const int s = order[i];
            const int v = score[i];
            int j = i;
            for (; j > 0 && score[j - 1] < v; --j) {
                order[j] = order[j - 1];
                score[j] = score[j - 1];
            }
            order[j] = s;
            score[j] = v;
        }
    }

    const IEvaluator& m_evaluator;
    std::vector<CEntry> m_table;
    const std::atomic<bool>* m_stop = nullptr;
    CEndRule m_rule = CEndRule::American;
    bool m_stopped = false;
    std::uint64_t m_nodes = 0;
};

CMoveValueSearch::CMoveValueSearch(const IEvaluator& evaluator, int threads, int tableBits)
    : m_evaluator(evaluator),
      m_threads(std::max(threads, 1)),
      m_solver(std::max(threads, 1), tableBits) {
    for (int i = 0; i < m_threads; ++i)
        m_midgame.push_back(std::make_unique<CMidgame>(m_evaluator));
}

CMoveValueSearch::~CMoveValueSearch() = default;

void CMoveValueSearch::SetStopFlag(const std::atomic<bool>* stop) {
    m_stop = stop;
    m_solver.SetStopFlag(stop);
}

// Every root move searched `depth` plies deep (its reply tree depth - 1), with a full window so
// that each value is the move's own, not a bound. The threads take the moves in turn, best
// first by the last depth's values.
bool CMoveValueSearch::MidgameDepth(Bits player, Bits opponent, bool playerIsBlack, int depth,
                                    CEndRule rule, std::vector<CMoveValue>& moves) {
    std::vector<std::size_t> order(moves.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return moves[a].value > moves[b].value; });
    std::vector<int> values(moves.size());
    std::atomic<std::size_t> next{0};
    const std::size_t threads =
        std::min<std::size_t>(static_cast<std::size_t>(m_threads), moves.size());
    const auto work = [&](CMidgame& search) {
        search.Begin(m_stop, rule);
        for (std::size_t k = next++; k < order.size() && !search.Stopped(); k = next++) {
            const std::size_t i = order[k];
            const auto [theirs, mine] = Child(player, opponent, moves[i].square);
            values[i] = -search.Search(theirs, mine, !playerIsBlack, depth - 1, -kInfinity,
                                       kInfinity, false);
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back([&, t] { work(*m_midgame[t]); });
    work(*m_midgame[0]);
    for (std::thread& t : helpers) t.join();
    for (std::size_t t = 0; t < threads; ++t) m_nodes += m_midgame[t]->Nodes();
    if (Stopped()) return false;
    const int empties = 64 - Count(player | opponent);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        moves[i].value = values[i];
        // A search as deep as the game is long reaches every line's end: the value is exact.
        moves[i].exact = depth >= empties;
    }
    return true;
}

bool CMoveValueSearch::Run(Bits player, Bits opponent, bool playerIsBlack,
                           const CMoveValueLimits& limits, const CUpdate& update,
                           CMoveValueSet& result) {
    m_nodes = 0;
    m_solver.SetRule(limits.rule);
    result = CMoveValueSet{};
    result.player = player;
    result.opponent = opponent;
    std::vector<CMoveValue> moves;
    for (Bits m = LegalMoves(player, opponent); m; m &= m - 1)
        moves.push_back({std::countr_zero(m), 0, false});
    const int empties = 64 - Count(player | opponent);
    const bool direct = empties <= limits.exactEmpties;
    const bool late = !direct && empties <= limits.lateExactEmpties;
    const int before = direct ? limits.depthBeforeExact
                       : late ? limits.depthBeforeLateExact
                              : limits.maxDepth;
    const int lastDepth = std::min(before, std::max(empties, 1));
    for (int depth = 1; depth <= lastDepth && !moves.empty(); ++depth) {
        if (!MidgameDepth(player, opponent, playerIsBlack, depth, limits.rule, moves)) return false;
        result.moves = moves;
        result.depth = depth;
        const bool allExact =
            std::all_of(moves.begin(), moves.end(), [](const CMoveValue& m) { return m.exact; });
        if (allExact) break;
        if (update) update(result);
    }
    const bool allExact =
        std::all_of(moves.begin(), moves.end(), [](const CMoveValue& m) { return m.exact; });
    if ((direct || late) && !allExact) {
        // Every move at once: the solver's threads share the root moves over one table (sooner
        // than one move after another); each value is shown as soon as it is proved, since far
        // from the end each takes seconds. After the deep midgame search of the late path each
        // move is first searched near its midgame value: about a quarter sooner at 26 empties on
        // 13 threads. The values of the few plies before the direct path are too rough for that
        // (at 20 empties they cost more than they save).
        std::array<int, 64> guess{};
        for (const CMoveValue& m : moves) {
            const int discs = m.value >= 0 ? (m.value + 50) / 100 : -((-m.value + 50) / 100);
            guess[static_cast<std::size_t>(m.square)] = discs;
        }
        const CEndgameSolver::CMoveValues solved = m_solver.SolveAll(
            player, opponent, late ? &guess : nullptr, [&](int square, int value) {
                for (CMoveValue& m : moves)
                    if (m.square == square) {
                        m.value = 100 * value;
                        m.exact = true;
                    }
                result.moves = moves;
                if (update) update(result);
            });
        if (solved.stopped || Stopped()) return false;
        for (CMoveValue& m : moves) {
            m.value = 100 * solved.value[static_cast<std::size_t>(m.square)];
            m.exact = true;
        }
    }
    result.moves = moves;
    result.complete = true;
    if (update) update(result);
    return true;
}

CMoveValueEngine::CMoveValueEngine(const IEvaluator& evaluator, int threads, int tableBits)
    : m_search(evaluator, threads, tableBits) {
    m_search.SetStopFlag(&m_stop);
}

CMoveValueEngine::~CMoveValueEngine() {
    Stop();
}

void CMoveValueEngine::Stop() {
    m_stop = true;
    if (m_thread.joinable()) m_thread.join();
}

void CMoveValueEngine::Start(Bits player, Bits opponent, bool playerIsBlack,
                             const CMoveValueLimits& limits, CMoveValueSearch::CUpdate update) {
    Stop();
    m_stop = false;
    m_thread =
        std::thread([this, player, opponent, playerIsBlack, limits, update = std::move(update)] {
            CMoveValueSet result;
            m_search.Run(player, opponent, playerIsBlack, limits, update, result);
        });
}

void CMoveValueEngine::PrepareHere() {
    Stop();
    m_stop = false;
}

bool CMoveValueEngine::RunHere(Bits player, Bits opponent, bool playerIsBlack,
                               const CMoveValueLimits& limits,
                               const CMoveValueSearch::CUpdate& update, CMoveValueSet& result) {
    return m_search.Run(player, opponent, playerIsBlack, limits, update, result);
}

}  // namespace orvalis::engine
