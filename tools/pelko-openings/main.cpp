// pelko-openings: Pelko's 2460 built-in opening lines, generated from sound play. From f5 f6
// and from f5 d6, lines grow one move at a time; each move of a line is one that a search of
// the position after it (Pelko's evaluation, --depth plies) judges best or within --margin
// evaluation units of best, and of all such lines those that lose least against the best
// moves are kept (a beam of 3/2 the lines wanted). The result is the C++ source of
// kPelkoOpenings; the same arguments and tables give the same file.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/Square.h"
#include "plugins/pelko/core/PelkoOpenings.h"
#include "plugins/pelko/core/PelkoSearch.h"
#include "tools/common/CToolCommandLine.h"

using orvalis::pelko::CPelkoEngine;
using orvalis::pelko::FlipCount;
using orvalis::pelko::kPelkoOpeningCount;
using orvalis::pelko::kPelkoOpeningMoves;
using orvalis::pelko::kPelkoOpenings;
using orvalis::pelko::kPelkoOpeningSlot;
using orvalis::pelko::PelkoLine;
using orvalis::pelko::StaticOrder;

namespace {

const char* kNotes =
    "Prints the C++ source of the opening lines (plugins/pelko/data/PelkoOpenings.cpp).\n"
    "Defaults: --depth 4, --margin 12, --threads 6.\n"
    "Exit status: 0, or 1 on a bad command line or when too few lines are found.\n";

constexpr char kKeptLine[] = "f5d6c3f4f6d3f3b3c6b6d2e1d1c1b4e3";

struct CLine {
    std::string m_moves;
    BookBoard m_board;
    int m_side;  // to move
    int m_loss;  // evaluation units lost against the best move, summed over the line
};

// The value of each legal move of `line` for the side that plays it.
std::vector<std::pair<int, int>> MoveValues(const CLine& line, int depth) {
    std::vector<std::pair<int, int>> values;
    CPelkoEngine engine;
    for (int square : StaticOrder) {
        if (FlipCount(line.m_board, square, line.m_side) == 0) continue;
        BookBoard child = line.m_board;
        PlaceBookStone(child, square, line.m_side);
        // The opponent to move, mapped to black.
        if (line.m_side == BOOK_BLACK)
            for (std::int8_t& cell : child.cells)
                if (cell == BOOK_BLACK || cell == BOOK_WHITE)
                    cell = static_cast<std::int8_t>(-cell);
        engine.Start(child);
        int count = 0;
        for (int s : StaticOrder) count += FlipCount(child, s, BOOK_BLACK) > 0;
        int v;
        if (count == 0) {
            v = -9999;  // a pass for the opponent: such lines are not wanted
        } else {
            PelkoLine principal{};
            v = -engine.MidRoot(BOOK_BLACK, -9999, 9999, false, 2, depth, count, principal);
        }
        values.emplace_back(square, v);
    }
    return values;
}

std::vector<CLine> Grow(const std::string& start, int wanted, int depth, int margin, int threads) {
    CLine first{"", BookStartBoard(), BOOK_BLACK, 0};
    for (std::size_t i = 0; i < start.size(); i += 2) {
        PlaceBookStone(first.m_board, orvalis::engine::BookCellOfName(start.substr(i, 2)),
                       first.m_side);
        first.m_side = -first.m_side;
    }
    first.m_moves = start;
    std::vector<CLine> beam{first};
    const std::size_t keep = static_cast<std::size_t>(wanted) * 3 / 2;
    for (int ply = static_cast<int>(start.size()) / 2; ply < kPelkoOpeningMoves; ++ply) {
        std::vector<std::vector<CLine>> grown(beam.size());
        std::atomic<std::size_t> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < beam.size(); i = next++) {
                    const CLine& line = beam[i];
                    const auto values = MoveValues(line, depth);
                    int best = -1000000;
                    for (const auto& [square, v] : values) best = std::max(best, v);
                    for (const auto& [square, v] : values) {
                        if (v == -9999 || v < best - margin) continue;
                        CLine child = line;
                        PlaceBookStone(child.m_board, square, child.m_side);
                        child.m_side = -child.m_side;
                        child.m_moves +=
                            orvalis::engine::SquareName(orvalis::engine::SquareOfBookCell(square));
                        child.m_loss += best - v;
                        grown[i].push_back(child);
                    }
                }
            });
        }
        for (auto& worker : workers) worker.join();
        std::vector<CLine> all;
        for (auto& g : grown) all.insert(all.end(), g.begin(), g.end());
        std::sort(all.begin(), all.end(), [](const CLine& a, const CLine& b) {
            return a.m_loss != b.m_loss ? a.m_loss < b.m_loss : a.m_moves < b.m_moves;
        });
        if (all.size() > keep) all.resize(keep);
        beam = std::move(all);
        std::fprintf(stderr, "pelko-openings: %s ply %d: %zu lines\n", start.c_str(), ply + 1,
                     beam.size());
    }
    if (beam.size() > static_cast<std::size_t>(wanted)) beam.resize(wanted);
    return beam;
}

}  // namespace

int main(int argc, char** argv) {
    CToolCommandLine line("pelko-openings", "Pelko's built-in opening lines from sound play.",
                          kNotes);
    line.AddOption("depth", "Search depth after each candidate move.", "N");
    line.AddOption("margin", "Evaluation units a move may lose against the best.", "N");
    line.AddOption("threads", "Threads.", "T");
    if (const int status = line.Parse(argc, argv); status >= 0) return status;
    long depth = 4, margin = 12, threads = 6;
    if (line.IsSet("depth") && !ParseToolNumber(line.Value("depth"), 1, 12, depth))
        return line.Fail("Bad --depth.");
    if (line.IsSet("margin") && !ParseToolNumber(line.Value("margin"), 0, 1000, margin))
        return line.Fail("Bad --margin.");
    if (line.IsSet("threads") && !ParseToolNumber(line.Value("threads"), 1, 64, threads))
        return line.Fail("Bad --threads.");
    const auto begin = std::chrono::steady_clock::now();
    std::vector<CLine> f6 = Grow("f5f6", 1442, static_cast<int>(depth), static_cast<int>(margin),
                                 static_cast<int>(threads));
    std::vector<CLine> d6 = Grow("f5d6", 1018, static_cast<int>(depth), static_cast<int>(margin),
                                 static_cast<int>(threads));
    if (f6.size() != 1442 || d6.size() != 1018) {
        std::fprintf(stderr, "pelko-openings: only %zu and %zu lines; widen --margin\n", f6.size(),
                     d6.size());
        return 1;
    }
    // One line of the book is kept whatever the search says: it takes the place of the d6
    // line that loses most.
    if (std::none_of(d6.begin(), d6.end(), [](const CLine& l) { return l.m_moves == kKeptLine; })) {
        std::fprintf(stderr, "pelko-openings: %s takes the place of %s\n", kKeptLine,
                     d6.back().m_moves.c_str());
        d6.back().m_moves = kKeptLine;
    }
    std::vector<std::string> lines;
    for (const CLine& l : f6) lines.push_back(l.m_moves);
    for (const CLine& l : d6) lines.push_back(l.m_moves);
    std::sort(lines.begin(), lines.end());
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    std::fprintf(stderr, "pelko-openings: %zu lines in %.1f s\n", lines.size(), seconds);

    std::printf(
        "// Pelko's 2460 built-in opening lines (1442 after f5 f6, 1018 after f5 d6), in the\n"
        "// order they go into the tree. Generated from Pelko's own search by:\n"
        "//   pelko-openings --depth %ld --margin %ld > plugins/pelko/data/PelkoOpenings.cpp\n"
        "#include \"plugins/pelko/core/PelkoOpenings.h\"\n\n"
        "namespace orvalis::pelko {\n\n"
        "// clang-format off\n"
        "const char kPelkoOpenings[kPelkoOpeningCount][kPelkoOpeningSlot] = {\n",
        depth, margin);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        std::printf("    \"%s\",", lines[i].c_str());
        if (i + 1 < lines.size()) std::printf(" \"%s\",", lines[i + 1].c_str());
        std::printf("\n");
    }
    std::printf("};\n// clang-format on\n\n}  // namespace orvalis::pelko\n");
    return 0;
}
