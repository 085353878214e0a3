// A GTP engine for the tests: keeps the board it is told and answers genmove by its script
// (FakeEngineScript.h). Like most GTP engines it takes no board (it knows no
// grhino-setup_board), so the bridge must tell it a game that leads to each position.
#include "tests/plugins/bridge/FakeEngineScript.h"

using orvalis::bridge::BridgeSquareOf;
using orvalis::bridge::BridgeSquareText;
using orvalis::bridge::CBridgeGame;
using orvalis::bridge::kBridgeBlack;
using orvalis::bridge::kBridgePass;
using orvalis::bridge::kBridgeWhite;

// Answers GTP commands from standard input, one line at a time, until quit or the end of the
// input. Each line is split into words and the first one selects the branch. The play and genmove
// branches share one game, so moves are judged against the position left by the commands before
// them, and clear_board starts it again.
int main(int argc, char** argv) {
    CFakeEngine engine(argc, argv);
    CBridgeGame game;
    std::string line;
    // A GTP reply ends with an empty line. The flush is needed because output to a pipe is
    // buffered and the reader would wait for it.
    auto reply = [](const std::string& text) { std::cout << "= " << text << "\n\n" << std::flush; };
    auto refuse = [](const std::string& text) {
        std::cout << "? " << text << "\n\n" << std::flush;
    };
    while (engine.ReadLine(line)) {
        engine.Delay();
        std::vector<std::string> words;
        std::size_t at = 0;
        // Splits at single spaces: "play black f5" gives three words, and two spaces in a row give
        // an empty word between them.
        while (at < line.size()) {
            const std::size_t end = line.find(' ', at);
            words.push_back(line.substr(at, end == std::string::npos ? end : end - at));
            if (end == std::string::npos) break;
            at = end + 1;
        }
        // An empty line gets no reply, and words[0] below needs at least one word.
        if (words.empty()) continue;
        const std::string& command = words[0];
        if (command == "name") {
            reply(engine.m_name);
        } else if (command == "version") {
            reply("1.0");
        } else if (command == "boardsize") {
            words.size() == 2 && words[1] == "8" ? reply("") : refuse("unacceptable size");
        } else if (command == "clear_board") {
            game.Reset();
            reply("");
        } else if (command == "known_command") {
            reply("false");
        } else if (command == "play" && words.size() == 3) {
            const int side = words[1] == "black" ? kBridgeBlack : kBridgeWhite;
            const int square = BridgeSquareOf(words[2]);
            // A pass is accepted only when the side has no legal move.
            if (words[2] == "pass" && game.Board().Moves(side) == 0) {
                game.Append({kBridgePass, side});
                // The sign is tested first, since shifting by a negative count is undefined.
                reply("");
            } else if (square >= 0 && ((game.Board().Moves(side) >> square) & 1)) {
                game.Append({square, side});
                reply("");
            } else {
                refuse("illegal move");
            }
        } else if (command == "genmove" && words.size() == 2) {
            const int side = words[1] == "black" ? kBridgeBlack : kBridgeWhite;
            const std::string move = engine.Answer(game.Board(), side);
            // Answer hands back words it does not handle itself, so "endless" arrives here as
            // text. Endless never returns, so no move is recorded.
            if (move == "endless") {
                const std::uint64_t moves = game.Board().Moves(side);
                CFakeEngine::Endless(
                    "= " + CFakeEngine::Upper(BridgeSquareText(std::countr_zero(moves))),
                    "and more");
            }
            const int square = BridgeSquareOf(move);
            // Only a legal square enters the game. A scripted illegal or garbage answer is still
            // sent, but the board stays as it was.
            if (square >= 0 && ((game.Board().Moves(side) >> square) & 1))
                game.Append({square, side});
            reply(move);
        } else if (command == "quit") {
            reply("");
            return 0;
        } else {
            refuse("unknown command");
        }
    }
    return 0;
}
