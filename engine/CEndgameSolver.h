// CEndgameSolver: the exact endgame solver. It finds the final disc difference under perfect play
// and the best move, on one or several threads, with the squares left empty at the end counted
// by one of the three rules of the program's settings. In orvalis::engine with the position layer
// it searches on (engine/Bitboard.h, engine/Position.h), as the move-value search is.
//
// Threads: one Solve or SolveAll per solver at a time, started from one thread (the solver runs its
// own threads inside); SetStopFlag's flag and Progress may be used from any thread meanwhile.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orvalis::engine {

// How the squares left empty at the end of a game count, numbered as the settings' Rule:
// - Japanese (0): a side wiped out loses every square (the winner has 64); otherwise each side
//   gets half of the empties, an odd one going to nobody, so the difference stays the board's;
// - American (1): they count for nobody; the difference is the board's;
// - IOS (2): they all go to the side with more discs (a draw stays a draw). This is the count of
//   the tournaments, of the FFO and OBF test files and of the other programs' solvers.
enum class CEndRule { Japanese = 0, American = 1, Ios = 2 };

// The rule of a setting's value; an unknown value counts as American, as at the end of a game.
inline CEndRule EndRuleOf(int setting) {
    return setting == 0 ? CEndRule::Japanese : setting == 2 ? CEndRule::Ios : CEndRule::American;
}

// The final disc difference, under `rule`, of the side with `mine` discs at the end of a game
// against `theirs`.
inline int FinalDifference(int mine, int theirs, CEndRule rule) {
    if (mine + theirs == 64 || rule == CEndRule::American) return mine - theirs;
    if (rule == CEndRule::Japanese) {
        if (theirs == 0 && mine > 0) return 64;
        if (mine == 0 && theirs > 0) return -64;
        return mine - theirs;
    }
    if (mine > theirs) return 64 - 2 * theirs;
    if (mine < theirs) return 2 * mine - 64;
    return 0;
}

class CEndgameSolver {
public:
    // Squares are numbered a1 = 0, b1 = 1, ..., h8 = 63 (column + 8 * row).
    static constexpr int kNoMove = -1;

    struct CResult {
        int value = 0;         // final disc difference for the side to move
        int move = kNoMove;    // best move; kNoMove when the side to move has none (pass, or end)
        bool stopped = false;  // the stop flag ended the search: value and move mean nothing
        std::uint64_t nodes = 0;
    };

    struct CMoveValues {
        std::uint64_t moves = 0;      // the legal moves of the side to move
        std::array<int, 64> value{};  // for each legal move, the final disc difference after it
        bool stopped = false;
        std::uint64_t nodes = 0;
    };

    // `threads` search at once (at least 1), sharing one transposition table of 2^tableBits
    // entries of 32 bytes (2^20: 32 MiB), allocated here once. The table keeps what it proved
    // from one solve to the next: solving related positions one after another is faster.
    explicit CEndgameSolver(int threads = 1, int tableBits = 20);
    ~CEndgameSolver();
    CEndgameSolver(const CEndgameSolver&) = delete;
    CEndgameSolver& operator=(const CEndgameSolver&) = delete;

    // While set, a running search ends within a few thousand nodes (on every thread) and reports
    // stopped. The flag belongs to the caller and must outlive the searches.
    void SetStopFlag(const std::atomic<bool>* stop) { m_stop = stop; }
    int Threads() const { return static_cast<int>(m_searches.size()); }

    // The count of empty squares at the end that the next solves use; American until set. The
    // table's values belong to one rule: another rule empties it. Not while a solve runs.
    void SetRule(CEndRule rule);
    CEndRule Rule() const { return m_rule; }

    // How far the running solve is: its root moves whose search has ended, of all its legal
    // moves, and about the nodes searched so far. Safe to call from any thread while Solve or
    // SolveAll runs.
    struct CProgress {
        int done = 0;
        int moves = 0;
        std::uint64_t nodes = 0;
    };
    CProgress Progress() const;

    // `player` holds the discs of the side to move, `opponent` the other side's.
    // Among moves of equal value the best is the first in the order a1, b1, ..., h8.
    CResult Solve(std::uint64_t player, std::uint64_t opponent);
    // Called once for each legal move as soon as its exact value is known, on one of the
    // solver's threads, one call at a time.
    using CMoveDone = std::function<void(int square, int value)>;
    // The exact value of every legal move. With `guess` (a value for each legal move, close to
    // its exact one) a move is first searched with a narrow window around its guess, which
    // proves the value sooner when the guess is near; a wrong guess costs a second search.
    CMoveValues SolveAll(std::uint64_t player, std::uint64_t opponent,
                         const std::array<int, 64>* guess = nullptr, const CMoveDone& done = {});

    class CSearch;

private:
    class CTable;
    class CBusy;

    template <typename Root>
    bool RunRoot(std::uint64_t player, std::uint64_t opponent, Root root, std::uint64_t& nodes);

    std::unique_ptr<CTable> m_table;
    std::unique_ptr<CBusy> m_busy;
    std::vector<std::unique_ptr<CSearch>> m_searches;
    const std::atomic<bool>* m_stop = nullptr;
    CEndRule m_rule = CEndRule::American;
    bool m_tableUsed = false;  // a solve may have stored entries since the table was last empty
    std::atomic<int> m_rootDone{0};
    std::atomic<int> m_rootMoves{0};
};

}  // namespace orvalis::engine
