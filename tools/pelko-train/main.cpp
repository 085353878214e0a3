// pelko-train: Pelko's pattern tables. "naive" prints the naive tables (the telling entries,
// every other entry from the one-stone values); "games" plays games of the engine against
// itself, Rilo or Pipa from varied openings and writes their positions as their side to move
// sees them, labelled with its final disc difference (perfect play from 14 empty squares on);
// "label" relabels such positions with the value of a deeper search of Pelko's or the exact
// solver's, mixed with the game's result; "fit" fits the tables to such positions by least squares,
// the telling entries pinned, and prints them as C++ source; "match" plays two sets of tables, Rilo
// or Pipa against each other in-process, to measure them. Same arguments, same output.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/CEndgameSolver.h"
#include "engine/Layouts.h"
#include "plugins/pelko/core/PelkoSearch.h"
#include "plugins/pelko/core/PelkoTableRules.h"
#include "plugins/pipa/PipaCore.h"
#include "plugins/rilo/RiloCore.h"
#include "tools/common/CToolCommandLine.h"
#include "tools/pelko-train/PelkoTableSource.h"

using orvalis::pelko::CheckTableRules;
using orvalis::pelko::CPelkoEngine;
using orvalis::pelko::CPelkoPattern;
using orvalis::pelko::CPelkoTables;
using orvalis::pelko::FlipCount;
using orvalis::pelko::kLargestMagnitude;
using orvalis::pelko::kPelkoNaiveTables;
using orvalis::pelko::kPelkoPatterns;
using orvalis::pelko::kPelkoTables;
using orvalis::pelko::PatternEval;
using orvalis::pelko::PatternIndex;
using orvalis::pelko::PelkoLine;
using orvalis::pelko::StaticOrder;
using orvalis::pelko::TableByNumber;

using orvalis::engine::CEndgameSolver;

using orvalis::engine::CBlackWhite;
using orvalis::engine::CPosition;
using orvalis::engine::ToMover;
using orvalis::engine::ToThinkBytes;

using orvalis::pipa::PipaThink;
using orvalis::rilo::RiloThink;

namespace {

const char* kNotes =
    "Commands:\n"
    "  naive   print the naive tables as C++ source\n"
    "  games   play --games N games (default 150000) on --threads T (default 6) from --seed S\n"
    "          and write their positions to --data FILE; the games' engine plays on the naive\n"
    "          tables or on those of --tables FILE, --depth plies deep, against the players\n"
    "          of --opponents\n"
    "  label   relabel the positions of --data FILE into --out FILE: each position of more\n"
    "          than 14 empty squares takes the value of Pelko's search --depth plies deep\n"
    "          (default 4) on the committed tables or those of --tables FILE, in discs, mixed\n"
    "          with --blend percent of the game's result, or up to --solve-to empty squares\n"
    "          its exact value\n"
    "  fit     fit the tables to the positions of --data FILE, print them as C++ source\n"
    "          (the figures go to stderr)\n"
    "  match A B  plays A against B from every line of --openings FILE twice, colours\n"
    "          swapped, on --threads T (default 4), without opening lines; a player is rilo,\n"
    "          pipa, or Pelko as TABLES[:DEPTH:PERFECT] (default 2:10, the beginner's\n"
    "          strength), TABLES a source as fit prints it, naive or trained; --factors\n"
    "          scales A's entries that are not fixed, table by table\n";

// One stored position, seen by the side to move: the 64 squares (a1, b1, ..., h8 as 1 for its
// stones, 0 empty, -1 the opponent's) and its final disc difference.
struct CSample {
    std::int8_t m_cells[64];
    std::int8_t m_result;
};

std::vector<int> Legal(const BookBoard& board, int side) {
    std::vector<int> moves;
    for (int square : StaticOrder)
        if (FlipCount(board, square, side) > 0) moves.push_back(square);
    return moves;
}

// The book cell of the square a think library names by its byte.
int BookCellOfThinkByte(int byte) {
    return orvalis::engine::BookCellOf(orvalis::engine::SquareOfThinkByte(byte));
}

// A sample's 64 squares (a1, b1, ..., h8) on a book board.
BookBoard SampleBoard(const CSample& sample) {
    BookBoard board = EmptyBookBoard();
    for (int i = 0; i < 64; ++i) board.cells[orvalis::engine::BookCellOf(i)] = sample.m_cells[i];
    return board;
}

// Who plays against the engine in a game: itself, Pipa or Rilo.
enum class COpponent { Self, Pipa, Rilo };

// How the games of the games command are played.
struct CGameSettings {
    int m_randomPercent = 4;        // random moves after the opening
    int m_depth = 3;                // the engine's midgame depth
    int m_solveFrom = 14;           // perfect play from this many empty squares
    std::string m_opponents = "s";  // cycled by game: s itself, p Pipa, r Rilo
    bool m_wipeout64 = false;       // a wipeout labelled 64 discs
};

// One game: random moves first, then the engine on `tables` with an occasional random move
// against itself or another player, then perfect play. Every position before the end goes into
// `out` as seen by the side to move: its stones as black, the label its final disc difference.
void PlayGame(std::mt19937& random, CEndgameSolver& solver, const CPelkoTables& tables,
              const CGameSettings& settings, COpponent opponent, int engineSide,
              std::vector<CSample>& out) {
    CPelkoEngine engine;
    engine.m_tables = &tables;
    BookBoard board = BookStartBoard();
    int side = BOOK_BLACK;
    const int randomMoves = 4 + static_cast<int>(random() % 11);
    std::vector<std::pair<BookBoard, int>> seen;
    int played = 0;
    for (;;) {
        std::vector<int> moves = Legal(board, side);
        if (moves.empty()) {
            side = -side;
            if (Legal(board, side).empty()) break;
            continue;
        }
        seen.emplace_back(board, side);
        int empties = 0;
        for (int square : StaticOrder) empties += board.cells[square] == BOOK_EMPTY;
        int move;
        if (empties <= settings.m_solveFrom) {
            const CPosition p = ToMover(DiscsOf(board), side == BOOK_BLACK);
            const CEndgameSolver::CResult result = solver.Solve(p.player, p.opponent);
            move = orvalis::engine::BookCellOf(result.move);
        } else if (played < randomMoves ||
                   static_cast<int>(random() % 100) < settings.m_randomPercent ||
                   moves.size() == 1) {
            move = moves[random() % moves.size()];
        } else if (opponent != COpponent::Self && side != engineSide) {
            unsigned char bytes[64];
            ToThinkBytes(bytes, DiscsOf(board));
            const int own = side == BOOK_BLACK ? 1 : 2;
            const int square = opponent == COpponent::Pipa ? PipaThink(bytes, own).square
                                                           : RiloThink(bytes, 3 - own, own).square;
            move = BookCellOfThinkByte(square);
        } else {
            BookBoard black = board;
            if (side == BOOK_WHITE)
                for (auto& cell : black.cells)
                    if (cell == BOOK_BLACK || cell == BOOK_WHITE)
                        cell = static_cast<std::int8_t>(-cell);
            engine.Start(black);
            PelkoLine line{};
            engine.MidRoot(BOOK_BLACK, -9999, 9999, false, 0, settings.m_depth,
                           static_cast<int>(moves.size()), line);
            move = line[0];
        }
        PlaceBookStone(board, move, side);
        side = -side;
        ++played;
    }
    int diff = 0;
    int black = 0;
    int white = 0;
    for (int square : StaticOrder) {
        diff += board.cells[square];
        black += board.cells[square] == BOOK_BLACK;
        white += board.cells[square] == BOOK_WHITE;
    }
    // A wipeout counts as the endgame search counts it, 64, however few stones it took: the
    // positions before it must look as bad as they are.
    if (settings.m_wipeout64 && (black == 0 || white == 0)) diff = diff > 0 ? 64 : -64;
    for (const auto& [position, mover] : seen) {
        CSample sample;
        for (int i = 0; i < 64; ++i)
            sample.m_cells[i] =
                static_cast<std::int8_t>(position.cells[orvalis::engine::BookCellOf(i)] * mover);
        sample.m_result = static_cast<std::int8_t>(diff * mover);
        out.push_back(sample);
    }
}

// Writes a position file; false (with a message) when it cannot be written whole.
bool WriteSamples(const std::string& path, const std::vector<CSample>& samples) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr && std::fwrite(samples.data(), sizeof(CSample), samples.size(),
                                                  file) == samples.size();
    if (file != nullptr && std::fclose(file) != 0) written = false;
    if (!written) std::fprintf(stderr, "pelko-train: cannot write %s\n", path.c_str());
    return written;
}

int Games(long games, long threads, long seed, const CPelkoTables& tables,
          const CGameSettings& settings, const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::vector<CSample>> parts(threads);
    std::atomic<long> next{0};
    std::vector<std::thread> workers;
    for (long t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            CEndgameSolver solver(1, 18);
            for (long g = next++; g < games; g = next++) {
                std::mt19937 random(static_cast<std::uint32_t>(seed * 1000003 + g));
                std::vector<CSample> samples;
                // The opponents take turns by game; against another player the engine is black
                // and white in turn.
                const std::size_t kinds = settings.m_opponents.size();
                const char kind = settings.m_opponents[static_cast<std::size_t>(g) % kinds];
                const COpponent opponent = kind == 'r'   ? COpponent::Rilo
                                           : kind == 'p' ? COpponent::Pipa
                                                         : COpponent::Self;
                const int engineSide =
                    (g / static_cast<long>(kinds)) % 2 == 0 ? BOOK_BLACK : BOOK_WHITE;
                PlayGame(random, solver, tables, settings, opponent, engineSide, samples);
                parts[t].insert(parts[t].end(), samples.begin(), samples.end());
            }
        });
    }
    for (auto& worker : workers) worker.join();
    // Sorted, so the file does not depend on which thread played which game.
    std::vector<CSample> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    std::sort(all.begin(), all.end(),
              [](const CSample& a, const CSample& b) { return std::memcmp(&a, &b, sizeof a) < 0; });
    if (!WriteSamples(path, all)) return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "pelko-train: %ld games, %zu positions in %.1f s\n", games, all.size(),
                 seconds);
    return 0;
}

// A player of the match command: Pelko on a set of tables at a strength, Rilo or Pipa.
struct CMatchPlayer {
    enum class CKind { Pelko, Rilo, Pipa } m_kind = CKind::Pelko;
    CPelkoTables m_tables{};
    int m_depth = 2;
    int m_perfect = 10;
    std::string m_name;
};

// The player named by `text`: "rilo", "pipa", or Pelko as "TABLES.cpp[:DEPTH:PERFECT]" (the
// tables "naive" and "trained" stand for the naive and the committed tables).
bool ParsePlayer(const std::string& text, CMatchPlayer& player) {
    player.m_name = text;
    if (text == "rilo") {
        player.m_kind = CMatchPlayer::CKind::Rilo;
        return true;
    }
    if (text == "pipa") {
        player.m_kind = CMatchPlayer::CKind::Pipa;
        return true;
    }
    std::string tables = text;
    if (const std::size_t colon = text.find(':'); colon != std::string::npos) {
        tables = text.substr(0, colon);
        const std::string rest = text.substr(colon + 1);
        const std::size_t second = rest.find(':');
        if (second == std::string::npos) return false;
        long depth = 0, perfect = 0;
        if (!ParseToolNumber(rest.substr(0, second), 1, 16, depth) ||
            !ParseToolNumber(rest.substr(second + 1), 1, 24, perfect))
            return false;
        player.m_depth = static_cast<int>(depth);
        player.m_perfect = static_cast<int>(perfect);
    }
    if (tables == "naive") {
        player.m_tables = NaiveTables();
        return true;
    }
    if (tables == "trained") {
        player.m_tables = kPelkoTables;
        return true;
    }
    return ReadTableSource(tables, player.m_tables);
}

// The move of `player` for `side` (which has a legal move) the way the routine or the think
// library chooses it, without opening lines.
int PlayerMove(const CMatchPlayer& player, CPelkoEngine& engine, const BookBoard& board, int side) {
    if (player.m_kind != CMatchPlayer::CKind::Pelko) {
        unsigned char bytes[64];
        ToThinkBytes(bytes, DiscsOf(board));
        const int own = side == BOOK_BLACK ? 1 : 2;
        const int square = player.m_kind == CMatchPlayer::CKind::Pipa
                               ? PipaThink(bytes, own).square
                               : RiloThink(bytes, 3 - own, own).square;
        return BookCellOfThinkByte(square);
    }
    BookBoard black = board;
    if (side == BOOK_WHITE)
        for (auto& cell : black.cells)
            if (cell == BOOK_BLACK || cell == BOOK_WHITE) cell = static_cast<std::int8_t>(-cell);
    engine.m_tables = &player.m_tables;
    engine.Start(black);
    int count = 0;
    int last = 0;
    for (int node = engine.m_chain.First(); node != 0; node = engine.m_chain.m_nodes[node].m_next) {
        const int square = engine.m_chain.m_nodes[node].m_square;
        if (FlipCount(black, square, BOOK_BLACK) > 0) {
            ++count;
            last = square;
        }
    }
    if (count == 1) return last;
    return engine.PelkoSearch(player.m_depth, player.m_perfect, count).m_square;
}

// The opening lines of a joseki file: each line's leading moves ("f5d6...").
std::vector<std::vector<int>> ReadOpenings(const std::string& path) {
    std::vector<std::vector<int>> lines;
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return lines;
    char text[512];
    while (std::fgets(text, sizeof text, file) != nullptr) {
        std::vector<int> moves;
        for (int i = 0;
             text[i] >= 'a' && text[i] <= 'h' && text[i + 1] >= '1' && text[i + 1] <= '8'; i += 2)
            moves.push_back(orvalis::engine::BookCellOfName({text + i, 2}));
        if (!moves.empty()) lines.push_back(moves);
    }
    std::fclose(file);
    return lines;
}

// Plays every opening twice, A black first, and returns A's final disc difference of each
// game (game 2k: A black, 2k + 1: A white); a game whose opening is not legal counts 0.
std::vector<int> PlayMatch(const CMatchPlayer& a, const CMatchPlayer& b,
                           const std::vector<std::vector<int>>& openings, long threads) {
    std::vector<int> results(openings.size() * 2, 0);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (long t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            CPelkoEngine engine;
            for (std::size_t g = next++; g < results.size(); g = next++) {
                const int aSide = g % 2 == 0 ? BOOK_BLACK : BOOK_WHITE;
                BookBoard board = BookStartBoard();
                int side = BOOK_BLACK;
                bool ok = true;
                for (int move : openings[g / 2]) {
                    if (Legal(board, side).empty()) side = -side;
                    if (FlipCount(board, move, side) == 0) {
                        ok = false;
                        break;
                    }
                    PlaceBookStone(board, move, side);
                    side = -side;
                }
                if (!ok) continue;
                for (;;) {
                    if (Legal(board, side).empty()) {
                        side = -side;
                        if (Legal(board, side).empty()) break;
                    }
                    const CMatchPlayer& player = side == aSide ? a : b;
                    const int move = PlayerMove(player, engine, board, side);
                    PlaceBookStone(board, move, side);
                    side = -side;
                }
                int diff = 0;
                for (int square : StaticOrder) diff += board.cells[square];
                results[g] = diff * aSide;
            }
        });
    }
    for (auto& worker : workers) worker.join();
    return results;
}

// `tables` with every entry that is not fixed multiplied by the factor of its table, rounded and
// clamped, the largest magnitude of each table reached as the fit reaches it.
CPelkoTables ScaledTables(const CPelkoTables& tables, const double* factors) {
    const CTableModel model;
    std::vector<double> values(model.Parameters());
    for (int id = 0; id < model.Parameters(); ++id) {
        const int t = model.m_table[id];
        values[id] = model.m_pinned[id] ? model.m_pinnedValue[id]
                                        : factors[t] * TableByNumber(tables, t)[model.m_index[id]];
    }
    return model.Tables(values);
}

int Match(const std::string& first, const std::string& second, const std::string& openingsPath,
          long threads, const std::string& factors) {
    CMatchPlayer a, b;
    if (!ParsePlayer(first, a) || !ParsePlayer(second, b)) {
        std::fprintf(stderr, "pelko-train: cannot read the players\n");
        return 1;
    }
    if (!factors.empty()) {
        double f[5];
        if (std::sscanf(factors.c_str(), "%lf,%lf,%lf,%lf,%lf", &f[0], &f[1], &f[2], &f[3],
                        &f[4]) != 5) {
            std::fprintf(stderr, "pelko-train: bad --factors\n");
            return 1;
        }
        a.m_tables = ScaledTables(a.m_tables, f);
        a.m_name += " scaled " + factors;
    }
    const std::vector<std::vector<int>> openings = ReadOpenings(openingsPath);
    if (openings.empty()) {
        std::fprintf(stderr, "pelko-train: no openings in %s\n", openingsPath.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::vector<int> results = PlayMatch(a, b, openings, threads);
    int won = 0, drawn = 0, lost = 0;
    long discs = 0;
    for (int r : results) {
        won += r > 0;
        drawn += r == 0;
        lost += r < 0;
        discs += r;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "%s against %s: %zu games, won %d drawn %d lost %d, %.1f %% of the points, "
        "discs %+ld (%.1f s)\n",
        a.m_name.c_str(), b.m_name.c_str(), results.size(), won, drawn, lost,
        100.0 * (won + 0.5 * drawn) / static_cast<double>(results.size()), discs, seconds);
    return 0;
}

// The samples of a position file (empty when it cannot be read).
bool ReadSamples(const std::string& path, std::vector<CSample>& samples) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    CSample sample;
    while (std::fread(&sample, sizeof sample, 1, file) == 1) samples.push_back(sample);
    std::fclose(file);
    return true;
}

int EmptyCount(const CSample& sample) {
    int empties = 0;
    for (std::int8_t cell : sample.m_cells) empties += cell == 0;
    return empties;
}

// How the label command relabels positions.
struct CLabelSettings {
    int m_depth = 4;       // the midgame search's depth
    int m_exactUpTo = 14;  // positions with this many empty squares or fewer keep their label
    int m_solveUpTo = 14;  // ... and from m_exactUpTo + 1 to this many are solved exactly
    double m_blend = 0.0;  // the share of the game's result in a midgame label
    double m_unit = 8.6;   // evaluation units per disc
};

// A midgame search value in discs: a finished game as its disc count, anything else in
// evaluation units.
double SearchDiscs(int value, double unit, double scale) {
    if (value >= 10000 || value <= -10000) return std::clamp(value / 10000.0, -64.0, 64.0);
    return scale * value / unit;
}

// Relabels the positions of `in` into `out`: positions up to m_exactUpTo empty squares keep the
// result of the game (both sides played perfectly there), those up to m_solveUpTo take their
// exact value, and every earlier one the value of Pelko's search m_depth plies deep on `tables`,
// in discs by a scale fitted on the positions of m_exactUpTo - 1 and m_exactUpTo empty squares
// (whose exact value is known), blended with the game's result by m_blend. The output does not
// depend on the thread count.
int Label(const std::string& in, const std::string& out, long threads, const CPelkoTables& tables,
          const CLabelSettings& settings) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<CSample> samples;
    if (!ReadSamples(in, samples)) {
        std::fprintf(stderr, "pelko-train: cannot read %s\n", in.c_str());
        return 1;
    }
    const std::size_t n = samples.size();
    // Each position's search value (evaluation units), or its exact value (discs).
    std::vector<int> value(n, 0);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (long t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            CPelkoEngine engine;
            engine.m_tables = &tables;
            CEndgameSolver solver(1, 18);
            constexpr std::size_t kChunk = 256;
            for (std::size_t first = next.fetch_add(kChunk); first < n;
                 first = next.fetch_add(kChunk)) {
                for (std::size_t s = first; s < std::min(n, first + kChunk); ++s) {
                    const CSample& sample = samples[s];
                    const int empties = EmptyCount(sample);
                    if (empties < settings.m_exactUpTo - 1) continue;
                    const BookBoard board = SampleBoard(sample);
                    if (empties > settings.m_exactUpTo && empties <= settings.m_solveUpTo) {
                        const CBlackWhite discs = DiscsOf(board);
                        value[s] = solver.Solve(discs.black, discs.white).value;
                        continue;
                    }
                    const int count = static_cast<int>(Legal(board, BOOK_BLACK).size());
                    if (count == 0) continue;  // the files hold no such position
                    engine.Start(board);
                    value[s] = engine.PelkoSearch(settings.m_depth, 0, count).m_value;
                }
            }
        });
    }
    for (auto& worker : workers) worker.join();

    // The scale that makes the search's values discs: least squares through 0 over the
    // positions whose label is exact and whose search value is not a finished game.
    double xy = 0;
    double xx = 0;
    for (std::size_t s = 0; s < n; ++s) {
        const int empties = EmptyCount(samples[s]);
        if (empties < settings.m_exactUpTo - 1 || empties > settings.m_exactUpTo) continue;
        if (value[s] >= 10000 || value[s] <= -10000) continue;
        const double x = value[s] / settings.m_unit;
        xy += x * samples[s].m_result;
        xx += x * x;
    }
    const double scale = xx > 0 ? xy / xx : 1.0;
    double change2 = 0;
    long changed = 0;
    for (std::size_t s = 0; s < n; ++s) {
        const int empties = EmptyCount(samples[s]);
        if (empties <= settings.m_exactUpTo) continue;
        double label;
        if (empties <= settings.m_solveUpTo) {
            label = value[s];
        } else {
            label = (1.0 - settings.m_blend) * SearchDiscs(value[s], settings.m_unit, scale) +
                    settings.m_blend * samples[s].m_result;
        }
        const auto rounded = static_cast<std::int8_t>(std::lround(std::clamp(label, -64.0, 64.0)));
        const double d = rounded - samples[s].m_result;
        change2 += d * d;
        ++changed;
        samples[s].m_result = rounded;
    }
    if (!WriteSamples(out, samples)) return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr,
                 "pelko-train: %zu positions, %ld relabelled (rms change %.2f discs), search "
                 "scale %.3f, in %.1f s\n",
                 n, changed, changed > 0 ? std::sqrt(change2 / changed) : 0.0, scale, seconds);
    return 0;
}

// The feature list of one sample: parameter and coefficient (sign, halved for corners).
struct CFeature {
    int m_parameter;
    float m_coefficient;
};

int Fit(const std::string& path, long iterations, long threads, int fewest, int most, double unit,
        double ridge) {
    const auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        std::fprintf(stderr, "pelko-train: cannot read %s\n", path.c_str());
        return 1;
    }
    std::vector<CSample> samples;
    CSample sample;
    // Only positions with fewest..most empty squares: the search never evaluates the last
    // squares, and the first moves of the games were random.
    while (std::fread(&sample, sizeof sample, 1, file) == 1) {
        int empties = 0;
        for (std::int8_t cell : sample.m_cells) empties += cell == 0;
        if (empties >= fewest && empties <= most) samples.push_back(sample);
    }
    std::fclose(file);

    const CTableModel model;
    const int n = static_cast<int>(samples.size());
    // The target of each position in evaluation units: its final disc difference.
    std::vector<double> target(n);
    for (int s = 0; s < n; ++s) target[s] = unit * samples[s].m_result;
    std::vector<CFeature> features(static_cast<std::size_t>(n) * 24);
    std::vector<float> fixed(n, 0.0f);  // the pinned entries' part of each prediction
    for (int s = 0; s < n; ++s) {
        const BookBoard board = SampleBoard(samples[s]);
        for (int p = 0; p < 24; ++p) {
            const CPelkoPattern& pattern = kPelkoPatterns[p];
            const int index = PatternIndex(board, pattern) + CTableModel::kOffset;
            const int id = model.m_parameter[pattern.m_table][index];
            const float c = static_cast<float>(model.m_sign[pattern.m_table][index]) *
                            (pattern.m_table == 4 ? 0.5f : 1.0f);
            CFeature& f = features[static_cast<std::size_t>(s) * 24 + p];
            if (id < 0 || model.m_pinned[id]) {
                if (id >= 0) fixed[s] += c * static_cast<float>(model.m_pinnedValue[id]);
                f = {-1, 0.0f};
            } else {
                f = {id, c};
            }
        }
    }

    // Black's final disc difference in evaluation units (default 8.6: one corner stone, 43 on
    // two edges, about ten discs). The pinned entries fix the scale the others fit to.
    const int p = model.Parameters();
    std::vector<double> w(p, 0.0), m(p, 0.0), v(p, 0.0);
    std::vector<double> count(p, 0.0);
    for (const CFeature& f : features)
        if (f.m_parameter >= 0) count[f.m_parameter] += 1.0;
    // A pattern seen rarely is drawn towards 0 (by `ridge`) so that its few games do not decide
    // its value.
    double rms = 0;
    for (long it = 0; it < iterations; ++it) {
        std::vector<std::vector<double>> grads(threads, std::vector<double>(p, 0.0));
        std::vector<double> errors(threads, 0.0);
        std::vector<std::thread> workers;
        for (long t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                std::vector<double>& g = grads[t];
                double e2 = 0;
                for (int s = static_cast<int>(t); s < n; s += static_cast<int>(threads)) {
                    const CFeature* f = &features[static_cast<std::size_t>(s) * 24];
                    double pred = fixed[s];
                    for (int k = 0; k < 24; ++k)
                        if (f[k].m_parameter >= 0) pred += f[k].m_coefficient * w[f[k].m_parameter];
                    const double r = pred - target[s];
                    e2 += r * r;
                    for (int k = 0; k < 24; ++k)
                        if (f[k].m_parameter >= 0) g[f[k].m_parameter] += f[k].m_coefficient * r;
                }
                errors[t] = e2;
            });
        }
        for (auto& worker : workers) worker.join();
        double e2 = 0;
        for (double e : errors) e2 += e;
        rms = std::sqrt(e2 / n);
        const double rate = 2.0 * (1.0 - 0.9 * static_cast<double>(it) / iterations);
        for (int i = 0; i < p; ++i) {
            if (model.m_pinned[i] || count[i] == 0) continue;
            double g = 0;
            for (long t = 0; t < threads; ++t) g += grads[t][i];
            g = (g + ridge * w[i]) / n;
            m[i] = 0.9 * m[i] + 0.1 * g;
            v[i] = 0.999 * v[i] + 0.001 * g * g;
            const double mh = m[i] / (1 - std::pow(0.9, it + 1));
            const double vh = v[i] / (1 - std::pow(0.999, it + 1));
            w[i] -= rate * mh / (std::sqrt(vh) + 1e-9);
            // The entries end clamped to their table's magnitude, so the fit keeps them there
            // and lets the others make up for it.
            const double limit = kLargestMagnitude[model.m_table[i]];
            w[i] = std::clamp(w[i], -limit, limit);
        }
        if (it % 50 == 0 || it + 1 == iterations)
            std::fprintf(stderr, "pelko-train: iteration %ld, rms error %.3f discs\n", it,
                         rms / unit);
    }
    for (int i = 0; i < p; ++i)
        if (model.m_pinned[i]) w[i] = model.m_pinnedValue[i];
    const CPelkoTables tables = model.Tables(w);

    // The error of the rounded, clamped tables themselves, and of the naive ones.
    const CPelkoTables naive = NaiveTables();
    double e2 = 0;
    double naive2 = 0;
    for (int s = 0; s < n; ++s) {
        const BookBoard board = SampleBoard(samples[s]);
        const double r = PatternEval(board, tables) - target[s];
        e2 += r * r;
        const double rn = PatternEval(board, naive) - target[s];
        naive2 += rn * rn;
    }
    std::fprintf(stderr, "pelko-train: the naive tables' rms error %.3f discs\n",
                 std::sqrt(naive2 / n) / unit);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr,
                 "pelko-train: %d positions, %d parameters, rms error %.3f discs (fit %.3f) in "
                 "%.1f s\n",
                 n, p, std::sqrt(e2 / n) / unit, rms / unit, seconds);
    const std::string problem = CheckTableRules(tables);
    if (!problem.empty()) {
        std::fprintf(stderr, "pelko-train: %s\n", problem.c_str());
        return 1;
    }
    char figures[200];
    std::snprintf(figures, sizeof figures,
                  "// Fitted to %d positions; rms error of the tables %.3f discs.\n", n,
                  std::sqrt(e2 / n) / unit);
    std::fputs(
        TableSource(
            tables,
            "// Pelko's pattern tables, fitted by least squares to positions of games our engines "
            "played from\n// random openings, labelled with their final disc difference "
            "(perfect play from 14 empty\n// squares on) or as pelko-train label relabels "
            "them, the telling entries pinned. Generated\n// by tools/pelko-train/train.sh.\n" +
                std::string(figures) + "\n",
            "kPelkoTables")
            .c_str(),
        stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CToolCommandLine line("pelko-train", "Pelko's pattern tables: naive, self-play data, fit.",
                          kNotes);
    line.AddOption("games", "Number of games.", "N");
    line.AddOption("threads", "Threads.", "T");
    line.AddOption("seed", "Seed of the games.", "S");
    line.AddOption("data", "Position file.", "FILE");
    line.AddOption("iterations", "Fit iterations (default 400).", "N");
    line.AddOption("unit", "Tenths of an evaluation unit per disc of the labels (default 86).",
                   "N");
    line.AddOption("ridge", "Tenths of the fit's pull of each entry towards 0 (default 20).", "N");
    line.AddOption("opponents",
                   "The engine's opponents, cycled by game: s itself, p Pipa, r Rilo "
                   "(default s).",
                   "LETTERS");
    line.AddOption("depth", "The games' engine depth (default 3), or label's (default 4).", "D");
    line.AddOption("wipeout64", "A game won by wipeout labels its positions with 64 discs.");
    line.AddOption("solve-from", "Perfect play from this many empty squares (default 14).", "E");
    line.AddOption("random", "Percent of random moves after the opening (default 4).", "P");
    line.AddOption("empties", "Fit only positions with LOW-HIGH empty squares (default 0-60).",
                   "LOW-HIGH");
    line.AddOption("tables",
                   "The games' engine plays on the tables of this C++ source (as fit "
                   "prints it) instead of the naive ones; label searches on them instead of "
                   "the committed ones.",
                   "FILE");
    line.AddOption("out", "label: the relabelled position file.", "FILE");
    line.AddOption("solve-to",
                   "label: positions of 15 to this many empty squares are solved exactly "
                   "(default 14: none).",
                   "E");
    line.AddOption("blend",
                   "label: percent of the game's result in the label of a searched position "
                   "(default 0).",
                   "P");
    line.AddOption("openings", "match: the openings' joseki file.", "FILE.jsk");
    line.AddOption("factors",
                   "match: player A's free entries multiplied by these factors, by table.",
                   "E,L2,L3,L4,C");
    line.AddPositional("command", "naive, games, label, fit or match (then the two players).",
                       "command");
    if (const int status = line.Parse(argc, argv); status >= 0) return status;
    const std::vector<std::string> positional = line.Positional();
    if (positional.empty()) return line.Fail("A command is needed.");
    if (positional[0] == "match") {
        if (positional.size() != 3 || !line.IsSet("openings"))
            return line.Fail("match needs two players and --openings.");
        long matchThreads = 4;
        if (line.IsSet("threads") && !ParseToolNumber(line.Value("threads"), 1, 64, matchThreads))
            return line.Fail("Bad --threads.");
        return Match(positional[1], positional[2], line.Value("openings"), matchThreads,
                     line.IsSet("factors") ? line.Value("factors") : std::string());
    }
    if (positional.size() != 1) return line.Fail("One command is needed.");
    long games = 150000, threads = 6, seed = 1, iterations = 400, randomPercent = 4;
    long fewest = 0, most = 60, unitTenths = 86, ridgeTenths = 20;
    if (line.IsSet("ridge") && !ParseToolNumber(line.Value("ridge"), 0, 100000, ridgeTenths))
        return line.Fail("Bad --ridge.");
    if (line.IsSet("unit") && !ParseToolNumber(line.Value("unit"), 1, 1000, unitTenths))
        return line.Fail("Bad --unit.");
    if (line.IsSet("random") && !ParseToolNumber(line.Value("random"), 0, 100, randomPercent))
        return line.Fail("Bad --random.");
    if (line.IsSet("empties")) {
        const std::string range = line.Value("empties");
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos || !ParseToolNumber(range.substr(0, dash), 0, 60, fewest) ||
            !ParseToolNumber(range.substr(dash + 1), fewest, 60, most))
            return line.Fail("Bad --empties.");
    }
    if (line.IsSet("games") && !ParseToolNumber(line.Value("games"), 1, 10000000, games))
        return line.Fail("Bad --games.");
    if (line.IsSet("threads") && !ParseToolNumber(line.Value("threads"), 1, 64, threads))
        return line.Fail("Bad --threads.");
    if (line.IsSet("seed") && !ParseToolNumber(line.Value("seed"), 0, 1000000000, seed))
        return line.Fail("Bad --seed.");
    if (line.IsSet("iterations") &&
        !ParseToolNumber(line.Value("iterations"), 1, 100000, iterations))
        return line.Fail("Bad --iterations.");
    const std::string& command = positional[0];
    if (command == "naive") {
        std::fputs(TableSource(NaiveTables(),
                               "// Pelko's naive pattern tables: the telling entries, every other "
                               "entry the sum of the\n// one-stone entries of its stones, "
                               "clamped. Generated by: pelko-train naive\n\n",
                               "kPelkoNaiveTables")
                       .c_str(),
                   stdout);
        return 0;
    }
    if (!line.IsSet("data")) return line.Fail("--data is needed.");
    if (command == "games") {
        CPelkoTables tables = NaiveTables();
        if (line.IsSet("tables") && !ReadTableSource(line.Value("tables"), tables))
            return line.Fail("Cannot read the tables of '" + line.Value("tables") + "'.");
        CGameSettings settings;
        settings.m_randomPercent = static_cast<int>(randomPercent);
        long depth = 3, solveFrom = 14;
        if (line.IsSet("depth") && !ParseToolNumber(line.Value("depth"), 1, 8, depth))
            return line.Fail("Bad --depth.");
        if (line.IsSet("solve-from") &&
            !ParseToolNumber(line.Value("solve-from"), 0, 20, solveFrom))
            return line.Fail("Bad --solve-from.");
        settings.m_depth = static_cast<int>(depth);
        settings.m_wipeout64 = line.IsSet("wipeout64");
        settings.m_solveFrom = static_cast<int>(solveFrom);
        if (line.IsSet("opponents")) {
            settings.m_opponents = line.Value("opponents");
            if (settings.m_opponents.empty() ||
                settings.m_opponents.find_first_not_of("spr") != std::string::npos)
                return line.Fail("Bad --opponents.");
        }
        return Games(games, threads, seed, tables, settings, line.Value("data"));
    }
    if (command == "label") {
        if (!line.IsSet("out")) return line.Fail("label needs --out.");
        CPelkoTables tables = kPelkoTables;
        if (line.IsSet("tables") && !ReadTableSource(line.Value("tables"), tables))
            return line.Fail("Cannot read the tables of '" + line.Value("tables") + "'.");
        CLabelSettings settings;
        long depth = 4, solveTo = 14, blend = 0;
        if (line.IsSet("depth") && !ParseToolNumber(line.Value("depth"), 1, 8, depth))
            return line.Fail("Bad --depth.");
        if (line.IsSet("solve-to") && !ParseToolNumber(line.Value("solve-to"), 14, 22, solveTo))
            return line.Fail("Bad --solve-to.");
        if (line.IsSet("blend") && !ParseToolNumber(line.Value("blend"), 0, 100, blend))
            return line.Fail("Bad --blend.");
        settings.m_depth = static_cast<int>(depth);
        settings.m_solveUpTo = static_cast<int>(solveTo);
        settings.m_blend = blend / 100.0;
        settings.m_unit = unitTenths / 10.0;
        return Label(line.Value("data"), line.Value("out"), threads, tables, settings);
    }
    if (command == "fit")
        return Fit(line.Value("data"), iterations, threads, static_cast<int>(fewest),
                   static_cast<int>(most), unitTenths / 10.0, ridgeTenths / 10.0);
    return line.Fail("Unknown command '" + command + "'.");
}
