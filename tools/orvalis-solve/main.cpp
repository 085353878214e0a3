// orvalis-solve: solves endgame positions exactly, one per input line, and prints each best move,
// its final disc difference, the nodes searched and the speed.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Bitboard.h"
#include "engine/CEndgameSolver.h"
#include "engine/PositionLine.h"
#include "engine/Square.h"
#include "tools/common/CToolCommandLine.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::CEndRule;
using orvalis::engine::SquareName;

namespace {

// Reads positions line by line, has one solver work through them and prints a result line for
// each, then a total. The main thread parses, solves and prints, while a second thread waits in
// the background and reports on solves that run long. The two share the state of the current solve
// under one mutex, and each solve is bracketed by Begin and End. Lines that cannot be used are
// reported and skipped, and are remembered only for the exit status, so one bad line does not stop
// the rest.
const char* kNotes =
    "Input: one position per line: 64 characters for a1, b1, ..., h8 (X black, O white,\n"
    "- empty), then the side to move (X or O) after a space; the rest of the line is ignored\n"
    "(after a blank or a \";\", as in the FFO and OBF files). Blank lines and lines starting\n"
    "with # are skipped; a malformed line, or a position with more empty squares than\n"
    "--max-empties, is reported and skipped.\n"
    "Empty squares left at the end of a game (--rule), as the program's three rules count them:\n"
    "ios (default) gives them all to the winner (a draw stays a draw), the count of the\n"
    "tournaments and of the FFO and OBF files; american counts them for nobody; japanese gives\n"
    "a side that wipes out the other all 64 squares and otherwise shares them, so that the\n"
    "difference stays the board's.\n"
    "Output: per position its line number, the best move (the first in a1..h8 order among\n"
    "equal values; \"pass\" or \"--\" when the side to move cannot move), the final disc\n"
    "difference for the side to move, nodes, seconds and speed; then one summary line. A\n"
    "position that takes longer than 10 s reports its progress on standard error.\n"
    "Exit status: 0, or 1 on a bad command line, an unreadable file or folder, a malformed\n"
    "line or a position above --max-empties.\n";

constexpr long kDefaultMaxEmpties = 36;
// Progress of a long position: first after this long, then at this interval, then each minute.
constexpr auto kFirstProgress = std::chrono::seconds(10);
constexpr auto kProgressStep = std::chrono::seconds(10);
constexpr auto kLongProgressStep = std::chrono::seconds(60);
constexpr auto kLongAfter = std::chrono::seconds(60);

// Pairs the spelling on the command line with the solver's rule. The names must be lower case,
// because main lowers the user's text before it compares.
struct CRuleName {
    const char* name;
    CEndRule rule;
};
constexpr CRuleName kRules[] = {
    {"ios", CEndRule::Ios}, {"american", CEndRule::American}, {"japanese", CEndRule::Japanese}};

// The reverse lookup for the summary line. A rule that is added to the solver but not to the table
// shows as a question mark.
const char* RuleName(CEndRule rule) {
    for (const CRuleName& r : kRules)
        if (r.rule == rule) return r.name;
    return "?";
}

// Zero counts as positive and gives +0; negative numbers bring their own sign.
std::string Signed(int value) {
    return (value >= 0 ? "+" : "") + std::to_string(value);
}

// Reads the common endgame-test form into the discs of the side to move and of the other side.
bool ParsePosition(const std::string& line, std::uint64_t& player, std::uint64_t& opponent) {
    orvalis::engine::CPosition position;
    bool blackToMove = true;
    // The outputs are written only on success. The colour to move is dropped, since the solver and
    // the printed values are relative to the side to move.
    if (!orvalis::engine::ParsePositionLine(line, position, blackToMove)) return false;
    player = position.player;
    opponent = position.opponent;
    return true;
}

// A time of zero gives a speed of 0.0 instead of a division by zero. For example, 50000000 nodes
// in 2 seconds give "2.00 s 25.0 Mn/s".
std::string Speed(std::uint64_t nodes, double seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f s %.1f Mn/s", seconds,
                  seconds > 0 ? static_cast<double>(nodes) / seconds / 1e6 : 0.0);
    return text;
}

// Reports on standard error how far a position has come while it runs long: first after 10 s,
// then every 10 s for the first minute and every minute after that.
class CProgressReporter {
public:
    CProgressReporter() : m_thread([this] { Watch(); }) {}
    ~CProgressReporter() {
        {
            // The flag is set under the lock so that the watcher cannot miss it between testing
            // the flag and starting to wait. The block ends before the join, because the watcher
            // needs the lock to leave its wait.
            std::lock_guard<std::mutex> guard(m_lock);
            m_quit = true;
        }
        m_wake.notify_all();
        // The thread uses the other members, so it has to finish before they are destroyed.
        m_thread.join();
    }
    CProgressReporter(const CProgressReporter&) = delete;
    CProgressReporter& operator=(const CProgressReporter&) = delete;

    // Keeps only a pointer to the solver, which must therefore stay alive until End. The wake-up
    // takes the watcher out of its open-ended wait so that it can set its first deadline.
    void Begin(const CEndgameSolver& solver, int line, int empties) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_solver = &solver;
        m_line = line;
        m_empties = empties;
        m_start = std::chrono::steady_clock::now();
        m_running = true;
        m_wake.notify_all();
    }
    // The watcher holds the lock while it reports, so this waits for a report in progress. Once it
    // returns, the solver is not asked for progress again until the next Begin.
    void End() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_running = false;
        m_wake.notify_all();
    }

private:
    // The outer loop sleeps while nothing is being solved; the inner loop serves one solve and
    // sleeps until its next report is due. The lock is held throughout except during the waits,
    // which release it so that Begin and End can get in.
    void Watch() {
        std::unique_lock<std::mutex> guard(m_lock);
        while (!m_quit) {
            if (!m_running) {
                // A wait can also end for no reason, so the outer loop tests the flags again
                // instead of trusting the wake-up.
                m_wake.wait(guard);
                continue;
            }
            // The start time also identifies the solve. If End and the next Begin both happen
            // before this thread wakes, m_running is true again, and only the changed start time
            // shows that the deadline belongs to an older solve.
            const auto start = m_start;
            auto next = start + kFirstProgress;
            while (!m_quit && m_running && m_start == start) {
                // Any end of the wait other than a timeout is a notification or a chance wake-up,
                // so the loop condition decides whether this solve is still the current one.
                if (m_wake.wait_until(guard, next) != std::cv_status::timeout) continue;
                // The deadline may pass just as the solve ends: the wait takes the lock again
                // before it returns, and End may have held it in between.
                if (!m_running || m_start != start) break;
                const auto elapsed = std::chrono::steady_clock::now() - start;
                // This runs on the watcher thread while the main thread is inside the solver, so
                // Progress has to be callable during a search.
                const CEndgameSolver::CProgress p = m_solver->Progress();
                std::fprintf(stderr,
                             "orvalis-solve: line %d (%d empties): %.0f s, %.2f G nodes, %d of "
                             "%d moves searched\n",
                             m_line, m_empties, std::chrono::duration<double>(elapsed).count(),
                             static_cast<double>(p.nodes) / 1e9, p.done, p.moves);
                std::fflush(stderr);
                // Steps from the planned time rather than from now, so delays do not add up.
                // Reports come at 10, 20, ... 60 seconds and then at 120, 180 and so on.
                next += elapsed >= kLongAfter ? kLongProgressStep : kProgressStep;
            }
        }
    }

    // Not owned, and null until the first Begin; it is read only while m_running is true.
    const CEndgameSolver* m_solver = nullptr;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_quit = false;
    bool m_running = false;
    int m_line = 0;
    int m_empties = 0;
    std::chrono::steady_clock::time_point m_start;
    std::thread m_thread;  // last: it starts once the members it reads exist
};

struct COptions {
    bool all = false;
    int threads = 1;
    CEndRule rule = CEndRule::Ios;
    int maxEmpties = kDefaultMaxEmpties;
};

// Solves every position of `in` (named `source` in messages); the exit status.
int Run(std::istream& in, const std::string& source, const COptions& options) {
    // The solver and its table of 256 MiB only once there is a position to solve.
    std::unique_ptr<CEndgameSolver> solver;
    // Declared after the solver, so it is destroyed first and its thread has ended before the
    // solver goes away.
    CProgressReporter progress;
    std::string line;
    int number = 0;
    int positions = 0;
    bool failed = false;
    std::uint64_t totalNodes = 0;
    double totalSeconds = 0;
    while (std::getline(in, line)) {
        // Counts blank, comment and bad lines too, so the printed numbers match the lines of the
        // input.
        ++number;
        // A byte-order mark before the first line is not part of it.
        if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        // In a file with CR LF line ends a blank line arrives as a lone carriage return, because
        // getline removes only the line feed.
        if (line.empty() || line == "\r" || line[0] == '#') continue;
        std::uint64_t player = 0;
        std::uint64_t opponent = 0;
        if (!ParsePosition(line, player, opponent)) {
            std::fprintf(stderr, "orvalis-solve: line %d: not a position, skipped\n", number);
            failed = true;
            continue;
        }
        // The two disc sets together are the occupied squares: 44 discs leave 20 empty.
        const int empties = 64 - orvalis::engine::Count(player | opponent);
        if (empties > options.maxEmpties) {
            std::fprintf(stderr,
                         "orvalis-solve: line %d: %d empty squares, more than --max-empties %d "
                         "(the solve could take hours), skipped\n",
                         number, empties, options.maxEmpties);
            failed = true;
            continue;
        }
        // Built once and used for all later lines. This comes before the clock starts, so setting
        // up the table does not count as solving time.
        if (!solver) {
            solver = std::make_unique<CEndgameSolver>(options.threads, 23);
            solver->SetRule(options.rule);
        }
        const auto start = std::chrono::steady_clock::now();
        progress.Begin(*solver, number, empties);
        int value = 0;
        int move = CEndgameSolver::kNoMove;
        std::uint64_t nodes = 0;
        std::string values;
        if (options.all) {
            const CEndgameSolver::CMoveValues result = solver->SolveAll(player, opponent);
            nodes = result.nodes;
            for (int s = 0; s < 64; ++s) {
                // Bit s of the mask marks a legal move; values of other squares are not read.
                if (!(result.moves >> s & 1)) continue;
                const int v = result.value[static_cast<std::size_t>(s)];
                values += " " + SquareName(s) + ":" + Signed(v);
                // The first legal move is taken whatever its value, since the starting value of 0
                // would otherwise beat a position where all moves lose. After that only a higher
                // value replaces it, so with -4, -2, -2 the second move is kept.
                if (move == CEndgameSolver::kNoMove || v > value) {
                    move = s;
                    value = v;
                }
            }
            // With no legal move there is no value to choose from, so a normal solve supplies the
            // value of the pass or of the finished game. Its nodes are added to the count.
            if (!result.moves) {
                const CEndgameSolver::CResult pass = solver->Solve(player, opponent);
                value = pass.value;
                nodes += pass.nodes;
            }
        } else {
            const CEndgameSolver::CResult result = solver->Solve(player, opponent);
            value = result.value;
            move = result.move;
            nodes = result.nodes;
        }
        progress.End();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Without a move there are two cases: the arguments are swapped to ask whether the other
        // side can play. If it can, this is a pass; if not, the game is over.
        std::string moveText = move != CEndgameSolver::kNoMove          ? SquareName(move)
                               : orvalis::engine::LegalMoves(opponent, player) ? "pass"
                                                                        : "--";
        std::printf("%d %s %s nodes %llu %s%s\n", number, moveText.c_str(), Signed(value).c_str(),
                    static_cast<unsigned long long>(nodes), Speed(nodes, seconds).c_str(),
                    values.c_str());
        // Makes each result appear at once when the output goes to a file or a pipe, which matters
        // when the next solve is long.
        std::fflush(stdout);
        ++positions;
        totalNodes += nodes;
        totalSeconds += seconds;
    }
    // A read that failed (rather than reaching the end) would otherwise pass for a short file.
    if (in.bad() || (&in == &std::cin && std::ferror(stdin))) {
        std::fprintf(stderr, "orvalis-solve: cannot read %s after line %d\n", source.c_str(),
                     number);
        failed = true;
    }
    // The speed here is all nodes over all solving time, not the mean of the speeds of the single
    // lines.
    std::printf("total %d positions nodes %llu %s threads %d rule %s\n", positions,
                static_cast<unsigned long long>(totalNodes),
                Speed(totalNodes, totalSeconds).c_str(), options.threads, RuleName(options.rule));
    return failed ? 1 : 0;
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
    line.AddOption("rule",
                   "How empty squares left at the end count: ios (default), american or "
                   "japanese.",
                   "RULE");
    line.AddOption("max-empties",
                   "Refuse positions with more empty squares than N (default 36: the time grows "
                   "several times over with each square more).",
                   "N");
    if (const int status = line.Parse(argc, argv); status >= 0) return status;
    const std::vector<std::string> positional = line.Positional();
    if (positional.size() > 1) return line.Fail("one file at most");
    COptions options;
    // hardware_concurrency may return 0 when the number is not known, so at least one thread is
    // used.
    long threads = std::max(1u, std::thread::hardware_concurrency());
    if (line.IsSet("threads") && !ParseToolNumber(line.Value("threads"), 1, 256, threads))
        return line.Fail("bad value for --threads");
    options.threads = static_cast<int>(threads);
    if (line.IsSet("rule")) {
        std::string name = line.Value("rule");
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which a plain char can hold for letters outside ASCII.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto found = std::find_if(std::begin(kRules), std::end(kRules),
                                        [&](const CRuleName& r) { return name == r.name; });
        if (found == std::end(kRules))
            return line.Fail("bad value for --rule (ios, american or japanese)");
        options.rule = found->rule;
    }
    long maxEmpties = kDefaultMaxEmpties;
    if (line.IsSet("max-empties") && !ParseToolNumber(line.Value("max-empties"), 0, 64, maxEmpties))
        return line.Fail("bad value for --max-empties (0 to 64)");
    options.maxEmpties = static_cast<int>(maxEmpties);
    options.all = line.IsSet("all");
    if (positional.empty()) return Run(std::cin, "standard input", options);
    const std::string& path = positional[0];
    std::error_code error;
    // Tested separately because on some systems a folder can be opened as a file and fails only
    // when it is read. The error argument keeps a failed test from throwing; such a path goes on
    // to the open below.
    if (std::filesystem::is_directory(path, error)) {
        std::fprintf(stderr, "orvalis-solve: %s is a folder, not a file of positions\n",
                     path.c_str());
        return 1;
    }
    // Cleared so that the message below cannot show an error left by an earlier call. If the open
    // fails without setting it, the reason is left out.
    errno = 0;
    std::ifstream file(path);
    if (!file) {
        std::fprintf(stderr, "orvalis-solve: cannot read %s%s%s\n", path.c_str(), errno ? ": " : "",
                     errno ? std::strerror(errno) : "");
        return 1;
    }
    return Run(file, path, options);
}
