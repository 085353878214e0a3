// An NBoard engine for the tests: reads the game of "set game" and answers "go" by its script
// (FakeEngineScript.h), with an evaluation of 1.5.
#include "tests/plugins/bridge/FakeEngineScript.h"

using orvalis::bridge::BridgeSquareOf;
using orvalis::bridge::CBridgeBoard;
using orvalis::bridge::kBridgeBlack;
using orvalis::bridge::kBridgeWhite;

namespace {

// The board and side to move at the end of a GGF game; false when it cannot be read.
bool ReadGgf(const std::string& ggf, CBridgeBoard& board, int& side) {
    // After the five characters of the tag come 64 squares, one separator and the side to move, 66
    // in all. With the tag at 20, the squares are 25 to 88 and the side is at 90, so at least 91
    // characters are needed.
    const std::size_t bo = ggf.find("BO[8 ");
    if (bo == std::string::npos || ggf.size() < bo + 5 + 66) return false;
    board = CBridgeBoard();
    for (int square = 0; square < 64; ++square) {
        const char c = ggf[bo + 5 + static_cast<std::size_t>(square)];
        if (c == '*') board.m_discs[kBridgeBlack] |= 1ULL << square;
        if (c == 'O') board.m_discs[kBridgeWhite] |= 1ULL << square;
    }
    side = ggf[bo + 5 + 65] == '*' ? kBridgeBlack : kBridgeWhite;
    // Starts after the side and the character that follows it. Only two characters of each move
    // are read, so in "B[F5//1.50]" the evaluation is passed over.
    for (std::size_t at = bo + 5 + 67; at + 4 < ggf.size(); ++at) {
        if ((ggf[at] != 'B' && ggf[at] != 'W') || ggf[at + 1] != '[') continue;
        const int mover = ggf[at] == 'B' ? kBridgeBlack : kBridgeWhite;
        const std::string move = ggf.substr(at + 2, 2);
        if (move != "PA") {
            const int square = BridgeSquareOf(move);
            if (square < 0 || !((board.Moves(mover) >> square) & 1)) return false;
            board.Play(square, mover);
        }
        // A pass also hands over the turn. The subtraction relies on the two sides being 0 and 1.
        side = 1 - mover;
    }
    return true;
}

}  // namespace

// Keeps the position of the last "set game" for the next "go". The answer is not played on the
// board, so the position changes only with another "set game".
int main(int argc, char** argv) {
    CFakeEngine engine(argc, argv);
    CBridgeBoard board = CBridgeBoard::Start();
    int side = kBridgeBlack;
    bool named = false;
    std::string line;
    while (engine.ReadLine(line)) {
        engine.Delay();
        if (line.rfind("nboard", 0) == 0) {
            // The name is given once; a repeated "nboard" line gets no answer.
            if (!named) std::cout << "set myname " << engine.m_name << '\n' << std::flush;
            named = true;
        } else if (line.rfind("set game ", 0) == 0) {
            if (!ReadGgf(line.substr(9), board, side))
                std::cout << "status bad game\n" << std::flush;
        } else if (line.rfind("ping ", 0) == 0) {
            // Lines are handled in order, so the pong also tells that everything sent before the
            // ping has been dealt with.
            std::cout << "pong " << line.substr(5) << '\n' << std::flush;
        } else if (line == "go") {
            std::cout << "status thinking\n" << std::flush;
            const std::string move = engine.Answer(board, side);
            if (move == "endless") CFakeEngine::Endless("status thinking", "status still thinking");
            // A pass is spelled "PA" here; a move F5 gives "=== F5/1.50/0.01".
            std::cout << "=== " << (move == "pass" ? std::string("PA") : move) << "/1.50/0.01\n"
                      << std::flush;
        } else if (line == "quit") {
            return 0;
        }
    }
    return 0;
}
