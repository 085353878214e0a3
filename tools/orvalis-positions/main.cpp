// orvalis-positions: reproducible positions for matches and benchmarks. "openings" prints
// distinct opening lines as a joseki file; "positions" prints position strings reached by
// plausible play. The same seed gives the same output on every platform.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "CBoard.h"
#include "Colors.h"
#include "PluginContract.h"

namespace {

const char* kUsage =
    "usage: orvalis-positions openings [--count N] [--moves K] [--seed S]\n"
    "       orvalis-positions positions [--count N] [--empties LOW-HIGH] [--seed S]\n"
    "  openings   N distinct lines of K random legal moves from the start (default 50, 8),\n"
    "             one per line, as a joseki file for orvalis-match --openings\n"
    "  positions  N position strings (\"*|\" or \"0|\" and 64 squares a1, b1, ..., h8) whose\n"
    "             empty squares run from HIGH down to LOW and round again (default 40,\n"
    "             20-50); the side to move has a legal move. After 8 random moves each side\n"
    "             plays the move that leaves the opponent fewest replies (ties at random).\n"
    "  --seed S   the generator's seed (default 1)\n";

struct CMove {
    int x;
    int y;
};

std::vector<CMove> LegalMoves(const CBoard& board, int color) {
    std::vector<CMove> moves;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (board.CanPut(x, y, color)) moves.push_back({x, y});
    return moves;
}

int Mobility(const CBoard& board, int color) {
    return static_cast<int>(LegalMoves(board, color).size());
}

// A uniform draw below `bound` from the raw generator output, the same on every platform
// (std::uniform_int_distribution is not).
std::size_t Draw(std::mt19937& random, std::size_t bound) {
    return static_cast<std::size_t>(random() % static_cast<std::uint32_t>(bound));
}

int Openings(long count, long moves, std::mt19937& random) {
    std::set<std::string> seen;
    long attempts = 0;
    while (static_cast<long>(seen.size()) < count) {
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
        if (static_cast<long>(line.size()) != moves * 2 || !seen.insert(line).second) continue;
        std::printf("%s\n", line.c_str());
    }
    return 0;
}

// Plays from the start until `empties` squares are empty with a side to move that can move.
bool PlayTo(int empties, std::mt19937& random, CBoard& board, int& color) {
    board.SetStartPosition();
    color = BLACK;
    for (int ply = 0;; ++ply) {
        const int empty = board.Count(EMPTY);
        std::vector<CMove> legal = LegalMoves(board, color);
        if (legal.empty()) {
            if (!board.HasMove(Opponent(color))) return false;
            color = Opponent(color);
            continue;
        }
        if (empty == empties) return true;
        if (empty < empties) return false;
        std::vector<CMove> choice;
        if (ply < 8) {
            choice = legal;
        } else {
            int fewest = 64;
            for (const CMove& m : legal) {
                CBoard next = board;
                next.PutQuiet(m.x, m.y, color);
                const int replies = Mobility(next, Opponent(color));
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

int Positions(long count, long low, long high, std::mt19937& random) {
    long empties = high;
    for (long i = 0; i < count; ++i) {
        CBoard board;
        int color = BLACK;
        int attempts = 0;
        while (!PlayTo(static_cast<int>(empties), random, board, color)) {
            if (++attempts > 1000) {
                std::fprintf(stderr, "orvalis-positions: no game reaches %ld empty squares\n",
                             empties);
                return 1;
            }
        }
        std::printf("%s\n", MakePositionString(board, color).c_str());
        empties = empties == low ? high : empties - 1;
    }
    return 0;
}

bool ParseNumber(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtol(text, &end, 10);
    return *text != '\0' && errno == 0 && *end == '\0' && value >= low && value <= high;
}

int Usage(const char* problem) {
    std::fprintf(stderr, "orvalis-positions: %s\n%s", problem, kUsage);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("a command is needed");
    const std::string command = argv[1];
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command != "openings" && command != "positions") return Usage("unknown command");
    const bool openings = command == "openings";
    long count = openings ? 50 : 40;
    long moves = 8;
    long low = 20;
    long high = 50;
    long seed = 1;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) return Usage((option + " needs a value").c_str());
        const char* value = argv[++i];
        bool ok = false;
        if (option == "--count") {
            ok = ParseNumber(value, 1, 100000, count);
        } else if (option == "--seed") {
            ok = ParseNumber(value, 0, 0xFFFFFFFFL, seed);
        } else if (option == "--moves" && openings) {
            ok = ParseNumber(value, 1, 59, moves);
        } else if (option == "--empties" && !openings) {
            const std::string range = value;
            const std::size_t dash = range.find('-');
            ok = dash != std::string::npos &&
                 ParseNumber(range.substr(0, dash).c_str(), 1, 59, low) &&
                 ParseNumber(range.substr(dash + 1).c_str(), low, 59, high);
        } else {
            return Usage(("unknown option " + option).c_str());
        }
        if (!ok) return Usage(("bad value for " + option).c_str());
    }
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    return openings ? Openings(count, moves, random) : Positions(count, low, high, random);
}
