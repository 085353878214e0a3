// nimbo_literal_check: the long comparison of the engine with its literal oracles, run by
// hand (it is no unit test: the literal searches take hours over big sets).
//
//   nimbo_literal_check evaluate COUNT SEED
//       Evaluate on COUNT boards: positions of random games (both colours) and random boards.
//   nimbo_literal_check think DEPTH KANSAKI HISSHO FILE [FIRST COUNT]
//       For every position string of FILE (or COUNT of them from line FIRST on), with
//       MaemukiCut off and on: KmhOrder then ThinkMove of the engine and of the oracle; the
//       ordered list, the move, the value and every progress text must be the same.
//   nimbo_literal_check random COUNT SEED LOW HIGH
//       Writes COUNT position strings of random play from the start with LOW to HIGH empty
//       squares, for `think`.
//
// Prints one line per difference and a summary; the exit status is 1 when anything differed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "plugins/nimbo/core/CNimboEval.h"
#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/nimbo/core/NimboSearch.h"
#include "plugins/nimbo/literal/NimboLiteral.h"

using orvalis::nimbo::BuildEmptyList;
using orvalis::nimbo::CanMakeMove;
using orvalis::nimbo::CNimboEval;
using orvalis::nimbo::CNimboMove;
using orvalis::nimbo::CNimboSearchSettings;
using orvalis::nimbo::EmptyList;
using orvalis::nimbo::Evaluate;
using orvalis::nimbo::InitBoard;
using orvalis::nimbo::KmhOrder;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::NegateStones;
using orvalis::nimbo::NimboProgress;
using orvalis::nimbo::RandomPosition;
using orvalis::nimbo::ThinkMove;

namespace {

int CheckEvaluate(long count, std::uint32_t seed) {
    std::mt19937 random(seed);
    CNimboEval eval;
    long checked = 0;
    long differences = 0;
    auto check = [&](const BookBoard& board) {
        ++checked;
        if (eval.Evaluate(board) != nimbo_literal::Evaluate(board)) {
            if (++differences <= 20) std::printf("evaluate differs on board %ld\n", checked);
        }
    };
    while (checked < count) {
        // One random game, every position in both colours.
        BookBoard board = BookStartBoard();
        int side = 1;
        for (int passes = 0; passes < 2 && checked < count;) {
            check(board);
            BookBoard negated = board;
            NegateStones(negated);
            check(negated);
            int moves[64];
            int n = 0;
            for (int s = 10; s <= 80; ++s)
                if (CanMakeMove(board, s, side)) moves[n++] = s;
            side = -side;
            if (n == 0) {
                ++passes;
                continue;
            }
            passes = 0;
            BookBoard next;
            MakeMove(board, next, moves[random() % static_cast<std::uint32_t>(n)], -side);
            board = next;
        }
        // As many random boards, with every share of stones.
        for (int i = 0; i < 120 && checked < count; ++i) {
            BookBoard random_board;
            InitBoard(random_board);
            const int percent = static_cast<int>(random() % 101);
            for (int s = 10; s <= 80; ++s)
                if (IsBookSquare(s) && static_cast<int>(random() % 100) < percent)
                    random_board.cells[static_cast<std::size_t>(s)] = random() % 2 ? 1 : -1;
            check(random_board);
        }
    }
    std::printf("evaluate: %ld boards, %ld differences\n", checked, differences);
    return differences == 0 ? 0 : 1;
}

bool ParsePosition(const std::string& line, BookBoard& board) {
    if (line.size() < 66 || line[1] != '|') return false;
    InitBoard(board);
    for (int i = 0; i < 64; ++i) {
        const char c = line[static_cast<std::size_t>(2 + i)];
        board.cells[static_cast<std::size_t>(BookSquare(i % 8 + 1, i / 8 + 1))] = c == '*'   ? 1
                                                                                  : c == '0' ? -1
                                                                                             : 0;
    }
    // The engine thinks as black.
    if (line[0] == '0') NegateStones(board);
    return true;
}

struct Log {
    std::vector<std::string> lines;
    NimboProgress Sink() {
        return [this](const char* text) { lines.emplace_back(text); };
    }
};

int CheckThink(int depth, int kansaki, int hissho, const char* file, long first, long count) {
    std::ifstream in(file);
    std::string line;
    long index = 0;
    long compared = 0;
    long differences = 0;
    double fastSeconds = 0;
    double literalSeconds = 0;
    while (std::getline(in, line)) {
        BookBoard board;
        if (!ParsePosition(line, board)) continue;
        const long current = index++;
        if (current < first || (count >= 0 && current >= first + count)) continue;
        for (bool maemuki : {false, true}) {
            CNimboSearchSettings settings;
            settings.m_depth = depth;
            settings.m_kansakiDepth = kansaki;
            settings.m_hisshoDepth = hissho;
            settings.m_maemukiCut = maemuki;
            EmptyList fastList = BuildEmptyList(board);
            EmptyList literalList = fastList;
            Log fastLog;
            Log literalLog;
            const auto t0 = std::chrono::steady_clock::now();
            KmhOrder(board, fastList, settings, fastLog.Sink());
            const CNimboMove fast = ThinkMove(board, fastList, settings, fastLog.Sink());
            const auto t1 = std::chrono::steady_clock::now();
            nimbo_literal::KmhOrder(board, literalList, settings, literalLog.Sink());
            const CNimboMove literal =
                nimbo_literal::ThinkMove(board, literalList, settings, literalLog.Sink());
            const auto t2 = std::chrono::steady_clock::now();
            fastSeconds += std::chrono::duration<double>(t1 - t0).count();
            literalSeconds += std::chrono::duration<double>(t2 - t1).count();
            ++compared;
            const bool same =
                fast.m_square == literal.m_square && fast.m_value == literal.m_value &&
                fastLog.lines == literalLog.lines && fastList.m_count == literalList.m_count &&
                std::equal(fastList.m_squares, fastList.m_squares + fastList.m_count,
                           literalList.m_squares);
            if (compared % 1000 == 0)
                std::fprintf(stderr, "%ld searches, %ld differences\n", compared, differences);
            if (!same) {
                ++differences;
                std::printf("differs: line %ld maemuki %d: %s (move %d/%d value %d/%d)\n",
                            current + 1, maemuki ? 1 : 0, line.c_str(), fast.m_square,
                            literal.m_square, fast.m_value, literal.m_value);
            }
        }
    }
    std::printf(
        "think %d/%d/%d %s: %ld positions, %ld searches, %ld differences; "
        "fast %.1f s, literal %.1f s\n",
        depth, kansaki, hissho, file, compared / 2, compared, differences, fastSeconds,
        literalSeconds);
    return differences == 0 && compared > 0 ? 0 : 1;
}

int WriteRandom(long count, std::uint32_t seed, int low, int high) {
    std::mt19937 random(seed);
    for (long written = 0; written < count;) {
        const int empties =
            low + static_cast<int>(random() % static_cast<std::uint32_t>(high - low + 1));
        BookBoard board;
        if (!RandomPosition(static_cast<std::uint32_t>(random()), empties, board)) continue;
        std::string text = "*|";
        for (int i = 0; i < 64; ++i) {
            const int cell =
                board.cells[static_cast<std::size_t>(BookSquare(i % 8 + 1, i / 8 + 1))];
            text += cell == 1 ? '*' : cell == -1 ? '0' : '-';
        }
        std::printf("%s\n", text.c_str());
        ++written;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "evaluate" && argc == 4)
        return CheckEvaluate(std::atol(argv[2]), static_cast<std::uint32_t>(std::atol(argv[3])));
    if (command == "think" && (argc == 6 || argc == 8))
        return CheckThink(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), argv[5],
                          argc == 8 ? std::atol(argv[6]) : 0, argc == 8 ? std::atol(argv[7]) : -1);
    if (command == "random" && argc == 6)
        return WriteRandom(std::atol(argv[2]), static_cast<std::uint32_t>(std::atol(argv[3])),
                           std::atoi(argv[4]), std::atoi(argv[5]));
    std::fprintf(stderr,
                 "usage: nimbo_literal_check evaluate COUNT SEED\n"
                 "       nimbo_literal_check think DEPTH KANSAKI HISSHO FILE [FIRST COUNT]\n"
                 "       nimbo_literal_check random COUNT SEED LOW HIGH\n");
    return 2;
}
