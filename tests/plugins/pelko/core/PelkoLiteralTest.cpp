// The engine's endgame searches against the literal oracle: the same move, value, kind and
// progress texts on positions of random games, at thresholds low enough for the test run
// (pelko_literal_check compares them on big sets).
#include <gtest/gtest.h>

#include <cstdint>

#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "tests/plugins/pelko/core/PelkoLiteral.h"

using orvalis::pelko::CPelkoEngine;

using orvalis::nimbo::NegateStones;
using orvalis::nimbo::RandomPosition;

namespace {

struct CPreset {
    int m_depth;
    int m_perfect;
    int m_lowEmpties;
    int m_highEmpties;
    int m_positions;
};

// Both endgame searches with and without ordering passes (from 13 empty squares on).
constexpr CPreset kPresets[] = {
    {2, 10, 3, 12, 160},  // the defaults: exact to 10, win/loss/draw at 11 and 12
    {3, 13, 11, 15, 60},  // ordering passes before both searches
    {2, 4, 3, 6, 80},     // win/loss/draw at 5 and 6 empty squares
    // Win/loss/draw at 2 to 4 empty squares, where cuts through passes and through the last
    // squares (the values that are not the window's bound) are common.
    {2, 1, 2, 3, 120},
    {2, 2, 3, 4, 120},
};

void ExpectSame(const BookBoard& board, int side, const CPreset& preset, CPelkoEngine& engine,
                std::uint32_t seed) {
    const pelko_literal::CThinkOutcome fast =
        pelko_literal::EngineThink(engine, board, side, preset.m_depth, preset.m_perfect);
    const pelko_literal::CThinkOutcome literal =
        pelko_literal::LiteralThink(board, side, preset.m_depth, preset.m_perfect);
    ASSERT_EQ(fast.m_result.m_square, literal.m_result.m_square) << "seed " << seed;
    ASSERT_EQ(fast.m_result.m_value, literal.m_result.m_value) << "seed " << seed;
    ASSERT_EQ(fast.m_result.m_kind, literal.m_result.m_kind) << "seed " << seed;
    ASSERT_EQ(fast.m_texts, literal.m_texts) << "seed " << seed;
}

TEST(PelkoLiteral, EndgameSearchesAnswerAsTheOracle) {
    for (const CPreset& preset : kPresets) {
        SCOPED_TRACE(testing::Message() << "depth " << preset.m_depth << " perfect "
                                        << preset.m_perfect);
        CPelkoEngine engine;  // one engine for all: its table outlives each request
        int checked = 0;
        for (std::uint32_t seed = 1; checked < preset.m_positions; ++seed) {
            const int span = preset.m_highEmpties - preset.m_lowEmpties + 1;
            const int empties = preset.m_lowEmpties + static_cast<int>(seed % span);
            BookBoard board;
            if (!RandomPosition(seed * 7919u, empties, board)) continue;
            ++checked;
            // Black to move as drawn, and the other side to move on the same stones (as
            // black on the negated board; a side without moves is no search).
            ExpectSame(board, BOOK_BLACK, preset, engine, seed);
            BookBoard negated = board;
            NegateStones(negated);
            ExpectSame(negated, BOOK_BLACK, preset, engine, seed);
            if (HasFailure()) return;
        }
    }
}

}  // namespace
