// Rilo's move choice on the 64-byte think-library board: the depth schedule, RiloSearch,
// RiloEval and the result texts. Standard C++ only and stateless: any thread may call it.
//
// Threads: RiloSearch keeps its state on the stack and the tables are constant, so any thread
// may choose a move at any time, several at once.
#pragma once

#include <cstdint>
#include <string_view>

namespace orvalis::rilo {

// Boards are the 64 bytes of btl_think: byte column * 8 + row (both from 0), 0 empty, 1 black,
// 2 white. Squares are named by that index; kRiloNoMove stands for "no move".
inline constexpr int kRiloNoMove = -1;

// The search depth of a move request on a board with `stones` stones: 10 from 54 stones on
// (the last ten empty squares are searched to the end), 4 from 42 on, 3 below.
int RiloSearchDepth(int stones);

// The evaluation of a position from the point of view of `own` (whoever is to move):
// 30 * (corners + X-squares + C-squares) + 50 * edges + 2 * mobility - own stones, and 1000
// less with two own stones or fewer.
int RiloEval(const unsigned char* board, int own, int opponent);

// One node of Rilo's search, `side` to move. A and B belong to the caller and are changed: A
// is the bound the node receives and the value it hands back. The first child is searched
// against the B handed down, every later one against the value of the child searched just
// before it (the node's B holds it), not against the best so far; every child is searched, a
// cut-off only marks the result. Children come in the order of the column-major scan
// reversed (the last legal square first), ties keep the earlier child, a pass uses one level
// of depth. The node's move lands in *move (a square index) and *move stays untouched when
// the node makes none (a pass, the end of the game, a cut-off on the first child).
void RiloSearch(const unsigned char* board, int side, int& A, int& B, int depth, int own,
                int opponent, int* move);

// Rilo's own move rule, on bit masks whose bit numbers are the board's byte indices: the squares
// `mover` may play against `other`, and the stones a move of `mover` on `square` turns (0 when
// it turns none). The search uses the same rule inline.
std::uint64_t RiloLegalMoves(std::uint64_t mover, std::uint64_t other);
std::uint64_t RiloFlips(std::uint64_t mover, std::uint64_t other, int square);

// What the root value tells: "敗勢" also for 9000, a drawn finish.
enum class CRiloVerdict { Losing, Behind, Even, Ahead, Winning };
CRiloVerdict RiloVerdictFor(int value);
// The verdict's text in UTF-8: "敗勢" "不利" "互角" "有利" "勝勢".
std::string_view RiloVerdictText(CRiloVerdict verdict);

struct CRiloAnswer {
    int square;  // the move, or kRiloNoMove when `own` cannot move
    int value;   // the root value
    int depth;   // the depth searched
    CRiloVerdict verdict;
};

// A whole move request: the depth for the board's stones, the root search
// RiloSearch(board, own, A = 10000, B = -10000, depth) and the verdict of its value.
CRiloAnswer RiloThink(const unsigned char* board, int opponent, int own);

}  // namespace orvalis::rilo
