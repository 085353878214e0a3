// orvalis-think: loads a reversi routine (.rvs) or think library (.btl) the way the program
// does, says whether it is accepted, and asks it for a move on a given position.
#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "book/COpeningTree.h"
#include "engine/Square.h"
#include "model/CGameRecord.h"
#include "model/SquareText.h"
#include "players/CPlayer.h"
#include "players/PluginContract.h"
#include "records/MoveListText.h"
#include "tools/common/CToolCommandLine.h"

namespace {

// Runs one plug-in, or the built-in routine, through a single move and prints each stage. The
// position comes first, from 64 squares or from a move list, then the optional book is loaded. A
// plug-in file is loaded once on trial to test whether it is accepted, released, and then
// connected through the player object. The player is asked for a move, and its answer is checked
// against the rules before it is reported. Each stage that fails ends the run with its own
// message, and the exit status tells a refusal, a missing move and a wrong answer apart.
const char* kNotes =
    "--board takes 64 squares a1..h1, a2..h8: * x X b B black, 0 o O w W white, - . empty.\n"
    "Exit status: 0 a move was answered, 1 usage, 2 not accepted or not connected,\n"
    "             3 no legal move for the side to move, 4 the answer is not a legal move.\n";

// Returns false on a wrong length or an unknown character. In the second case the board is already
// partly filled, so the caller must not use it after a failure.
bool ReadBoard(const std::string& squares, CBoard& board) {
    if (squares.size() != 64) return false;
    board.cells.fill(EMPTY);
    for (int i = 0; i < 64; ++i) {
        const char c = squares[i];
        int v;
        if (std::strchr("*xXbB", c))
            v = BLACK;
        else if (std::strchr("0oOwW", c))
            v = WHITE;
        else if (c == '-' || c == '.')
            v = EMPTY;
        else
            return false;
        // The index runs along a row first: 0 is a1, 7 is h1 and 8 is a2.
        board.Set(orvalis::engine::SquareX(i), orvalis::engine::SquareY(i), v);
    }
    return true;
}

// Row 1 is printed at the top, and within a row x runs from a to h, which is the same order that
// --board reads.
void PrintBoard(const CBoard& board) {
    std::printf("  a b c d e f g h\n");
    for (int y = 1; y <= 8; ++y) {
        std::printf("%d", y);
        for (int x = 1; x <= 8; ++x) {
            const int v = board.Get(x, y);
            std::printf(" %c", v == BLACK ? '*' : v == WHITE ? 'O' : '.');
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // plug-ins may keep settings through Qt
    CToolCommandLine line("orvalis-think",
                          "Loads a reversi routine (.rvs) or think library (.btl) the way the "
                          "program does, says whether it is accepted, and asks it for a move.",
                          kNotes);
    line.AddPositional("plugin",
                       "A .rvs or .btl file, or \"standard\" for the built-in standard routine.",
                       "PLUGIN");
    line.AddOption("moves", "The position after a move list from the start, e.g. f5d6c3.", "LIST");
    line.AddOption("board", "The position as 64 squares (see below) instead of --moves.",
                   "SQUARES");
    line.AddOption("side", "Who is to move on --board: black (default) or white.", "SIDE");
    line.AddOption("book", "The host's opening book, for routines that ask for it.", "FILE.jsk");
    if (const int status = line.Parse(argc, argv); status >= 0) return status;
    const std::vector<std::string> positional = line.Positional();
    if (positional.size() != 1) return line.Fail("one plug-in is needed");
    const std::string plugin = positional[0];
    const std::string moves = line.Value("moves"), squares = line.Value("board");
    const std::string side = line.IsSet("side") ? line.Value("side") : "black";
    const std::string bookFile = line.Value("book");
    if (side != "black" && side != "white") return line.Fail("--side is black or white");

    CGameRecord record;
    int color = BLACK;
    // A board text takes the place of a move list. Only here does --side decide who is to move;
    // after a move list the side follows from the moves played.
    if (!squares.empty()) {
        CBoard board;
        if (!ReadBoard(squares, board)) return line.Fail("--board needs 64 squares");
        record.SetStart(board);
        color = side == "white" ? WHITE : BLACK;
    } else {
        if (!ReadMoveListText(record, moves)) return line.Fail("--moves is not a legal move list");
        // Derived from the record rather than from the number of moves, since a side may have had
        // to pass.
        color = SideToMove(record, BLACK);
    }

    COpeningTree book;
    book.Create();
    book.Seed(static_cast<unsigned>(std::time(nullptr)));
    if (!bookFile.empty()) {
        // Inside this block the name hides the command line object. It receives the number of the
        // invalid line; if it is still 0 after a failure, the message says that the file cannot be
        // read.
        int line = 0;
        if (!book.LoadFile(bookFile, line)) {
            std::fprintf(
                stderr, "orvalis-think: %s: %s\n", bookFile.c_str(),
                line ? ("invalid line " + std::to_string(line)).c_str() : "cannot be read");
            return 1;
        }
    }

    // The player gets a pointer to the book, which is declared earlier and so outlives it.
    CPlayer player(nullptr, &book);
    std::printf("file:     %s\n", plugin.c_str());
    if (plugin != "standard") {
        const int kind = KindOf(plugin);
        std::printf("kind:     %s\n", kind == PLAYER_ROUTINE    ? "reversi routine (.rvs)"
                                      : kind == PLAYER_THINKLIB ? "think library (.btl)"
                                                                : "none (not .rvs or .btl)");
        CPluginLibrary library;
        // The kind is tested first, so a file that is neither of the two plug-in types is never
        // loaded.
        const bool loaded = kind != PLAYER_STANDARD && library.Load(plugin);
        // Accepts is asked only about a library that did load. Keeping the two results apart lets
        // the next line tell a file that cannot be loaded from one that loads but is refused.
        const bool accepted = loaded && Accepts(library, kind);
        std::printf("accepted: %s\n", accepted ? "yes" : loaded ? "no" : "no (cannot be loaded)");
        if (!accepted) return 2;
        // The trial copy is released before the player connects to the same file by its path.
        library.Unload();
        // A plug-in can pass the acceptance test and still be refused here, so this has its own
        // message but the same exit status of 2.
        if (!player.Connect(plugin)) {
            std::printf("connect:  refused by its initialisation\n");
            return 2;
        }
        std::printf("name:     %s\n", player.Name().c_str());
    } else {
        std::printf("name:     standard routine\n");
    }

    PrintBoard(record.Live());
    std::printf("to move:  %s\n", color == BLACK ? "black" : "white");
    // Stops before the plug-in is asked, so it is never called on a position without a legal move.
    // Status 3 keeps this apart from a wrong answer.
    if (!record.HasMove(color)) {
        std::printf("no legal move for the side to move\n");
        return 3;
    }
    // Has to be set before Think so that the player answers for the side chosen above.
    player.m_color = color;
    // Starts off the board, so if Think leaves the values alone the answer counts as not legal.
    int x = -1, y = -1;
    const std::string reply = player.Think(record, x, y);
    const CReplyParts parts = SplitReply(reply);
    // The range is tested first, so CanPut is asked only about squares on the board, whatever
    // numbers come back.
    const bool legal = x >= 1 && x <= 8 && y >= 1 && y <= 8 && record.CanPut(x, y, color);
    if (legal)
        std::printf("move:     %s\n", SquareText(x, y).c_str());
    else
        std::printf("move:     [%d, %d] (not a legal move)\n", x, y);
    // The raw reply is printed even when the move is not legal, followed by the message and value
    // split out of it, to help find out what the plug-in meant.
    std::printf("reply:    %s\n", reply.c_str());
    std::printf("message:  %s\n", parts.message.c_str());
    std::printf("value:    %f\n", static_cast<double>(parts.value));
    return legal ? 0 : 4;
}
