// Nimbo's searches: plain recursive minimax with one bound from the parent, the KMH
// ordering and the root walk of ThinkMove. Boards and lists live on the stack of each node.
#include "plugins/nimbo/core/NimboSearch.h"

#include <cstdio>
#include <cstring>

#include "model/SquareText.h"
#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/NimboBoard.h"

namespace {
constexpr int kNoBest = 10000;  // the starting best of a midgame node, and "no bound"
constexpr int kGameWon = 9999;

std::uint64_t g_nodes = 0;

// The list of the child that played entry j: the last entry takes j's place.
inline void ChildList(const EmptyList& parent, int j, EmptyList& child) {
    const int count = parent.m_count - 1;
    std::memcpy(child.m_squares, parent.m_squares, static_cast<std::size_t>(count));
    child.m_squares[j] = parent.m_squares[count];
    child.m_count = count;
}

// WldSearch and ExactSearch differ only in the starting best of a node.
template <int kStart>
int EndgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    ++g_nodes;
    BookBoard child;
    if (list.m_count == 1) {
        const int square = list.m_squares[0];
        if (MakeMove(board, child, square, side) || MakeMove(board, child, square, -side))
            return DiscSum(child);
        return DiscSum(board);
    }
    EmptyList childList;
    bool moved = false;
    int best = side == 1 ? -kStart : kStart;
    for (int j = 0; j < list.m_count; ++j) {
        if (!MakeMove(board, child, list.m_squares[j], side)) continue;
        moved = true;
        ChildList(list, j, childList);
        const int v = EndgameSearch<kStart>(child, childList, -side, best, 0);
        if (side == 1 ? v > best : v < best) {
            if (side == 1 ? v >= bound : v <= bound) return v;
            best = v;
        }
    }
    if (moved) return best;
    if (passed == 1) return DiscSum(board);
    return EndgameSearch<kStart>(board, list, -side, best, 1);
}

void Show(const NimboProgress& progress, const char* text) {
    if (progress) progress(text);
}

}  // namespace

std::uint64_t NimboNodeCount() {
    return g_nodes;
}

void ResetNimboNodeCount() {
    g_nodes = 0;
}

EmptyList BuildEmptyList(const BookBoard& board) {
    EmptyList list;
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row) {
            const int square = BookSquare(column, row);
            if (board.cells[square] == 0)
                list.m_squares[list.m_count++] = static_cast<std::int8_t>(square);
        }
    return list;
}

int MidgameSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int depth,
                  int passed) {
    ++g_nodes;
    // A negative depth never comes from the settings (the depth is at least 3), but would
    // otherwise search on to the end of the game; it is treated as a leaf like 0.
    if (depth <= 0) return Evaluate(board);
    BookBoard child;
    EmptyList childList;
    bool moved = false;
    int best = side == 1 ? -kNoBest : kNoBest;
    for (int j = 0; j < list.m_count; ++j) {
        if (!MakeMove(board, child, list.m_squares[j], side)) continue;
        moved = true;
        ChildList(list, j, childList);
        const int v = MidgameSearch(child, childList, -side, best, depth - 1, 0);
        if (side == 1 ? v > best : v < best) {
            if (side == 1 ? v >= bound : v <= bound) return v;
            best = v;
        }
    }
    if (moved) return best;
    // The pass costs a ply and is searched without a cut-off (best is still untouched).
    if (passed == 0) return MidgameSearch(board, list, -side, best, depth - 1, 1);
    const int sum = DiscSum(board);
    return sum > 0 ? kGameWon : sum < 0 ? -kGameWon : 0;
}

int WldSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    return EndgameSearch<1>(board, list, side, bound, passed);
}

int ExactSearch(const BookBoard& board, const EmptyList& list, int side, int bound, int passed) {
    return EndgameSearch<64>(board, list, side, bound, passed);
}

int KmhDepth(int empties, const CNimboSearchSettings& settings) {
    if (empties > settings.m_kansakiDepth && empties <= settings.m_hisshoDepth)
        return settings.m_depth + 1;
    return 3;
}

void KmhOrder(const BookBoard& board, EmptyList& list, const CNimboSearchSettings& settings,
              const NimboProgress& progress) {
    const int depth = KmhDepth(list.m_count, settings);
    char text[64];
    std::snprintf(text, sizeof text, "KMH(depth = %d) を実行中...", depth);
    Show(progress, text);

    int score[64];
    BookBoard child;
    EmptyList childList;
    for (int j = 0; j < list.m_count; ++j) {
        if (MakeMove(board, child, list.m_squares[j], 1)) {
            ChildList(list, j, childList);
            score[j] = MidgameSearch(child, childList, -1, -kNoBest, depth, 0);
        } else {
            score[j] = -kNoBest;
        }
    }
    // Selection sort, highest first; the first of equal scores is taken. Once an illegal
    // move (-10000) reaches position k only illegal moves remain.
    for (int k = 0; k + 1 < list.m_count; ++k) {
        int top = k;
        for (int i = k + 1; i < list.m_count; ++i)
            if (score[i] > score[top]) top = i;
        std::swap(score[k], score[top]);
        std::swap(list.m_squares[k], list.m_squares[top]);
        if (score[k] == -kNoBest) break;
    }
}

CNimboMove ThinkMove(const BookBoard& board, const EmptyList& list,
                     const CNimboSearchSettings& settings, const NimboProgress& progress) {
    enum class CPhase { Exact, Wld, Midgame };
    const int n = list.m_count;
    const CPhase phase = n <= settings.m_kansakiDepth  ? CPhase::Exact
                         : n <= settings.m_hisshoDepth ? CPhase::Wld
                                                       : CPhase::Midgame;
    const int depth = settings.m_depth + (n <= settings.m_hisshoDepth + 14 ? 1 : 0);

    CNimboMove move;
    bool chosen = false;
    int best = -kNoBest;
    BookBoard child;
    EmptyList childList;
    char text[128];
    for (int j = 0; j < n; ++j) {
        const int square = list.m_squares[j];
        if (!MakeMove(board, child, square, 1)) continue;
        if (phase == CPhase::Midgame && settings.m_maemukiCut && j >= 5) continue;
        const char letter = ColumnLetter(BookSquareX(square));
        const int row = BookSquareY(square);
        if (!chosen) {
            if (phase == CPhase::Exact)
                std::snprintf(text, sizeof text, "%c%d から読み切りを開始します. ", letter, row);
            else if (phase == CPhase::Wld)
                std::snprintf(text, sizeof text, "%c%d から必勝先読みを開始します. ", letter, row);
            else
                std::snprintf(text, sizeof text, "%c%d から探索を開始します. (depth = %d)", letter,
                              row, depth);
        } else {
            std::snprintf(text, sizeof text, "%c%d を調べています. [%+d %c%d]", letter, row, best,
                          ColumnLetter(BookSquareX(move.m_square)), BookSquareY(move.m_square));
        }
        Show(progress, text);

        ChildList(list, j, childList);
        const int v = phase == CPhase::Exact ? ExactSearch(child, childList, -1, best, 0)
                      : phase == CPhase::Wld ? WldSearch(child, childList, -1, best, 0)
                                             : MidgameSearch(child, childList, -1, best, depth, 0);
        if (!chosen || v > best) {
            chosen = true;
            move.m_square = square;
            best = v;
            if (phase == CPhase::Wld && v > 0) break;
        }
    }
    if (!chosen) return move;
    move.m_value = phase == CPhase::Exact ? best * 100 : phase == CPhase::Wld ? best * 9999 : best;
    return move;
}
