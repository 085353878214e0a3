// pelko_literal_check: the long comparison of Pelko's engine with its literal oracle, and the
// per-move timing of either, run by hand (the literal searches take hours over big sets).
//
//   pelko_literal_check think DEPTH PERFECT FILE [FIRST COUNT]
//       For every position string of FILE (or COUNT of them from line FIRST on): the search of
//       the move request (no book) on the engine and on the oracle; the move, the value, the
//       kind of search and every progress text must be the same.
//   pelko_literal_check time DEPTH PERFECT FILE engine|literal
//       Times the search of every position of FILE on one of them (processor time of the
//       thread, which other work on a shared machine disturbs less than the wall clock) and
//       prints the median, the 95th percentile and the longest time per move, and the slowest
//       position. The engine keeps its solver's table from one position to the next, as the
//       loaded library does from one request to the next.
//
// Prints one line per difference and a summary; the exit status is 1 when anything differed.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "plugins/nimbo/core/NimboPositions.h"
#include "tests/plugins/pelko/core/PelkoLiteral.h"

using orvalis::pelko::CPelkoEngine;

using orvalis::nimbo::EmptyCount;

namespace {

struct CPosition {
    std::string m_text;
    BookBoard m_board{};
    int m_side = 0;
};

std::vector<CPosition> ReadPositions(const char* path, long first, long count) {
    std::vector<CPosition> positions;
    std::ifstream file(path);
    std::string line;
    long index = 0;
    while (std::getline(file, line)) {
        CPosition position;
        if (!DecodeBookPosition(line.c_str(), position.m_board, position.m_side)) continue;
        if (index++ < first) continue;
        if (count >= 0 && static_cast<long>(positions.size()) >= count) break;
        position.m_text = line.substr(0, 66);
        positions.push_back(position);
    }
    return positions;
}

int CheckThink(int depth, int perfect, const std::vector<CPosition>& positions) {
    long differences = 0;
    long searched = 0;
    long byKind[3] = {};
    CPelkoEngine engine;
    for (const CPosition& position : positions) {
        const pelko_literal::CThinkOutcome fast =
            pelko_literal::EngineThink(engine, position.m_board, position.m_side, depth, perfect);
        const pelko_literal::CThinkOutcome literal =
            pelko_literal::LiteralThink(position.m_board, position.m_side, depth, perfect);
        if (literal.m_result.m_kind >= 0) {
            ++searched;
            ++byKind[literal.m_result.m_kind];
        }
        const bool same = fast.m_result.m_square == literal.m_result.m_square &&
                          fast.m_result.m_value == literal.m_result.m_value &&
                          fast.m_result.m_kind == literal.m_result.m_kind &&
                          fast.m_texts == literal.m_texts;
        if (!same) {
            ++differences;
            std::printf("differs: %s  engine %d %d kind %d (%zu texts), literal %d %d kind %d (%zu texts)\n",
                        position.m_text.c_str(), fast.m_result.m_square, fast.m_result.m_value,
                        fast.m_result.m_kind, fast.m_texts.size(), literal.m_result.m_square,
                        literal.m_result.m_value, literal.m_result.m_kind, literal.m_texts.size());
            std::fflush(stdout);
        }
    }
    std::printf("depth %d perfect %d: %zu positions, %ld searched (midgame %ld, win/loss/draw %ld, "
                "exact %ld), %ld differences\n",
                depth, perfect, positions.size(), searched, byKind[0], byKind[1], byKind[2],
                differences);
    return differences == 0 ? 0 : 1;
}

double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int Time(int depth, int perfect, const std::vector<CPosition>& positions, bool literal) {
    std::vector<std::pair<double, std::size_t>> times;
    CPelkoEngine engine;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const CPosition& position = positions[i];
        const double start = ThreadMilliseconds();
        if (literal)
            pelko_literal::LiteralThink(position.m_board, position.m_side, depth, perfect);
        else
            pelko_literal::EngineThink(engine, position.m_board, position.m_side, depth, perfect);
        times.emplace_back(ThreadMilliseconds() - start, i);
    }
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    const double median = n % 2 ? times[n / 2].first : (times[n / 2 - 1].first + times[n / 2].first) / 2;
    const double p95 = times[std::min(n - 1, (n * 95 + 99) / 100 - 1)].first;
    std::printf("%s depth %d perfect %d: %zu moves, median %.2f ms, 95th percentile %.2f ms, "
                "longest %.2f ms (%s, %d empty); %llu solver nodes\n",
                literal ? "literal" : "engine", depth, perfect, n, median, p95, times.back().first,
                positions[times.back().second].m_text.c_str(),
                EmptyCount(positions[times.back().second].m_board),
                static_cast<unsigned long long>(engine.m_solver.m_nodes));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "think") == 0) {
        const long first = argc >= 7 ? std::atol(argv[5]) : 0;
        const long count = argc >= 7 ? std::atol(argv[6]) : -1;
        return CheckThink(std::atoi(argv[2]), std::atoi(argv[3]),
                          ReadPositions(argv[4], first, count));
    }
    if (argc == 6 && std::strcmp(argv[1], "time") == 0)
        return Time(std::atoi(argv[2]), std::atoi(argv[3]), ReadPositions(argv[4], 0, -1),
                    std::strcmp(argv[5], "literal") == 0);
    std::fprintf(stderr,
                 "usage: pelko_literal_check think DEPTH PERFECT FILE [FIRST COUNT]\n"
                 "       pelko_literal_check time DEPTH PERFECT FILE engine|literal\n");
    return 2;
}
