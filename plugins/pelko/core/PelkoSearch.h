// Pelko's searches on one board changed in place: the chain of empty squares, the midgame
// negamax MidNode/MidRoot, the endgame searches EndNode/EndRoot, the ordering passes that
// improve the chain's order, and PelkoSearch, which picks black's move.
//
// Threads: one move request per CPelkoEngine at a time, on one thread; different engines may search
// on different threads at once (nothing is shared but the constant tables).
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "book/BookBoard.h"
#include "plugins/pelko/core/PelkoBoard.h"
#include "plugins/pelko/core/PelkoEval.h"
#include "plugins/pelko/core/PelkoSolver.h"

namespace orvalis::pelko {

// A principal line: squares, the root move first, 0 after the last.
using PelkoLine = std::array<std::uint8_t, 64>;

// Receives each progress text (UTF-8); may be empty.
using PelkoProgress = std::function<void(const char* text)>;

// The empty squares as a doubly linked list behind a fixed head node (node 0). A search takes
// a node out while its move is searched and puts it back in the same place afterwards.
struct EmptyChain {
    struct Node {
        int m_square;
        int m_prev;
        int m_next;
    };
    std::array<Node, 65> m_nodes;
    int m_count = 0;  // nodes built, not counting the head

    // The empty squares of `board` in the order of `order` (64 squares).
    void Build(const BookBoard& board, const std::array<int, 64>& order);
    int First() const { return m_nodes[0].m_next; }  // 0 when the chain is empty
    void Unlink(int node) {
        const Node& n = m_nodes[node];
        m_nodes[n.m_prev].m_next = n.m_next;
        m_nodes[n.m_next].m_prev = n.m_prev;
    }
    void Relink(int node) {
        const Node& n = m_nodes[node];
        m_nodes[n.m_prev].m_next = node;
        m_nodes[n.m_next].m_prev = node;
    }
};

// The squares of `line` (up to its first 0), then every square of `order` not yet among them.
std::array<int, 64> MergeOrder(const PelkoLine& line, const std::array<int, 64>& order);

// What PelkoSearch found: the move, the raw result and the kind of search (0 midgame, 1
// win/loss/draw, 2 exact).
struct CPelkoResult {
    int m_square = 0;
    int m_value = 0;
    int m_kind = 0;
};

// The state of one move request. Values are from the point of view of the side to move:
// evaluation units in the midgame (a finished game 10000 per disc, a wipeout 640000), discs
// in the endgame (a wipeout 64).
class CPelkoEngine {
public:
    BookBoard m_board{};
    FlipStack m_flips;
    EmptyChain m_chain;
    const CPelkoTables* m_tables = &kPelkoTables;
    PelkoProgress m_progress;
    std::uint64_t m_nodes = 0;  // MidNode and EndNode calls, for the benchmarks
    CPelkoSolver m_solver;      // the game values behind EndNode

    // Sets the board (black to move after mapping), empties the stack and builds the chain
    // from StaticOrder.
    void Start(const BookBoard& board);

    int Evaluate() const { return PatternEval(m_board, *m_tables); }

    int MidNode(int side, int alpha, int beta, int passed, int leftmost, int preorder, int depth,
                PelkoLine& line);
    int MidRoot(int side, int alpha, int beta, bool show, int preorder, int depth, int count,
                PelkoLine& line);
    // The endgame node: exactly the value of the plain chain walk (make, unmake, cut at beta)
    // with these arguments, found with m_solver.
    int EndNode(int side, int alpha, int beta, int passed, int leftmost, int preorder, int empties,
                int diff);
    int EndRoot(int side, int alpha, int beta, int kind, int preorder, int empties, int count,
                PelkoLine& line);

    // One ordering pass: a silent MidRoot for black whose line, merged with StaticOrder,
    // becomes the chain's new order.
    void OrderingPass(int depth, int preorder, int count);

    // Black's move on the board set by Start, with `count` (two or more) legal moves.
    CPelkoResult PelkoSearch(int depth, int perfect, int count);

private:
    // Moves the square whose move scores best by PatternEval * side to the front of the chain
    // by exchanging it with the first node's square; returns the node exchanged (0: none).
    int PreOrder(int side);
    void UndoPreOrder(int node);
    void Show(const char* text) const {
        if (m_progress) m_progress(text);
    }
};

}  // namespace orvalis::pelko
