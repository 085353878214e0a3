// orvalis-solve: solves endgame positions exactly, one per input line, and prints each best move,
// its final disc difference, the nodes searched and the speed.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "analysis/Bitboard.h"
#include "analysis/CEndgameSolver.h"
#include "tools/common/CToolCommandLine.h"

namespace {

// Reads positions line by line, solves each with a single CEndgameSolver and prints its result
// before reading the next. ParsePosition turns the text into two 64-bit disc sets seen from the
// side to move, with bit i standing for the i-th character, and SquareName turns such a bit number
// back into a square. Run keeps the totals for the summary and goes on past malformed lines, which
// only affect the exit status. main chooses between a file and standard input.
const char* kNotes =
    "Input: one position per line: 64 characters for a1, b1, ..., h8 (X black, O white,\n"
    "- empty), a space and the side to move (X or O); the rest of the line is ignored. Blank\n"
    "lines and lines starting with # are skipped; a malformed line is reported and skipped.\n"
    "Output: per position its line number, the best move (the first in a1..h8 order among\n"
    "equal values; \"pass\" or \"--\" when the side to move cannot move), the final disc\n"
    "difference for the side to move (empty squares count for nobody), nodes, seconds and\n"
    "speed; then one summary line.\n"
    "Exit status: 0, or 1 on a bad command line, an unreadable file or a malformed line.\n";

// Squares count along the rows from a1 = 0 to h8 = 63. Square 19 has column 19 % 8 = 3 and row 19
// / 8 = 2, giving "d3".
std::string SquareName(int square) {
    return std::string{static_cast<char>('a' + square % 8), static_cast<char>('1' + square / 8)};
}

// Zero also gets a plus sign, so a draw prints as "+0".
std::string Signed(int value) {
    return (value >= 0 ? "+" : "") + std::to_string(value);
}

// Reads the common endgame-test form into the discs of the side to move and of the other side.
bool ParsePosition(const std::string& line, std::uint64_t& player, std::uint64_t& opponent) {
    // The length is tested first, which makes reading characters 64 and 65 valid. Whatever follows
    // the side to move must be set off by a blank, a tab or the carriage return of a CRLF file.
    if (line.size() < 66 || line[64] != ' ' || (line[65] != 'X' && line[65] != 'O')) return false;
    if (line.size() > 66 && line[66] != ' ' && line[66] != '\t' && line[66] != '\r') return false;
    std::uint64_t black = 0;
    std::uint64_t white = 0;
    for (int i = 0; i < 64; ++i) {
        const char c = line[static_cast<std::size_t>(i)];
        if (c == 'X')
            black |= std::uint64_t{1} << i;
        else if (c == 'O')
            white |= std::uint64_t{1} << i;
        else if (c != '-')
            return false;
    }
    player = line[65] == 'X' ? black : white;
    opponent = line[65] == 'X' ? white : black;
    return true;
}

// Prints a speed of 0.0 when no time was measured, instead of dividing by zero. 5,000,000 nodes in
// 2 seconds give "2.00 s 2.5 Mn/s".
std::string Speed(std::uint64_t nodes, double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f s %.1f Mn/s", seconds,
                  seconds > 0 ? static_cast<double>(nodes) / seconds / 1e6 : 0.0);
    return text;
}

int Run(std::istream& in, bool all, int threads) {
    CEndgameSolver solver(threads, 23);
    std::string line;
    int number = 0;
    int positions = 0;
    bool malformed = false;
    std::uint64_t totalNodes = 0;
    double totalSeconds = 0;
    while (std::getline(in, line)) {
        // Counts blank, comment and malformed lines too, so the number printed is the line's place
        // in the input.
        ++number;
        if (line.empty() || line == "\r" || line[0] == '#') continue;
        std::uint64_t player = 0;
        std::uint64_t opponent = 0;
        if (!ParsePosition(line, player, opponent)) {
            std::fprintf(stderr, "orvalis-solve: line %d: not a position, skipped\n", number);
            malformed = true;
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        int value = 0;
        int move = CEndgameSolver::kNoMove;
        std::uint64_t nodes = 0;
        std::string values;
        if (all) {
            const CEndgameSolver::CMoveValues result = solver.SolveAll(player, opponent);
            nodes = result.nodes;
            for (int s = 0; s < 64; ++s) {
                // Only squares whose bit is set in `moves` are legal and have their value read.
                if (!(result.moves >> s & 1)) continue;
                const int v = result.value[static_cast<std::size_t>(s)];
                values += " " + SquareName(s) + ":" + Signed(v);
                // The test for kNoMove lets the first move in even when its value is below the
                // initial 0. After that only a strictly greater value wins, so ties keep the
                // earlier square: d3:-6, c4:-2, f5:-2 ends with c4.
                if (move == CEndgameSolver::kNoMove || v > value) {
                    move = s;
                    value = v;
                }
            }
            // Without a legal move there is nothing to take a maximum of, so Solve supplies the
            // value, and its nodes are added to the count.
            if (!result.moves) {
                const CEndgameSolver::CResult pass = solver.Solve(player, opponent);
                value = pass.value;
                nodes += pass.nodes;
            }
        } else {
            const CEndgameSolver::CResult result = solver.Solve(player, opponent);
            value = result.value;
            move = result.move;
            nodes = result.nodes;
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // The swapped arguments ask whether the other side can move. If it can, the side to move
        // passes; if not, the game is over and "--" is printed.
        std::string moveText = move != CEndgameSolver::kNoMove          ? SquareName(move)
                               : bitboard::LegalMoves(opponent, player) ? "pass"
                                                                        : "--";
        std::printf("%d %s %s nodes %llu %s%s\n", number, moveText.c_str(), Signed(value).c_str(),
                    static_cast<unsigned long long>(nodes), Speed(nodes, seconds).c_str(),
                    values.c_str());
        std::fflush(stdout);
        ++positions;
        totalNodes += nodes;
        totalSeconds += seconds;
    }
    // The overall speed is total nodes over total seconds, not an average of the speeds per
    // position, so long searches weigh more.
    std::printf("total %d positions nodes %llu %s threads %d\n", positions,
                static_cast<unsigned long long>(totalNodes),
                Speed(totalNodes, totalSeconds).c_str(), solver.Threads());
    return malformed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CToolCommandLine line("orvalis-solve",
                          "Solves endgame positions exactly: the best move and the final disc "
                          "difference under perfect play.",
                          kNotes);
    line.AddPositional("file", "The positions (default: standard input).", "[file]");
    line.AddOption("all", "Also print the value of every legal move (move:value, a1..h8).");
    line.AddOption("threads", "Threads to search with (default: all cores).", "N");
    if (const int status = line.Parse(argc, argv); status >= 0) return status;
    const std::vector<std::string> positional = line.Positional();
    if (positional.size() > 1) return line.Fail("one file at most");
    // hardware_concurrency may return 0 when the number of cores is unknown, so at least one
    // thread is used.
    long threads = std::max(1u, std::thread::hardware_concurrency());
    if (line.IsSet("threads") && !ParseToolNumber(line.Value("threads"), 1, 256, threads))
        return line.Fail("bad value for --threads");
    const bool all = line.IsSet("all");
    if (positional.empty()) return Run(std::cin, all, static_cast<int>(threads));
    std::ifstream file(positional[0]);
    if (!file) {
        std::fprintf(stderr, "orvalis-solve: cannot read %s\n", positional[0].c_str());
        return 1;
    }
    return Run(file, all, static_cast<int>(threads));
}
