// The study view's move values against the exact solver, the midgame search run to the end of
// the game against it too, and the stop flag; the leaves valued by Nimbo's evaluation, as in the
// program.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "engine/Bitboard.h"
#include "engine/CMoveValueSearch.h"
#include "engine/Square.h"
#include "plugins/nimbo/core/CNimboEvaluator.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::CEndRule;
using orvalis::engine::CMoveValue;
using orvalis::engine::CMoveValueEngine;
using orvalis::engine::CMoveValueLimits;
using orvalis::engine::CMoveValueSearch;
using orvalis::engine::CMoveValueSet;
using orvalis::engine::SquareName;

namespace {

using orvalis::engine::Bits;

constexpr Bits kStartBlack = (Bits{1} << 28) | (Bits{1} << 35);  // e4, d5
constexpr Bits kStartWhite = (Bits{1} << 27) | (Bits{1} << 36);  // d4, e5

const orvalis::nimbo::CNimboEvaluator kEvaluator;

struct CPlayed {
    Bits player = 0;
    Bits opponent = 0;
    bool playerIsBlack = true;
};

// A position with `empties` empty squares reached by random legal moves from the start (passes
// taken as they come), with the side to move holding a legal move; the seed picks the game.
bool RandomPosition(int empties, unsigned seed, CPlayed& out) {
    std::mt19937 random(seed);
    Bits black = kStartBlack, white = kStartWhite;
    bool blackToMove = true;
    while (64 - orvalis::engine::Count(black | white) > empties) {
        Bits& mine = blackToMove ? black : white;
        Bits& theirs = blackToMove ? white : black;
        Bits moves = orvalis::engine::LegalMoves(mine, theirs);
        if (!moves) {
            if (!orvalis::engine::LegalMoves(theirs, mine)) return false;
            blackToMove = !blackToMove;
            continue;
        }
        int pick =
            static_cast<int>(random() % static_cast<unsigned>(orvalis::engine::Count(moves)));
        while (pick-- > 0) moves &= moves - 1;
        const int s = std::countr_zero(moves);
        const Bits f = orvalis::engine::Flips(s, mine, theirs);
        mine |= f | (Bits{1} << s);
        theirs &= ~f;
        blackToMove = !blackToMove;
    }
    out.playerIsBlack = blackToMove;
    out.player = blackToMove ? black : white;
    out.opponent = blackToMove ? white : black;
    return orvalis::engine::LegalMoves(out.player, out.opponent) != 0;
}

// Positions of 4 to 14 empty squares, three of each.
std::vector<CPlayed> EndgamePositions() {
    std::vector<CPlayed> positions;
    for (int empties = 4; empties <= 14; ++empties)
        for (unsigned seed = 1; seed <= 3; ++seed) {
            CPlayed p;
            if (RandomPosition(empties, seed * 100 + static_cast<unsigned>(empties), p))
                positions.push_back(p);
        }
    return positions;
}

void ExpectExactValues(const CMoveValueSet& set, const CPlayed& p,
                       CEndRule rule = CEndRule::American) {
    CEndgameSolver solver(1, 16);
    solver.SetRule(rule);
    const CEndgameSolver::CMoveValues exact = solver.SolveAll(p.player, p.opponent);
    ASSERT_EQ(static_cast<int>(set.moves.size()), orvalis::engine::Count(exact.moves));
    for (const CMoveValue& m : set.moves) {
        SCOPED_TRACE(SquareName(m.square));
        EXPECT_TRUE(exact.moves >> m.square & 1);
        EXPECT_TRUE(m.exact);
        EXPECT_EQ(m.value, 100 * exact.value[static_cast<std::size_t>(m.square)]);
    }
}

}  // namespace

// Up to 14 empty squares every value shown is the solver's exact value, the last report is
// complete, and every report lists the moves in a1..h8 order.
TEST(MoveValueSearch, ValuesAreTheSolversExactValuesUpTo14Empties) {
    CMoveValueSearch search(kEvaluator, 2, 16);
    for (const CPlayed& p : EndgamePositions()) {
        CMoveValueSet result;
        int reports = 0;
        ASSERT_TRUE(search.Run(
            p.player, p.opponent, p.playerIsBlack, CMoveValueLimits{},
            [&](const CMoveValueSet& set) {
                ++reports;
                for (std::size_t i = 1; i < set.moves.size(); ++i)
                    EXPECT_LT(set.moves[i - 1].square, set.moves[i].square);
            },
            result));
        EXPECT_TRUE(result.complete);
        EXPECT_GE(reports, 1);
        ExpectExactValues(result, p);
    }
}

// The midgame search alone, deep enough to reach the end of every line, gives the exact values
// as well: its pass, end-of-game and window handling are right.
TEST(MoveValueSearch, AMidgameSearchToTheEndIsExact) {
    CMoveValueSearch search(kEvaluator, 3, 16);
    CMoveValueLimits limits;
    limits.exactEmpties = 0;
    limits.maxDepth = 20;
    for (const CPlayed& p : EndgamePositions()) {
        if (64 - orvalis::engine::Count(p.player | p.opponent) > 10) continue;
        CMoveValueSet result;
        ASSERT_TRUE(search.Run(p.player, p.opponent, p.playerIsBlack, limits, {}, result));
        ExpectExactValues(result, p);
    }
}

// Positions of 6 to 11 empty squares where the other side keeps one or two discs: many lines end
// in a wipeout with squares left empty. Under each rule, one after another on the same search
// (its tables kept), the values are the solver's under that rule, on the solver's path and from
// the midgame search run to the end.
TEST(MoveValueSearch, ValuesCountTheEmptiesByTheRule) {
    std::vector<CPlayed> positions;
    for (unsigned seed = 1; positions.size() < 12; ++seed) {
        CPlayed p;
        if (!RandomPosition(6 + static_cast<int>(seed % 6), 500 + seed, p)) continue;
        // The other side keeps its first one or two discs in a1..h8 order.
        Bits keep = p.opponent & (p.opponent - 1);
        if (seed % 2) keep &= keep - 1;
        p.player |= p.opponent & keep;
        p.opponent &= ~keep;
        if (orvalis::engine::LegalMoves(p.player, p.opponent)) positions.push_back(p);
    }
    CMoveValueSearch search(kEvaluator, 2, 16);
    CMoveValueLimits toTheEnd;
    toTheEnd.exactEmpties = 0;
    toTheEnd.maxDepth = 20;
    int differ = 0;
    for (const CPlayed& p : positions) {
        std::vector<int> valuesOf[3];
        for (const CEndRule rule : {CEndRule::Ios, CEndRule::American, CEndRule::Japanese}) {
            SCOPED_TRACE(static_cast<int>(rule));
            for (CMoveValueLimits limits : {CMoveValueLimits{}, toTheEnd}) {
                limits.rule = rule;
                CMoveValueSet result;
                ASSERT_TRUE(search.Run(p.player, p.opponent, p.playerIsBlack, limits, {}, result));
                ExpectExactValues(result, p, rule);
                valuesOf[static_cast<int>(rule)].clear();
                for (const CMoveValue& m : result.moves)
                    valuesOf[static_cast<int>(rule)].push_back(m.value);
            }
        }
        differ += valuesOf[0] != valuesOf[1] || valuesOf[1] != valuesOf[2];
    }
    EXPECT_GE(differ, 3);
}

// In the midgame the values deepen one ply per report and are not exact; the best is the
// first largest value.
TEST(MoveValueSearch, MidgameReportsDeepenAndAreEstimates) {
    CPlayed p;
    ASSERT_TRUE(RandomPosition(40, 7, p));
    CMoveValueSearch search(kEvaluator, 2, 16);
    CMoveValueLimits limits;
    limits.maxDepth = 4;
    std::vector<int> depths;
    CMoveValueSet result;
    ASSERT_TRUE(search.Run(
        p.player, p.opponent, p.playerIsBlack, limits,
        [&](const CMoveValueSet& set) { depths.push_back(set.depth); }, result));
    EXPECT_EQ(depths, (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(result.depth, 4);
    for (const CMoveValue& m : result.moves) EXPECT_FALSE(m.exact);
    const int best = result.Best();
    ASSERT_GE(best, 0);
    for (std::size_t i = 0; i < result.moves.size(); ++i) {
        if (static_cast<int>(i) < best)
            EXPECT_LT(result.moves[i].value, result.moves[static_cast<std::size_t>(best)].value);
        else
            EXPECT_LE(result.moves[i].value, result.moves[static_cast<std::size_t>(best)].value);
    }
}

// A set stop flag ends the search at once in both phases, reported as not finished.
TEST(MoveValueSearch, TheStopFlagEndsTheSearch) {
    for (const int empties : {40, 18}) {
        CPlayed p;
        ASSERT_TRUE(RandomPosition(empties, 3, p));
        CMoveValueSearch search(kEvaluator, 2, 16);
        std::atomic<bool> stop{true};
        search.SetStopFlag(&stop);
        CMoveValueLimits limits;
        limits.maxDepth = 60;
        CMoveValueSet result;
        EXPECT_FALSE(search.Run(p.player, p.opponent, p.playerIsBlack, limits, {}, result));
        EXPECT_FALSE(result.complete);
    }
}

// The engine's thread is stopped and replaced by Start; a stopped run reports nothing complete.
TEST(MoveValueEngine, StartReplacesTheRunningSearch) {
    CPlayed deep, small;
    ASSERT_TRUE(RandomPosition(44, 11, deep));
    ASSERT_TRUE(RandomPosition(8, 12, small));
    CMoveValueEngine engine(kEvaluator, 2, 16);
    std::atomic<int> deepComplete{0};
    CMoveValueLimits limits;
    limits.maxDepth = 60;
    engine.Start(deep.player, deep.opponent, deep.playerIsBlack, limits,
                 [&](const CMoveValueSet& set) { deepComplete += set.complete; });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::atomic<bool> done{false};
    CMoveValueSet last;
    std::mutex lock;
    engine.Start(small.player, small.opponent, small.playerIsBlack, CMoveValueLimits{},
                 [&](const CMoveValueSet& set) {
                     const std::lock_guard<std::mutex> guard(lock);
                     last = set;
                     if (set.complete) done = true;
                 });
    for (int i = 0; i < 2000 && !done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    engine.Stop();
    EXPECT_EQ(deepComplete, 0);
    ASSERT_TRUE(done);
    EXPECT_EQ(last.player, small.player);
    ExpectExactValues(last, small);
}
