// CEndgameSolver: the exact endgame solver. It finds the final disc difference under perfect play
// (empty squares left at the end count for nobody) and the best move, on one or several threads.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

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
};
