// CMoveValueSearch: the value of every legal move of one position, refined step by step —
// an iterative-deepening alpha-beta search over bitboards with the caller's evaluation
// (engine/IEvaluator.h), then, from a number of empty squares down, the exact solver on every
// move at once. CMoveValueEngine runs it on a thread of its own and stops it at once. Standard
// C++ only; in orvalis::engine, as the solver and the position layer.
//
// Threads: one search per CMoveValueSearch at a time, on any thread (the evaluator is called
// from its threads at once); CMoveValueEngine is started and stopped from one thread (below).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/CEndgameSolver.h"
#include "engine/IEvaluator.h"

namespace orvalis::engine {

// One legal move's value for the side that plays it, in hundredths of a disc (an exact value
// is a whole number of discs times 100).
struct CMoveValue {
    int square = 0;  // a1 = 0, b1 = 1, ..., h8 = 63
    int value = 0;
    bool exact = false;
};

struct CMoveValueSet {
    std::uint64_t player = 0;  // the position: the side to move's discs
    std::uint64_t opponent = 0;
    std::vector<CMoveValue> moves;  // every legal move, a1..h8 order, once it has a value
    int depth = 0;                  // the deepest midgame search done for every move
    bool complete = false;          // nothing more will be found
    // The index of the best move (the first among equals in a1..h8 order); -1 when none.
    int Best() const;
    // The value of `square`, false when it has none.
    bool ValueOf(int square, CMoveValue& value) const;
};

struct CMoveValueLimits {
    int exactEmpties = 22;     // the solver gives every value from this many empty squares down
    int maxDepth = 12;         // the midgame search deepens up to this many plies
    int depthBeforeExact = 4;  // midgame plies searched before the solver starts
    // Above exactEmpties and up to this many empty squares, the solver follows a midgame
    // search of depthBeforeLateExact plies (0: never).
    int lateExactEmpties = 0;
    int depthBeforeLateExact = 10;
    // How the squares left empty at the end of a game count, in the exact values and wherever
    // the midgame search reaches the end.
    CEndRule rule = CEndRule::American;
};

// The limits of the values on the board: exact from 22 empty squares down at once, from 26
// down after a midgame search of 10 plies; the midgame search deepens to 14 plies.
CMoveValueLimits LiveMoveValueLimits();
// The limits of the game review: exact from 22 empty squares down, 8 plies above.
CMoveValueLimits ReviewMoveValueLimits();
// The graph's review in the background, on one core: exact from 20 empty squares down, where a
// position takes a second or two, 8 plies above.
CMoveValueLimits GraphMoveValueLimits();

class CMoveValueSearch {
public:
    // `threads` search at once (at least 1), each leaf valued by `evaluator` (which must
    // outlive the search); the solver's table has 2^tableBits entries.
    CMoveValueSearch(const IEvaluator& evaluator, int threads, int tableBits = 20);
    ~CMoveValueSearch();
    CMoveValueSearch(const CMoveValueSearch&) = delete;
    CMoveValueSearch& operator=(const CMoveValueSearch&) = delete;

    // While set, a running search ends within a few microseconds. Owned by the caller.
    void SetStopFlag(const std::atomic<bool>* stop);
    int Threads() const { return m_threads; }

    using CUpdate = std::function<void(const CMoveValueSet&)>;
    // Values for the side to move (`player`; black when playerIsBlack), reported through
    // `update` each time they improve (on this thread or one of the solver's, one call at a
    // time); the last report is complete. Returns
    // false when stopped, with `result` holding what was found so far.
    bool Run(std::uint64_t player, std::uint64_t opponent, bool playerIsBlack,
             const CMoveValueLimits& limits, const CUpdate& update, CMoveValueSet& result);

    // Midgame nodes of the last Run, for the benchmarks.
    std::uint64_t Nodes() const { return m_nodes; }

    class CMidgame;

private:
    bool Stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }
    bool MidgameDepth(std::uint64_t player, std::uint64_t opponent, bool playerIsBlack, int depth,
                      CEndRule rule, std::vector<CMoveValue>& moves);

    const IEvaluator& m_evaluator;
    int m_threads;
    const std::atomic<bool>* m_stop = nullptr;
    CEndgameSolver m_solver;
    std::vector<std::unique_ptr<CMidgame>> m_midgame;
    std::uint64_t m_nodes = 0;
};

// CMoveValueSearch on a thread of its own: Start stops the running search (it ends within
// microseconds), then begins on the new position. Start, Stop and RunHere are for one thread
// (the user-interface thread); the update callback runs on the engine's threads.
class CMoveValueEngine {
public:
    // The evaluator must outlive the engine.
    CMoveValueEngine(const IEvaluator& evaluator, int threads, int tableBits = 21);
    ~CMoveValueEngine();
    CMoveValueEngine(const CMoveValueEngine&) = delete;
    CMoveValueEngine& operator=(const CMoveValueEngine&) = delete;

    int Threads() const { return m_search.Threads(); }
    void Start(std::uint64_t player, std::uint64_t opponent, bool playerIsBlack,
               const CMoveValueLimits& limits, CMoveValueSearch::CUpdate update);
    void Stop();
    // Stops the thread and clears the stop flag, on the thread that starts and stops the engine.
    void PrepareHere();
    // After PrepareHere, one search on the calling thread (a worker of the caller's);
    // setting StopFlag() ends it.
    bool RunHere(std::uint64_t player, std::uint64_t opponent, bool playerIsBlack,
                 const CMoveValueLimits& limits, const CMoveValueSearch::CUpdate& update,
                 CMoveValueSet& result);
    std::atomic<bool>& StopFlag() { return m_stop; }

private:
    std::atomic<bool> m_stop{false};
    CMoveValueSearch m_search;
    std::thread m_thread;
};

}  // namespace orvalis::engine
