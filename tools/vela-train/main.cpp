// vela-train: the steps that make Vela's weights (docs/training.md), one command each.
//   selfplay  games from varied starts: random moves, then a fixed-depth search with noise
//   label     the games' positions (the random part left out) with their targets
//   fit       least squares of the tables to labelled positions, written as a weights file
// Same arguments, same output: each game draws from its own generator seeded by --seed and its
// number, whichever thread plays it.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "engine/CEndgameSolver.h"
#include "engine/CMoveValueSearch.h"
#include "engine/Position.h"
#include "engine/Square.h"
#include "engine/VelaEval.h"
#include "engine/VelaWeights.h"
#include "tools/common/CToolCommandLine.h"

namespace engine = orvalis::engine;
namespace vela = orvalis::engine::vela;
using engine::Bits;

namespace {

// The defaults here are plain text, repeated by hand from the fallbacks in main and the option
// structs, so a changed default has to be changed in both places.
const char* kNotes =
    "Commands:\n"
    "  selfplay  play --games N games (default 1000) on --threads T (default 6) from --seed S\n"
    "            (default 1) and write them to --out FILE, one a line. Each game starts with\n"
    "            --random-min..--random-max random moves (default 8..30), then both sides play\n"
    "            a --depth D search (default 4) with Gaussian noise of --noise discs (default\n"
    "            2) on each move's value, and perfectly from --exact E empty squares (default\n"
    "            14). The search values leaves with --weights FILE, or with a simple evaluation\n"
    "            (mobility and corners) when none is given.\n"
    "  label     read the games of the FILE arguments and write their positions after the\n"
    "            random part, each with its side to move's target, to --out FILE: the game's\n"
    "            final disc difference, or the solver's exact value at --exact E empty squares\n"
    "            or fewer (default 20); --threads T (default 6).\n"
    "  fit       fit the tables to the labelled positions of the FILE arguments by full-batch\n"
    "            Adam for --epochs N (default 200, --rate R default 0.3), L2 --l2 X (default 20:\n"
    "            as X positions valued 0 per entry), neighbouring phases pulled together by\n"
    "            --smooth X (default 20); a --holdout share of the games (default 0.1) is kept\n"
    "            out and its mean absolute error printed per phase; --threads T (default 6);\n"
    "            writes --out FILE.\n"
    "  match     play --games N pairs of games (default 100) between --weights FILE and\n"
    "            --against FILE (the simple evaluation when either is not given) at --depth D,\n"
    "            without noise, each start of --random-min..--random-max random moves (default\n"
    "            8..30, --seed S) played with both colours; prints the first's share of points.\n"
    "Exit status: 0 done, 1 bad command line, 2 a file could not be read or written.";

// ---- games ----------------------------------------------------------------------------------

// The simple evaluation of the first round: mobility, corners, and the X-squares next to an
// empty corner, in hundredths of a disc.
class CSimpleEvaluator : public engine::IEvaluator {
public:
    // The score is antisymmetric: each of its three terms is the player's count minus the
    // opponent's, so swapping the two arguments negates it exactly. A new term has to keep that
    // form for the two sides' views to agree.
    int Evaluate(Bits player, Bits opponent, bool) const override {
        constexpr Bits kCorners = 0x8100000000000081ULL;
        constexpr Bits kXSquares = 0x0042000000004200ULL;
        const Bits empty = ~(player | opponent);
        // X-squares whose corner is empty: the corner's diagonal neighbour.
        const Bits emptyCorners = empty & kCorners;
        // The shifts reach the diagonal neighbours of the empty corners: bit 0 << 9 gives 9, bit 7
        // << 7 gives 14, bit 56 >> 7 gives 49, bit 63 >> 9 gives 54. The same shifts also produce
        // squares that are no such neighbour, such as bit 0 << 7 = 7, and the mask with kXSquares
        // drops them.
        const Bits risky = kXSquares & ((emptyCorners << 9) | (emptyCorners >> 9) |
                                        (emptyCorners << 7) | (emptyCorners >> 7));
        const int mobility = engine::Mobility(player, opponent) - engine::Mobility(opponent, player);
        const int corners = engine::Count(player & kCorners) - engine::Count(opponent & kCorners);
        const int x = engine::Count(player & risky) - engine::Count(opponent & risky);
        // Three more moves, one corner more and one more risky X-square give 300 + 800 - 300 =
        // 800, that is 8 discs.
        return 100 * mobility + 800 * corners - 300 * x;
    }
};

// Shared by selfplay and match. PlayGame needs randomMin to be no greater than randomMax, since it
// builds a uniform distribution from them; main checks this before either command starts.
struct CSelfPlayOptions {
    int depth = 4;
    double noise = 2.0;
    int exact = 14;
    int randomMin = 8;
    int randomMax = 30;
    std::uint64_t seed = 1;
};

// One game: "<random plies> <black's final disc difference> <moves>", a pass written "--".
// Black's moves come from `black`, white's from `white`.
std::string PlayGame(engine::CMoveValueSearch& black, engine::CMoveValueSearch& white,
                     const CSelfPlayOptions& options, std::uint64_t game) {
    // The multiplication spreads neighbouring seeds far apart. With a plain sum, seed 1 game 1 and
    // seed 2 game 0 would be the same game. One generator supplies the number of random moves, the
    // moves and then the noise, so changing the order of the draws changes all games of a seed.
    std::mt19937_64 rng(options.seed * 0x9E3779B97F4A7C15ULL + game);
    const int randomPlies = std::uniform_int_distribution<int>(options.randomMin,
                                                               options.randomMax)(rng);
    // Move values are in hundredths of a disc, so 2 discs of noise become a standard deviation of
    // 200.
    std::normal_distribution<double> noise(0.0, 100.0 * options.noise);
    // The position holds only the mover's and the other side's discs, not their colours.
    // blackToMove carries the colour beside it and has to flip with every Pass and Play.
    engine::CPosition p = engine::ToMover(engine::kStartDiscs, true);
    bool blackToMove = true;
    std::string moves;
    int ply = 0;
    while (!engine::IsGameOver(p)) {
        const Bits legal = engine::LegalMoves(p);
        // A pass takes a ply of its own and so can use up one of the random plies. LabelGame
        // counts the same way, two characters a ply, which is what keeps its skipped part equal to
        // the random part here.
        if (!legal) {
            p = engine::Pass(p);
            blackToMove = !blackToMove;
            moves += "--";
            ++ply;
            continue;
        }
        // The lowest legal square stands as the move if the search below returns no values.
        int square = std::countr_zero(legal);
        if (ply < randomPlies) {
            // Picks a legal move by rank: each m &= m - 1 clears the lowest set bit. With bits 19,
            // 26, 37 and 44 legal, a pick of 2 clears 19 and 26 and plays 37.
            int pick = std::uniform_int_distribution<int>(0, engine::Count(legal) - 1)(rng);
            Bits m = legal;
            for (; pick > 0; --pick) m &= m - 1;
            square = std::countr_zero(m);
        } else {
            // The limits and the result set are built anew for each move, so nothing from an
            // earlier move's values takes part in the choice below.
            engine::CMoveValueLimits limits;
            limits.exactEmpties = options.exact;
            limits.maxDepth = options.depth;
            limits.depthBeforeExact = 1;
            engine::CMoveValueSet set;
            (blackToMove ? black : white).Run(p.player, p.opponent, blackToMove, limits, {}, set);
            double best = -1e18;
            for (const engine::CMoveValue& m : set.moves) {
                // Exact values get no noise, so the end of the game is played as solved. One draw
                // is taken for each inexact move, in the order of set.moves; on equal values the
                // earlier move stays, because the comparison is strict.
                const double v = m.exact ? m.value : m.value + noise(rng);
                if (v > best) {
                    best = v;
                    square = m.square;
                }
            }
        }
        p = engine::Play(p, square);
        blackToMove = !blackToMove;
        moves += engine::SquareName(square);
        ++ply;
    }
    // At the end blackToMove still tells which colour the position's player is, and without it the
    // disc counts could not be given to the right side.
    const engine::CBlackWhite discs = engine::ToColours(p, blackToMove);
    const int blackFinal = engine::FinalDifference(
        engine::Count(discs.black), engine::Count(discs.white), engine::CEndRule::American);
    // The first number is the count of random plies drawn, not played: a game that ends sooner
    // still carries the larger number, and label then takes no position from it.
    return std::to_string(randomPlies) + " " + std::to_string(blackFinal) + " " + moves;
}

// The evaluation of a weights file, or the simple one when the path is empty; null (the
// problem reported) when the file cannot be read.
std::unique_ptr<engine::IEvaluator> MakeEvaluator(const std::string& weightsPath) {
    if (weightsPath.empty()) return std::make_unique<CSimpleEvaluator>();
    vela::CVelaWeights weights;
    std::string error;
    if (!vela::LoadWeights(weightsPath, weights, error)) {
        std::fprintf(stderr, "vela-train: %s\n", error.c_str());
        return nullptr;
    }
    return std::make_unique<engine::CVelaEvaluator>(weights);
}

// Workers take game numbers from a shared counter and write each line into the slot of its number,
// so the file is in game order however the threads interleave. All of them evaluate through the
// one evaluator, which therefore has to stand concurrent Evaluate calls; each has a search of its
// own.
int SelfPlay(const CSelfPlayOptions& options, const std::string& weightsPath, long games,
             int threads, const std::string& out) {
    const std::unique_ptr<engine::IEvaluator> evaluator = MakeEvaluator(weightsPath);
    if (!evaluator) return 2;
    std::vector<std::string> lines(static_cast<std::size_t>(games));
    std::atomic<long> next{0};
    std::atomic<long> done{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            engine::CMoveValueSearch search(*evaluator, 1, 16);
            // next++ hands out each number once. Every worker leaves with a number at or past the
            // end, so the counter finishes above the number of games.
            for (long g = next++; g < games; g = next++) {
                lines[static_cast<std::size_t>(g)] =
                    PlayGame(search, search, options, static_cast<std::uint64_t>(g));
                // Counts finished games rather than game numbers, and only the thread that
                // completes a round thousand sees it and prints.
                const long n = ++done;
                if (n % 1000 == 0)
                    std::fprintf(stderr, "selfplay: %ld games\n", n);
            }
        });
    // The slots are written without a lock, since no two workers share one; the join is what makes
    // it valid to read them all here.
    for (std::thread& w : workers) w.join();
    std::ofstream file(out, std::ios::trunc);
    for (const std::string& line : lines) file << line << '\n';
    // Stream errors stick, so this one test after the flush catches a file that could not be
    // opened as well as a write that failed.
    if (!file.flush()) {
        std::fprintf(stderr, "vela-train: %s: cannot write the games\n", out.c_str());
        return 2;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("selfplay: %ld games in %.1f s, written to %s\n", games, seconds, out.c_str());
    return 0;
}

// Games between two evaluations at one search depth, without noise: each start (its random
// moves drawn as selfplay draws them) is played twice, colours swapped.
int Match(const CSelfPlayOptions& options, const std::string& first, const std::string& second,
          long pairs, int threads) {
    const std::unique_ptr<engine::IEvaluator> a = MakeEvaluator(first);
    const std::unique_ptr<engine::IEvaluator> b = MakeEvaluator(second);
    // An unreadable file has already been reported by MakeEvaluator, and since both are loaded
    // before this test, two bad files give two messages.
    if (!a || !b) return 2;
    std::vector<int> difference(static_cast<std::size_t>(2 * pairs));  // for the first player
    std::atomic<long> next{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            engine::CMoveValueSearch searchA(*a, 1, 16);
            engine::CMoveValueSearch searchB(*b, 1, 16);
            // Games 2k and 2k + 1 are both played as game k, so both draw the same random start: 6
            // and 7 are game 3, with the first evaluation black in 6 and white in 7. This works
            // because the random moves are drawn before any search has a say.
            for (long g = next++; g < 2 * pairs; g = next++) {
                const bool firstIsBlack = g % 2 == 0;
                const std::string line =
                    firstIsBlack ? PlayGame(searchA, searchB, options, std::uint64_t(g / 2))
                                 : PlayGame(searchB, searchA, options, std::uint64_t(g / 2));
                // Reads the second field of the line; stoi stops at the blank after it. From "12
                // -6 ..." it takes -6, which counts as +6 for the first player when that player
                // was white.
                const int black = std::stoi(line.substr(line.find(' ') + 1));
                difference[static_cast<std::size_t>(g)] = firstIsBlack ? black : -black;
            }
        });
    for (std::thread& w : workers) w.join();
    int wins = 0, draws = 0, losses = 0;
    long discs = 0;
    for (const int d : difference) {
        wins += d > 0;
        draws += d == 0;
        losses += d < 0;
        discs += d;
    }
    // Not zero, as main asks for at least one pair. A draw counts half a point: 100 wins and 20
    // draws in 200 games are 55 %.
    const double games = double(difference.size());
    std::printf("match: %s against %s, %ld games at depth %d: %d wins, %d draws, %d losses, "
                "%.1f %% of the points, %+.2f discs a game\n",
                first.empty() ? "simple" : first.c_str(), second.empty() ? "simple" : second.c_str(),
                2 * pairs, options.depth, wins, draws, losses,
                100.0 * (wins + 0.5 * draws) / games, double(discs) / games);
    return 0;
}

// ---- labels ---------------------------------------------------------------------------------

// A labelled position as stored: 24 bytes, little-endian.
struct CSample {
    // The side to move's discs, whichever colour that is. The colour itself is not stored, since
    // the target is seen from the same side.
    Bits player = 0;
    Bits opponent = 0;
    std::uint32_t game = 0;  // a hash of the game's line: the held-out split goes by game
    std::int8_t target = 0;  // for the side to move, in discs
    std::uint8_t exact = 0;  // 1 when the solver gave the target
};
// The fields take 8 + 8 + 4 + 1 + 1 = 22 bytes and the last two are written as zero. Label and Fit
// count positions by this size, so a change makes existing position files unreadable.
constexpr std::size_t kSampleBytes = 24;

// Bytes are taken out by shifts, lowest first, rather than by copying the struct, so the file does
// not depend on the machine's byte order or padding. GetSample has to use the same offsets: discs
// at 0 and 8, game at 16, target at 20, exact at 21.
void PutSample(std::string& out, const CSample& s) {
    char b[kSampleBytes] = {};
    for (int i = 0; i < 8; ++i) {
        b[i] = static_cast<char>(s.player >> (8 * i));
        b[8 + i] = static_cast<char>(s.opponent >> (8 * i));
    }
    for (int i = 0; i < 4; ++i) b[16 + i] = static_cast<char>(s.game >> (8 * i));
    b[20] = static_cast<char>(s.target);
    b[21] = static_cast<char>(s.exact);
    out.append(b, kSampleBytes);
}

CSample GetSample(const unsigned char* b) {
    CSample s;
    for (int i = 0; i < 8; ++i) {
        // The byte is widened to 64 bits before the shift; as an int it could not be shifted by up
        // to 56.
        s.player |= Bits{b[i]} << (8 * i);
        s.opponent |= Bits{b[8 + i]} << (8 * i);
    }
    for (int i = 0; i < 4; ++i) s.game |= std::uint32_t{b[16 + i]} << (8 * i);
    // The cast brings the sign back: a target of -6 is stored as the byte 250 and reads as -6
    // again.
    s.target = static_cast<std::int8_t>(b[20]);
    s.exact = b[21];
    return s;
}

// 64-bit FNV-1a with its halves folded into 32 bits. Equal lines get equal numbers, so a game that
// occurs twice in the input falls as a whole on one side of the held-out split.
std::uint32_t HashLine(const std::string& line) {
    std::uint64_t h = 0xCBF29CE484222325ULL;
    for (const unsigned char c : line) h = (h ^ c) * 0x100000001B3ULL;
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// The positions of one game line after its random part; false when the line is not a game.
bool LabelGame(const std::string& line, engine::CEndgameSolver& solver, int exactEmpties,
               std::string& out, long& solved) {
    std::istringstream in(line);
    int randomPlies = 0;
    int blackFinal = 0;
    std::string moves;
    // Each ply is two characters, so an odd length cannot be a game. A line with no moves at all
    // fails in the reading.
    if (!(in >> randomPlies >> blackFinal >> moves) || moves.size() % 2 != 0) return false;
    const std::uint32_t game = HashLine(line);
    engine::CPosition p = engine::ToMover(engine::kStartDiscs, true);
    bool blackToMove = true;
    // The loop runs once more than there are plies, to look at the position after the last move
    // too. In a finished game nobody can move there and nothing is written; in one that breaks off
    // early, that last position is labelled as well.
    for (std::size_t i = 0; i <= moves.size(); i += 2) {
        const int ply = static_cast<int>(i / 2);
        const Bits legal = engine::LegalMoves(p);
        // With 12 random plies, ply 12 is the first position used, the one in which the first
        // searched move was chosen. Positions where the side to move has to pass are left out.
        if (ply >= randomPlies && legal) {
            CSample s{p.player, p.opponent, game, 0, 0};
            const int empties = 64 - engine::Count(p.player | p.opponent);
            if (empties <= exactEmpties) {
                // A disc difference lies within -64..64 and fits the signed byte. The solved value
                // replaces the result of the noisy game, which may have thrown the position away
                // later on.
                s.target = static_cast<std::int8_t>(solver.Solve(p.player, p.opponent).value);
                s.exact = 1;
                ++solved;
            } else {
                // The line gives the result for black, so it is negated for white: a final -6 is a
                // target of +6 when white is to move.
                s.target = static_cast<std::int8_t>(blackToMove ? blackFinal : -blackFinal);
            }
            PutSample(out, s);
        }
        if (i == moves.size()) break;
        if (moves.compare(i, 2, "--") == 0) {
            // A pass is accepted only when there is no legal move, and below a move only when it
            // is legal, so a damaged line is caught on replay. Positions appended before that
            // point remain in `out`; the caller discards them.
            if (legal) return false;
            p = engine::Pass(p);
        } else {
            const int square = engine::ParseSquareName(std::string_view(moves).substr(i, 2));
            if (square == engine::kNoSquare) return false;
            if (!(legal & engine::SquareBit(square))) return false;
            p = engine::Play(p, square);
        }
        blackToMove = !blackToMove;
    }
    return true;
}

// All games are read into memory first, then each worker fills the output slot of the line it
// took. The positions thus come out in input order for any number of threads.
int Label(const std::vector<std::string>& inputs, int exactEmpties, int threads,
          const std::string& outPath) {
    std::vector<std::string> lines;
    for (const std::string& path : inputs) {
        std::ifstream in(path);
        if (!in) {
            std::fprintf(stderr, "vela-train: %s: cannot read the games\n", path.c_str());
            return 2;
        }
        std::string line;
        while (std::getline(in, line))
            if (!line.empty()) lines.push_back(line);
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::string> out(lines.size());
    std::atomic<std::size_t> next{0};
    std::atomic<long> solved{0};
    std::atomic<long> bad{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            engine::CEndgameSolver solver(1, 18);
            // Counted locally and added to the shared total once, when the worker ends.
            long mine = 0;
            for (std::size_t i = next++; i < lines.size(); i = next++) {
                if (!LabelGame(lines[i], solver, exactEmpties, out[i], mine)) {
                    // LabelGame may have appended positions before it met the bad ply, so the
                    // whole slot is emptied: a game gives all its positions or none.
                    out[i].clear();
                    ++bad;
                }
                // Goes by the line's index, not by the number finished, so earlier games may still
                // be running in other threads.
                if ((i + 1) % 1000 == 0) std::fprintf(stderr, "label: %zu games\n", i + 1);
            }
            solved += mine;
        });
    for (std::thread& w : workers) w.join();
    // Binary mode matters here: in text mode some platforms would rewrite bytes that look like
    // line ends and shift every record after them.
    std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
    std::size_t count = 0;
    for (const std::string& s : out) {
        file.write(s.data(), static_cast<std::streamsize>(s.size()));
        count += s.size() / kSampleBytes;
    }
    if (!file.flush()) {
        std::fprintf(stderr, "vela-train: %s: cannot write the positions\n", outPath.c_str());
        return 2;
    }
    // By now the positions of the good games are in the output file; the status 2 still tells a
    // calling script that some input lines were dropped.
    if (bad > 0) {
        std::fprintf(stderr, "vela-train: %ld lines are not games\n", bad.load());
        return 2;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("label: %zu games, %zu positions (%ld solved exactly) in %.1f s, written to %s\n",
                lines.size(), count, solved.load(), seconds, outPath.c_str());
    return 0;
}

// ---- fit ------------------------------------------------------------------------------------

struct CFitSample {
    // Features are worked out once per position and kept in narrow types, as each epoch goes
    // through all positions again and they all stay in memory.
    std::uint16_t index[vela::kWindowCount];  // canonical, within the kind's table
    std::int8_t scalar[vela::kScalars];
    std::uint8_t phase;
    std::int8_t target;
    std::uint8_t empties;
};

// main passes the epochs, rate, l2 and smooth given here as its fallbacks; for holdout and threads
// it has its own literals, which have to be changed along with these.
struct CFitOptions {
    int epochs = 200;
    double rate = 0.3;
    double l2 = 20.0;
    double smooth = 20.0;
    double holdout = 0.1;
    int threads = 6;
};

// The parameter of window w's entry `index` in `phase` (index already canonical).
inline std::size_t Param(int phase, int window, int index) {
    // Parameters lie in one block of kPhaseValues per phase: first the tables of the window kinds,
    // each at its kKindOffset, then the scalars from kPatternValues on. Windows of one kind share
    // a table, so they train the same weights. The same entry of the next phase is exactly
    // kPhaseValues further on, which the smoothing in Fit uses.
    return std::size_t(phase) * vela::kPhaseValues +
           std::size_t(vela::kKindOffset[vela::kWindows.kind[window]] + index);
}
inline std::size_t ScalarParam(int phase, int scalar) {
    return std::size_t(phase) * vela::kPhaseValues + std::size_t(vela::kPatternValues + scalar);
}

// The model is linear: one table weight for each window plus each scalar feature times its weight,
// in discs for the side to move. The gradient in Fit is written out for exactly this sum, so the
// two have to change together.
double Predict(const std::vector<float>& w, const CFitSample& s) {
    double v = 0;
    for (int k = 0; k < vela::kWindowCount; ++k) v += w[Param(s.phase, k, s.index[k])];
    for (int i = 0; i < vela::kScalars; ++i) v += w[ScalarParam(s.phase, i)] * s.scalar[i];
    return v;
}

void ReportError(const std::vector<float>& w, const std::vector<CFitSample>& test, bool full) {
    // 61 slots cover 0 to 60 empty squares, 60 being the start position with its four discs.
    std::vector<double> sum(vela::kPhases), at(61);
    std::vector<long> n(vela::kPhases), nat(61);
    double total = 0;
    for (const CFitSample& s : test) {
        const double e = std::abs(Predict(w, s) - s.target);
        sum[s.phase] += e;
        ++n[s.phase];
        at[s.empties] += e;
        ++nat[s.empties];
        total += e;
    }
    std::printf("held-out mean absolute error %.2f discs over %zu positions\n",
                test.empty() ? 0.0 : total / double(test.size()), test.size());
    // The progress lines during the fit stop here; only the final call prints the tables.
    if (!full) return;
    std::printf("phase  empties  positions  MAE (discs)\n");
    // The printed range takes phase p as 4p + 1 to 4p + 4 empties, phase 5 as 21-24. It is
    // computed here apart from vela::PhaseOf, which does the sorting, and has to agree with it. A
    // phase without positions shows an error of 0.00.
    for (int p = 0; p < vela::kPhases; ++p)
        std::printf("%5d  %2d-%2d    %9ld  %6.2f\n", p, 4 * p + 1, 4 * p + 4, n[p],
                    n[p] ? sum[p] / double(n[p]) : 0.0);
    for (const int e : {20, 30, 40})
        std::printf("at %d empties: %ld positions, MAE %.2f discs\n", e, nat[e],
                    nat[e] ? at[e] / double(nat[e]) : 0.0);
}

// Reads the positions, turns them into features split by game, trains all phases together as one
// float vector, then rounds it into the weights file. The result is linear least squares with two
// penalties, so starting from zero weights is enough and no random numbers are needed.
int Fit(const std::vector<std::string>& inputs, const CFitOptions& options,
        const std::string& outPath) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<CSample> raw;
    for (const std::string& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "vela-train: %s: cannot read the positions\n", path.c_str());
            return 2;
        }
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        // A file is whole records with no header, so 48 bytes are two positions and 50 are
        // refused. An empty file passes and adds nothing.
        if (bytes.size() % kSampleBytes != 0) {
            std::fprintf(stderr, "vela-train: %s: not a file of labelled positions\n",
                         path.c_str());
            return 2;
        }
        for (std::size_t i = 0; i < bytes.size(); i += kSampleBytes)
            raw.push_back(GetSample(bytes.data() + i));
    }
    // Serves the printed count only: a position that occurs several times stays in the fit each
    // time and weighs accordingly. Counting hashes instead of positions keeps this small.
    std::unordered_set<std::uint64_t> distinct;
    for (const CSample& s : raw) distinct.insert(engine::HashPosition(s.player, s.opponent));

    std::vector<CFitSample> train, test;
    // The share as a point on the 32-bit range: 0.1 becomes about 429 million, and keys below it
    // are held out. A share of 0 gives a threshold of 0, which no key is below.
    const auto threshold = static_cast<std::uint32_t>(options.holdout * 4294967295.0);
    for (const CSample& s : raw) {
        CFitSample f{};
        std::uint16_t index[vela::kWindowCount];
        vela::WindowIndices(s.player, s.opponent, index);
        // The raw index of each window is replaced by its canonical one, so that entries the table
        // maps together learn as one weight. The same map spreads the weights out again when the
        // file is written.
        for (int k = 0; k < vela::kWindowCount; ++k)
            f.index[k] = vela::CanonicalIndex(vela::kWindows.kind[k])[index[k]];
        int scalar[vela::kScalars];
        vela::ScalarFeatures(s.player, s.opponent, scalar);
        for (int i = 0; i < vela::kScalars; ++i) f.scalar[i] = static_cast<std::int8_t>(scalar[i]);
        const int empties = 64 - engine::Count(s.player | s.opponent);
        f.empties = static_cast<std::uint8_t>(empties);
        f.phase = static_cast<std::uint8_t>(vela::PhaseOf(empties));
        f.target = s.target;
        // Mixed so that the split does not follow the hash's low bits.
        const std::uint32_t key = static_cast<std::uint32_t>(
            (std::uint64_t{s.game} * 0x9E3779B97F4A7C15ULL) >> 32);
        (key < threshold ? test : train).push_back(f);
    }
    std::printf("fit: %zu positions (%zu distinct), %zu to fit, %zu held out\n", raw.size(),
                distinct.size(), train.size(), test.size());
    // The features replace the raw records, and their memory is given back before the gradients
    // are allocated.
    raw.clear();
    raw.shrink_to_fit();
    // Has to come before the scale below, which divides by the number of fitted positions.
    if (train.empty()) {
        std::fprintf(stderr, "vela-train: no positions to fit\n");
        return 2;
    }

    const std::size_t params = std::size_t{vela::kPhases} * vela::kPhaseValues;
    std::vector<float> w(params, 0.0f), m(params, 0.0f), v(params, 0.0f);
    // Marks the entries at least one fitted position reaches. The rest get no gradient from the
    // data, only from the penalties, and the update uses this to pass over them while they are
    // zero.
    std::vector<std::uint8_t> used(params, 0);
    for (const CFitSample& s : train) {
        for (int k = 0; k < vela::kWindowCount; ++k) used[Param(s.phase, k, s.index[k])] = 1;
        for (int i = 0; i < vela::kScalars; ++i) used[ScalarParam(s.phase, i)] = 1;
    }
    const int threads = std::max(1, options.threads);
    // Each thread has a full gradient of its own, so none has to lock or share an entry while
    // summing; memory grows with the number of threads. The float sums are made slice by slice, so
    // another thread count can round differently.
    std::vector<std::vector<float>> grads(static_cast<std::size_t>(threads),
                                          std::vector<float>(params));
    std::vector<double> losses(static_cast<std::size_t>(threads));
    const double scale = 1.0 / double(train.size());
    constexpr double kBeta1 = 0.9, kBeta2 = 0.999, kEps = 1e-8;
    for (int epoch = 1; epoch <= options.epochs; ++epoch) {
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                std::vector<float>& g = grads[static_cast<std::size_t>(t)];
                std::fill(g.begin(), g.end(), 0.0f);
                double loss = 0;
                // The slices meet without gap or overlap: 10 positions on 3 threads give 0-3, 3-6
                // and 6-10, end excluded. With more threads than positions some slices are empty.
                const std::size_t begin = train.size() * std::size_t(t) / std::size_t(threads);
                const std::size_t end = train.size() * std::size_t(t + 1) / std::size_t(threads);
                for (std::size_t i = begin; i < end; ++i) {
                    const CFitSample& s = train[i];
                    // The workers only read w; it changes after they are joined. The derivative of
                    // r * r is 2r times the feature, which is 1 for a window's entry, so two
                    // windows on the same entry add to it twice, just as Predict counts it twice.
                    const double r = Predict(w, s) - s.target;
                    loss += r * r;
                    const auto d = static_cast<float>(2.0 * r);
                    for (int k = 0; k < vela::kWindowCount; ++k) g[Param(s.phase, k, s.index[k])] += d;
                    for (int j = 0; j < vela::kScalars; ++j)
                        g[ScalarParam(s.phase, j)] += d * s.scalar[j];
                }
                losses[static_cast<std::size_t>(t)] = loss;
            });
        for (std::thread& t : workers) t.join();
        // Adam on the mean over the fitted positions, with L2 and the pull between neighbouring
        // phases counted as that many positions per entry.
        const double rate = options.rate * (0.1 + 0.9 * (1.0 - double(epoch) / options.epochs));
        // Both averages start at zero and would be too small at first. At epoch 1, c1 is 0.1 and
        // c2 0.001, which turns m back into g and v into g squared, so each weight's first step is
        // close to the whole rate whatever the size of its gradient.
        const double c1 = 1.0 - std::pow(kBeta1, epoch), c2 = 1.0 - std::pow(kBeta2, epoch);
        for (std::size_t i = 0; i < params; ++i) {
            const int phase = static_cast<int>(i / vela::kPhaseValues);
            double g = 0;
            for (const auto& part : grads) g += part[i];
            // g is still a sum over positions here, so l2 weighs like a count. Leaving smoothing
            // and other entries aside, an entry seen 20 times with an l2 of 20 ends at half of
            // what its positions ask for.
            g += 2.0 * options.l2 * w[i];
            // The first and last phases have one neighbour only. Since the loop runs upwards, the
            // lower phase's weight has already moved in this epoch and the upper one's has not, so
            // the order of the loop is part of the result.
            if (phase > 0) g += 2.0 * options.smooth * (w[i] - w[i - vela::kPhaseValues]);
            if (phase + 1 < vela::kPhases)
                g += 2.0 * options.smooth * (w[i] - w[i + vela::kPhaseValues]);
            // An entry no position reaches stays at zero while its neighbours in the phases beside
            // it are zero too. Once one of them moves, smoothing gives this one a gradient, and it
            // is filled from the phases that have data.
            if (!used[i] && g == 0) continue;
            g *= scale;
            m[i] = static_cast<float>(kBeta1 * m[i] + (1 - kBeta1) * g);
            v[i] = static_cast<float>(kBeta2 * v[i] + (1 - kBeta2) * g * g);
            w[i] -= static_cast<float>(rate * (m[i] / c1) / (std::sqrt(v[i] / c2) + kEps));
        }
        if (epoch == 1 || epoch % 50 == 0 || epoch == options.epochs) {
            double loss = 0;
            // These losses were summed before this epoch's update, while ReportError runs on the
            // updated weights, so the two numbers on a line belong to weights one step apart.
            for (const double l : losses) loss += l;
            std::printf("epoch %d: training RMS %.2f discs; ", epoch, std::sqrt(loss * scale));
            ReportError(w, test, false);
            std::fflush(stdout);
        }
    }
    ReportError(w, test, true);

    vela::CVelaWeights weights;
    const auto toValue = [](double discs) {
        // The file holds hundredths of a disc: 1.234 becomes 123. Values beyond 327.67 discs
        // either way are cut to the limit rather than wrapping round into the wrong sign.
        return static_cast<std::int16_t>(std::clamp(std::lround(discs * 100.0), -32767L, 32767L));
    };
    for (int phase = 0; phase < vela::kPhases; ++phase) {
        std::int16_t* out = weights.Phase(phase);
        for (int k = 0; k < vela::kKinds; ++k) {
            const std::vector<std::uint16_t>& canonical = vela::CanonicalIndex(k);
            // Training touched canonical entries only. Here every raw index takes the value of its
            // canonical one, so an entry i with canonical[i] = 3 gets what was learned at 3, and
            // the file's tables are complete.
            for (std::size_t i = 0; i < canonical.size(); ++i)
                out[vela::kKindOffset[k] + i] = toValue(
                    w[std::size_t(phase) * vela::kPhaseValues + vela::kKindOffset[k] + canonical[i]]);
        }
        for (int j = 0; j < vela::kScalars; ++j) out[vela::kPatternValues + j] = toValue(w[ScalarParam(phase, j)]);
    }
    std::string error;
    if (!vela::SaveWeights(outPath, weights, error)) {
        std::fprintf(stderr, "vela-train: %s\n", error.c_str());
        return 2;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fit: weights written to %s in %.1f s\n", outPath.c_str(), seconds);
    return 0;
}

}  // namespace

// Options are declared for all commands together, but each command reads and checks only its own;
// a value meant for another command is ignored without a message.
int main(int argc, char** argv) {
    CToolCommandLine cl("vela-train", "The steps that make Vela's evaluation weights.", kNotes);
    cl.AddOption("seed", "Seed of the games' random choices.", "S");
    cl.AddOption("games", "Number of games to play.", "N");
    cl.AddOption("threads", "Threads to work on.", "T");
    cl.AddOption("depth", "Search depth of the games' moves.", "D");
    cl.AddOption("noise", "Noise on each move's value, in discs.", "X");
    cl.AddOption("exact", "Empty squares from which play or labels are exact.", "E");
    cl.AddOption("random-min", "Fewest random moves at a game's start.", "N");
    cl.AddOption("random-max", "Most random moves at a game's start.", "N");
    cl.AddOption("weights", "Weights file the games' search evaluates with.", "FILE");
    cl.AddOption("against", "Weights file of match's second player.", "FILE");
    cl.AddOption("epochs", "Passes of the fit over the positions.", "N");
    cl.AddOption("rate", "The fit's step size.", "R");
    cl.AddOption("l2", "The fit's L2 regularisation.", "X");
    cl.AddOption("smooth", "The fit's pull between neighbouring phases.", "X");
    cl.AddOption("holdout", "Share of the games held out of the fit.", "X");
    cl.AddOption("out", "The file to write.", "FILE");
    cl.AddPositional("command", "selfplay, label, fit or match.", "command");
    cl.AddPositional("files", "Input files of label and fit.", "[FILE...]");
    const int status = cl.Parse(argc, argv);
    // Zero or more is an exit status to return at once; a negative status means the run goes on.
    if (status >= 0) return status;

    const std::vector<std::string> positional = cl.Positional();
    if (positional.empty()) return cl.Fail("No command given.");
    const std::string command = positional[0];
    const std::vector<std::string> files(positional.begin() + 1, positional.end());

    // The two readers below don't stop at a bad value: they record the first problem and return
    // something usable. Each command therefore has to test ok after its last read and before it
    // acts on any value.
    bool ok = true;
    std::string problem;
    const auto number = [&](const char* name, long low, long high, long fallback) {
        long v = fallback;
        if (cl.IsSet(name) && !ParseToolNumber(cl.Value(name), low, high, v) && ok) {
            ok = false;
            problem = "Bad value '" + cl.Value(name) + "' of --" + name + ".";
        }
        return v;
    };
    const auto real = [&](const char* name, double low, double high, double fallback) {
        if (!cl.IsSet(name)) return fallback;
        char* end = nullptr;
        const std::string text = cl.Value(name);
        const double v = std::strtod(text.c_str(), &end);
        // The whole text has to be a number, so "0.3x" is refused. The range test is written as a
        // negated "within", which also refuses NaN, for which every comparison is false.
        if (text.empty() || *end != '\0' || !(v >= low && v <= high)) {
            if (ok) problem = "Bad value '" + text + "' of --" + name + ".";
            ok = false;
            return fallback;
        }
        return v;
    };
    // Read before the command is known, so a bad --threads is reported by whichever command's own
    // test of ok comes next.
    const int threads = static_cast<int>(number("threads", 1, 256, 6));
    const std::string out = cl.Value("out");

    if (command == "selfplay") {
        CSelfPlayOptions options;
        options.seed = static_cast<std::uint64_t>(number("seed", 0, 2147483647, 1));
        const long games = number("games", 1, 100000000, 1000);
        options.depth = static_cast<int>(number("depth", 1, 20, 4));
        options.noise = real("noise", 0.0, 64.0, 2.0);
        options.exact = static_cast<int>(number("exact", 0, 24, 14));
        options.randomMin = static_cast<int>(number("random-min", 0, 60, 8));
        options.randomMax = static_cast<int>(number("random-max", 0, 60, 30));
        // Comes before the comparison of the two limits, which could otherwise complain about a
        // fallback the user never typed.
        if (!ok) return cl.Fail(problem);
        if (options.randomMin > options.randomMax)
            return cl.Fail("--random-min is above --random-max.");
        if (out.empty()) return cl.Fail("selfplay needs --out FILE.");
        if (!files.empty()) return cl.Fail("selfplay takes no files.");
        return SelfPlay(options, cl.Value("weights"), games, threads, out);
    }
    if (command == "match") {
        CSelfPlayOptions options;
        options.seed = static_cast<std::uint64_t>(number("seed", 0, 2147483647, 1));
        // Here --games counts pairs, so the default of 100 plays 200 games.
        const long pairs = number("games", 1, 1000000, 100);
        options.depth = static_cast<int>(number("depth", 1, 20, 4));
        // --noise is not read for match, so the games of a pair differ only through the
        // evaluations and colours.
        options.noise = 0;
        options.exact = static_cast<int>(number("exact", 0, 24, 14));
        options.randomMin = static_cast<int>(number("random-min", 0, 60, 8));
        options.randomMax = static_cast<int>(number("random-max", 0, 60, 30));
        if (!ok) return cl.Fail(problem);
        if (options.randomMin > options.randomMax)
            return cl.Fail("--random-min is above --random-max.");
        if (!files.empty()) return cl.Fail("match takes no files.");
        return Match(options, cl.Value("weights"), cl.Value("against"), pairs, threads);
    }
    if (command == "label") {
        // Labels have their own default and upper limit for --exact, apart from those of the
        // playing commands.
        const int exact = static_cast<int>(number("exact", 0, 30, 20));
        if (!ok) return cl.Fail(problem);
        if (out.empty()) return cl.Fail("label needs --out FILE.");
        if (files.empty()) return cl.Fail("label needs game files.");
        return Label(files, exact, threads, out);
    }
    if (command == "fit") {
        CFitOptions options;
        options.threads = threads;
        options.epochs = static_cast<int>(number("epochs", 1, 100000, options.epochs));
        options.rate = real("rate", 1e-6, 100.0, options.rate);
        options.l2 = real("l2", 0.0, 1e9, options.l2);
        options.smooth = real("smooth", 0.0, 1e9, options.smooth);
        // At most 0.9, so that some games are normally left to fit; with very few games all may
        // still be held out, and Fit then stops with a message.
        options.holdout = real("holdout", 0.0, 0.9, 0.1);
        if (!ok) return cl.Fail(problem);
        if (out.empty()) return cl.Fail("fit needs --out FILE.");
        if (files.empty()) return cl.Fail("fit needs files of labelled positions.");
        return Fit(files, options, out);
    }
    return cl.Fail("Unknown command '" + command + "'.");
}
