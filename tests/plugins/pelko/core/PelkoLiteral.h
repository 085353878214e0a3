// The oracle of Pelko's searches: the engine's searches as first written (make and unmake on
// one board, every node walked in the chain's order), and the move request on them without
// the opening book. Tests and pelko_literal_check compare the engine with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "book/BookBoard.h"
#include "plugins/pelko/core/PelkoSearch.h"

namespace pelko_literal {

class CLiteralEngine {
public:
    BookBoard m_board{};
    orvalis::pelko::FlipStack m_flips;
    orvalis::pelko::EmptyChain m_chain;
    const orvalis::pelko::CPelkoTables* m_tables = &orvalis::pelko::kPelkoTables;
    orvalis::pelko::PelkoProgress m_progress;
    std::uint64_t m_nodes = 0;

    void Start(const BookBoard& board);
    int Evaluate() const { return orvalis::pelko::PatternEval(m_board, *m_tables); }

    int MidNode(int side, int alpha, int beta, int passed, int leftmost, int preorder, int depth,
                orvalis::pelko::PelkoLine& line);
    int MidRoot(int side, int alpha, int beta, bool show, int preorder, int depth, int count,
                orvalis::pelko::PelkoLine& line);
    int EndNode(int side, int alpha, int beta, int passed, int leftmost, int preorder, int empties,
                int diff);
    int EndRoot(int side, int alpha, int beta, int kind, int preorder, int empties, int count,
                orvalis::pelko::PelkoLine& line);
    void OrderingPass(int depth, int preorder, int count);
    orvalis::pelko::CPelkoResult PelkoSearch(int depth, int perfect, int count);

private:
    int PreOrder(int side);
    void UndoPreOrder(int node);
    void Show(const char* text) const {
        if (m_progress) m_progress(text);
    }
};

// What a move request answers and shows.
struct CThinkOutcome {
    orvalis::pelko::CPelkoResult m_result;  // m_square 0 and kind -1 when no search ran
    std::vector<std::string> m_texts;  // the progress texts, in order
};

// The search part of the move request of `board` with `side` to move (the board mapped to
// black, the legal moves counted; a search only with two or more), on the oracle.
CThinkOutcome LiteralThink(const BookBoard& board, int side, int depth, int perfect);
// The same on the engine.
CThinkOutcome EngineThink(orvalis::pelko::CPelkoEngine& engine, const BookBoard& board, int side,
                          int depth, int perfect);

}  // namespace pelko_literal
