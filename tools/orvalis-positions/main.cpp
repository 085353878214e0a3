// orvalis-positions: reproducible positions for matches and benchmarks. "openings" prints
// distinct opening lines as a joseki file; "positions" prints position strings reached by
// plausible play. The same seed gives the same output on every platform.
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/PositionLine.h"
#include "model/CBoard.h"
#include "model/Colors.h"
#include "model/SquareText.h"
#include "players/PluginContract.h"
#include "tools/common/CToolCommandLine.h"

namespace {

// Produces repeatable reversi test data by playing games from the start position with one seeded
// generator. The chosen command leads either to a loop that collects distinct random move lists or
// to one that plays until a wanted number of empty squares is reached. Both get their candidates
// from the same legal move list and pick among them with Draw, so the order of that list and the
// number of draws are part of the output. A game that ends too early is thrown away and a new one
// is played with the generator's next values. Results go to standard output, errors to standard
// error.
const char* kNotes =
    "Commands:\n"
    "  openings   N distinct lines of K random legal moves from the start (default 50, 8),\n"
    "             one per line, as a joseki file for orvalis-match --openings\n"
    "  positions  N position strings (\"*|\" or \"0|\" and 64 squares a1, b1, ..., h8) whose\n"
    "             empty squares run from HIGH down to LOW and round again (default 40,\n"
    "             20-50); the side to move has a legal move. After 8 random moves each side\n"
    "             plays the move that leaves the opponent fewest replies (ties at random).\n"
    "             With --endgame, each position in the common endgame-test form instead:\n"
    "             64 squares a1, b1, ..., h8 (X black, O white, - empty), a space and the\n"
    "             side to move (X or O), as orvalis-solve reads them.\n";

struct CMove {
    int x;
    int y;
};

// The order is x first, then y: (1,1), (1,2), ... (1,8), (2,1). Draw picks by index into this
// list, so changing the scan order changes the output for every seed. An empty result means that
// the side has to pass or the game is over.
std::vector<CMove> LegalMoves(const CBoard& board, int color) {
    std::vector<CMove> moves;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (board.CanPut(x, y, color)) moves.push_back({x, y});
    return moves;
}

// Counts by building the move list. Zero is a valid result: it means the side would have to pass.
int Mobility(const CBoard& board, int color) {
    return static_cast<int>(LegalMoves(board, color).size());
}

// A uniform draw below `bound` from the raw generator output, the same on every platform
// (std::uniform_int_distribution is not).
std::size_t Draw(std::mt19937& random, std::size_t bound) {
    // The bound must not be zero, so callers draw only from a list that is not empty. With a raw
    // value of 17 and 5 choices the index is 2.
    return static_cast<std::size_t>(random() % static_cast<std::uint32_t>(bound));
}

// Each attempt plays a fresh game, and a line is printed as soon as it proves new. The output is
// therefore in the order of discovery, not in the sorted order of the set, and lines already
// printed stay printed when the function gives up.
int Openings(long count, long moves, std::mt19937& random) {
    std::set<std::string> seen;
    long attempts = 0;
    while (static_cast<long>(seen.size()) < count) {
        // Without this limit the loop would never end when too few lines exist. With one move per
        // line there are only 4 different lines, so a request for 50 stops after 50 * 1000
        // attempts. The budget covers the whole run, not one line.
        if (++attempts > count * 1000) {
            std::fprintf(stderr, "orvalis-positions: fewer than %ld distinct lines exist\n", count);
            return 1;
        }
        CBoard board;
        board.SetStartPosition();
        int color = BLACK;
        std::string line;
        for (long i = 0; i < moves; ++i) {
            const std::vector<CMove> legal = LegalMoves(board, color);
            if (legal.empty()) break;  // a pass: lines stay plain move lists
            const CMove m = legal[Draw(random, legal.size())];
            board.PutQuiet(m.x, m.y, color);
            line += SquareText(m.x, m.y);
            color = Opponent(color);
        }
        // Each square adds two characters, so 8 moves must give 16; a line cut short by a pass has
        // fewer. The length is tested first, so short lines never enter the set, and the insert
        // itself reports a duplicate.
        if (static_cast<long>(line.size()) != moves * 2 || !seen.insert(line).second) continue;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

// Plays from the start until `empties` squares are empty with a side to move that can move.
bool PlayTo(int empties, std::mt19937& random, CBoard& board, int& color) {
    // The board and the side are reset here, so a caller can simply call again with the same
    // variables after a failure.
    board.SetStartPosition();
    color = BLACK;
    for (int ply = 0;; ++ply) {
        const int empty = board.Count(EMPTY);
        std::vector<CMove> legal = LegalMoves(board, color);
        if (legal.empty()) {
            // Neither side can move, so the game is over before the wanted count was reached.
            if (!board.HasMove(Opponent(color))) return false;
            // A pass places no disc, so the empty count stays the same and the next round looks at
            // the other side's moves.
            color = Opponent(color);
            continue;
        }
        // Tested after the pass handling, so the returned side is sure to have a move. If black is
        // stuck at exactly the wanted count but white can play, the position is returned with
        // white to move.
        if (empty == empties) return true;
        if (empty < empties) return false;
        std::vector<CMove> choice;
        if (ply < 8) {
            choice = legal;
        } else {
            // Higher than any possible reply count, so the first move tried always becomes the
            // best so far.
            int fewest = 64;
            for (const CMove& m : legal) {
                // Each candidate is tried on a copy, because the real board must stay unchanged
                // until the choice is made.
                CBoard next = board;
                next.PutQuiet(m.x, m.y, color);
                const int replies = Mobility(next, Opponent(color));
                // A new minimum empties the list, and the test after it then adds the move itself.
                // With reply counts 5, 3, 3, 4 the list ends up holding the second and third
                // moves.
                if (replies < fewest) {
                    fewest = replies;
                    choice.clear();
                }
                if (replies == fewest) choice.push_back(m);
            }
        }
        const CMove m = choice[Draw(random, choice.size())];
        board.PutQuiet(m.x, m.y, color);
        color = Opponent(color);
    }
}

// The endgame-test form: 64 squares a1, b1, ..., h8 (X black, O white, - empty), a space and the
// side to move.
std::string EndgameLine(const CBoard& board, int color) {
    return orvalis::engine::PositionLine(DiscsOf(board), color == BLACK);
}

int Positions(long count, long low, long high, bool endgame, std::mt19937& random) {
    long empties = high;
    for (long i = 0; i < count; ++i) {
        CBoard board;
        int color = BLACK;
        int attempts = 0;
        // A failed game has already used up generator values, so the next attempt plays
        // differently. The count of attempts starts anew for each position.
        while (!PlayTo(static_cast<int>(empties), random, board, color)) {
            if (++attempts > 1000) {
                std::fprintf(stderr, "orvalis-positions: no game reaches %ld empty squares\n",
                             empties);
                return 1;
            }
        }
        const std::string text =
            endgame ? EndgameLine(board, color) : MakePositionString(board, color);
        std::printf("%s\n", text.c_str());
        // With 20-50 the counts go 50, 49, ... 20 and then 50 again. That is 31 different counts,
        // so the default 40 positions end with a second run from 50 down to 42.
        empties = empties == low ? high : empties - 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CToolCommandLine line(
        "orvalis-positions",
        "Reproducible positions for matches and benchmarks; the same seed gives the same output "
        "on every platform.",
        kNotes);
    line.AddPositional("command", "openings or positions (see below).", "openings|positions");
    line.AddOption("count", "How many lines or positions (default 50 openings, 40 positions).",
                   "N");
    line.AddOption("moves", "openings: moves per line (default 8).", "K");
    line.AddOption("empties",
                   "positions: the empty squares, from HIGH down to LOW (default "
                   "20-50).",
                   "LOW-HIGH");
    line.AddOption("seed", "The generator's seed (default 1).", "S");
    line.AddOption("endgame", "positions: print them in the endgame-test form.");
    // A status of zero or more is an exit code and ends the program here; a negative one means
    // that the command line was read and the run goes on.
    if (const int status = line.Parse(argc, argv); status >= 0) return status;
    const std::vector<std::string> positional = line.Positional();
    if (positional.empty()) return line.Fail("a command is needed");
    if (positional.size() > 1) return line.Fail("one command is needed");
    const std::string command = positional[0];
    if (command != "openings" && command != "positions") return line.Fail("unknown command");
    const bool openings = command == "openings";
    if (openings && line.IsSet("endgame"))
        return line.Fail("--endgame is not an option of openings");
    // Tests for the option that belongs to the other command, so that it is refused rather than
    // silently ignored.
    if (line.IsSet(openings ? "empties" : "moves"))
        return line.Fail(std::string(openings ? "--empties" : "--moves") + " is not an option of " +
                         command);
    long count = openings ? 50 : 40;
    long moves = 8;
    long low = 20;
    long high = 50;
    long seed = 1;
    // Stays true when an option is absent, so each check below can follow its parse without asking
    // again whether the option was given.
    bool ok = true;
    if (line.IsSet("count")) ok = ParseToolNumber(line.Value("count"), 1, 100000, count);
    if (!ok) return line.Fail("bad value for --count");
    if (line.IsSet("seed")) ok = ParseToolNumber(line.Value("seed"), 0, 0xFFFFFFFFL, seed);
    if (!ok) return line.Fail("bad value for --seed");
    if (line.IsSet("moves")) ok = ParseToolNumber(line.Value("moves"), 1, 59, moves);
    if (!ok) return line.Fail("bad value for --moves");
    if (line.IsSet("empties")) {
        const std::string range = line.Value("empties");
        const std::size_t dash = range.find('-');
        // The low end is parsed first because it is the lower limit for the high end: 50-20 is
        // refused, 30-30 is accepted. Positions relies on low not exceeding high when it counts
        // down.
        ok = dash != std::string::npos && ParseToolNumber(range.substr(0, dash), 1, 59, low) &&
             ParseToolNumber(range.substr(dash + 1), low, 59, high);
    }
    if (!ok) return line.Fail("bad value for --empties");
    // One generator serves the whole run, so an added or removed draw anywhere changes all the
    // output after it.
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    return openings ? Openings(count, moves, random)
                    : Positions(count, low, high, line.IsSet("endgame"), random);
}
