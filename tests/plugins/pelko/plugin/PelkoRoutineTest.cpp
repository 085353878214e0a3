// The Pelko routine's logic linked directly: the position string, the opening lines, the
// forced and impossible cases, the comments by kind of search, the reply texts and values,
// and the settings store.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <ctime>
#include <set>
#include <string>

#include "book/BookBoard.h"
#include "encoding/Cp932.h"
#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboPositions.h"
#include "plugins/pelko/CPelkoRoutine.h"
#include "plugins/pelko/CPelkoSettings.h"

using orvalis::nimbo::CanMakeMove;
using orvalis::nimbo::NegateStones;
using orvalis::nimbo::PlayMoves;
using orvalis::nimbo::RandomPosition;

namespace {

// Builds the 66 characters that Think reads: the cell at (x, y) lands at index 2 + (y - 1) * 8 +
// (x - 1), so f5 is at 2 + 32 + 5 = 39. Rows are the outer loop; swapping the loops would mirror
// the board along its diagonal.
std::string PositionOf(const BookBoard& board, int side) {
    std::string text = side == BOOK_BLACK ? "*|" : "0|";
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int cell = board.cells[BookSquare(x, y)];
            text += cell == BOOK_BLACK ? '*' : cell == BOOK_WHITE ? '0' : '-';
        }
    return text;
}

// Think may return null, which std::string must not be built from; the marker text lets a
// comparison fail readably instead.
std::string Utf8(const char* reply) {
    return reply == nullptr ? std::string("(null)") : Cp932ToUtf8(reply);
}

// A routine at its defaults with the opening lines loaded or not.
struct CLoadedRoutine {
    explicit CLoadedRoutine(bool joseki) {
        // The switch has to be set before Load, which decides by it whether the opening lines go
        // into the tree.
        routine.m_settings.m_useJoseki = joseki;
        routine.Load();
    }
    ~CLoadedRoutine() { routine.Unload(); }
    CPelkoRoutine routine;
};

TEST(PelkoRoutine, PlaysF5FromTheOpeningLinesAsBlack) {
    CLoadedRoutine loaded(true);
    EXPECT_EQ(loaded.routine.m_tree.CountLines(), 2460);
    const std::string start = PositionOf(BookStartBoard(), BOOK_BLACK);
    // Asks one routine repeatedly, so that a reply which changed from one call to the next would
    // show.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Utf8(loaded.routine.Think(start.c_str())), "F5|Pelko  定石だもんね。|0.000000");
    // After f5 the book answers with f6 or d6, the lines' second moves.
    const BookBoard afterF5 = PlayMoves("f5");
    // Either book move is accepted, so only the start of the reply is compared; rfind with
    // position 0 tests for a prefix.
    const std::string reply = Utf8(loaded.routine.Think(PositionOf(afterF5, BOOK_WHITE).c_str()));
    EXPECT_TRUE(reply.rfind("F6|", 0) == 0 || reply.rfind("D6|", 0) == 0) << reply;
}

// The clock the routine's tree reseeds from, set by the test.
std::time_t g_now = 0;
std::time_t TestClock() {
    return g_now;
}

TEST(PelkoRoutine, RequestsWithinOneSecondGetTheSameBookMove) {
    CLoadedRoutine loaded(true);
    loaded.routine.m_tree.SetClock(&TestClock);
    // After f5 white has two book moves, f6 (1442 lines) and d6 (1018).
    const std::string afterF5 = PositionOf(PlayMoves("f5"), BOOK_WHITE);
    std::set<std::string> seen;
    // Seconds far apart: the generator's first draw moves little from one second to the next.
    for (std::time_t second = 1000; second < 41000; second += 1000) {
        g_now = second;
        const std::string first = Utf8(loaded.routine.Think(afterF5.c_str()));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Utf8(loaded.routine.Think(afterF5.c_str())), first) << "second " << second;
        seen.insert(first);
    }
    // Other seconds choose otherwise: the choice follows the clock, not a fixed seed.
    EXPECT_EQ(seen.size(), 2u);
}

TEST(PelkoRoutine, WithoutTheLinesTheStartPositionIsSearched) {
    CLoadedRoutine loaded(false);
    EXPECT_LE(loaded.routine.m_tree.CountLines(), 1) << "the root alone";
    const std::string reply =
        Utf8(loaded.routine.Think(PositionOf(BookStartBoard(), BOOK_BLACK).c_str()));
    // The four first moves are one up to symmetry: the first in the static order wins.
    EXPECT_EQ(reply.substr(0, 3), "D3|") << reply;
    // The bar at index 2 follows directly on the two-character square. The rest depends on the
    // search and is left open.
    EXPECT_EQ(reply.find("|Pelko  "), 2u) << reply;
}

TEST(PelkoRoutine, ForcedLastAndImpossibleMoves) {
    CLoadedRoutine loaded(false);
    // Black's only move is c1 (a1 white, b1 black... here: white b1 flanked from c1 by a1).
    BookBoard board = EmptyBookBoard();
    // Black on c1 encloses b1 against a1. The white stone on e5 offers no second move, since no
    // black stone stands next to it, and it leaves white a stone after the capture.
    board.cells[BookSquare(1, 1)] = BOOK_BLACK;
    board.cells[BookSquare(2, 1)] = BOOK_WHITE;
    board.cells[BookSquare(5, 5)] = BOOK_WHITE;
    EXPECT_EQ(Utf8(loaded.routine.Think(PositionOf(board, BOOK_BLACK).c_str())),
              "C1|Pelko  指定打ちだね。|0.000000");
    // The same for white, colours swapped: the mapping to black finds it.
    NegateStones(board);
    // NegateStones swapped the colours and white is to move, so the square, comment and value must
    // match the black case.
    EXPECT_EQ(Utf8(loaded.routine.Think(PositionOf(board, BOOK_WHITE).c_str())),
              "C1|Pelko  指定打ちだね。|0.000000");
    // The only move fills the last empty square.
    BookBoard full = EmptyBookBoard();
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) full.cells[BookSquare(x, y)] = BOOK_BLACK;
    // With h8 empty and f8 and g8 white, black on h8 turns both against e8 and fills the board
    // with 64 black stones. The value is still 0, because a lone move is answered without a
    // search.
    full.cells[BookSquare(8, 8)] = BOOK_EMPTY;
    full.cells[BookSquare(7, 8)] = BOOK_WHITE;
    full.cells[BookSquare(6, 8)] = BOOK_WHITE;
    EXPECT_EQ(Utf8(loaded.routine.Think(PositionOf(full, BOOK_BLACK).c_str())),
              "H8|Pelko  ありがとうございました。|0.000000");
    // No move at all: the host never asks, but the reply is still well formed.
    EXPECT_EQ(Utf8(loaded.routine.Think(PositionOf(full, BOOK_WHITE).c_str())),
              "@0|Pelko  どこにも打てません。|0.000000");
    // A short string, a null pointer and an unknown cell character all give null, unlike a
    // well-formed position without a move, which gets a reply.
    EXPECT_EQ(loaded.routine.Think("*|short"), nullptr);
    EXPECT_EQ(loaded.routine.Think(nullptr), nullptr);
    std::string bad = PositionOf(BookStartBoard(), BOOK_BLACK);
    // Index 10 is the cell a2, behind the two leading characters and the eight cells of row 1.
    // Length and side mark stay valid, so only the character can cause the refusal.
    bad[10] = 'x';
    EXPECT_EQ(loaded.routine.Think(bad.c_str()), nullptr);
}

TEST(PelkoRoutine, EndgamePositionsAreSolvedAndCommented) {
    CLoadedRoutine loaded(false);
    int searched = 0;
    // Stops after six searched positions or when the seeds run out, as some seeds yield no
    // position or too few moves.
    for (std::uint32_t seed = 1; seed < 60 && searched < 6; ++seed) {
        BookBoard board;
        if (!RandomPosition(seed, 8, board)) continue;
        int legal = 0;
        for (int s = 10; s <= 80; ++s) legal += CanMakeMove(board, s, BOOK_BLACK);
        // With no move or a single one the routine replies without a search, and the number
        // checked below would be absent.
        if (legal < 2) continue;
        ++searched;
        const std::string reply = Utf8(loaded.routine.Think(PositionOf(board, BOOK_BLACK).c_str()));
        // The letter is the column and the digit the row: "C1" gives x = 3 and y = 1.
        const int x = reply[0] - 'A' + 1;
        const int y = reply[1] - '0';
        EXPECT_TRUE(CanMakeMove(board, BookSquare(x, y), BOOK_BLACK)) << reply;
        // "Pelko  %+d   %s" with an exact disc difference and its value.
        ASSERT_EQ(reply.substr(2, 8), "|Pelko  ") << reply;
        // The prefix "|Pelko  " takes indexes 2 to 9, so the signed number starts at 10 and runs
        // up to the three blanks before the comment.
        const std::size_t blanks = reply.find("   ", 10);
        ASSERT_NE(blanks, std::string::npos) << reply;
        // std::stoi accepts the leading plus sign, so "+12" reads as 12.
        const int value = std::stoi(reply.substr(10, blanks - 10));
        EXPECT_LE(std::abs(value), 64);
        // The last field repeats the number without a plus sign: a shown +12 must end in
        // "|12.000000".
        EXPECT_EQ(reply.substr(reply.rfind('|')), "|" + std::to_string(value) + ".000000");
    }
    // Keeps the test from passing when nearly every seed was skipped.
    EXPECT_GE(searched, 3);
}

TEST(PelkoReply, ExamplesAndTheValueRules) {
    // For kind 0 a value of 10000 or more either way is shown divided by 10000, with the fraction
    // dropped: 60000 gives +6 and -19999 gives -1. Smaller values, such as 9999, and those of
    // kinds 1 and 2 appear unchanged.
    const struct {
        int kind;
        int v;
        const char* reply;
    } cases[] = {
        {0, 1234, "F5|Pelko  +1234   完勝だ～|1234.000000"},
        {0, 60000, "F5|Pelko  +6   勝っちゃった|6.000000"},
        {0, -60000, "F5|Pelko  -6   う～む、負けか|-6.000000"},
        {0, 640000, "F5|Pelko  +64   パーフェクト勝ち！|64.000000"},
        {0, 9999, "F5|Pelko  +9999   完勝だ～|9999.000000"},
        {0, -9999, "F5|Pelko  -9999   死んだ～|-9999.000000"},
        {0, 10000, "F5|Pelko  +1   勝っちゃった|1.000000"},
        {0, -19999, "F5|Pelko  -1   う～む、負けか|-1.000000"},
        {2, 0, "F5|Pelko  +0   やれやれ|0.000000"},
        {1, -2, "F5|Pelko  -2   負けたかも|-2.000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cp932ToUtf8(PelkoSearchReply(BookSquare(6, 5), c.kind, c.v)), c.reply);
    // The single-precision value is limited to +-9999.
    EXPECT_EQ(FormatPelkoReply(BookSquare(1, 8), "x", 123456), "A8|x|9999.000000");
    // One step past the limit is already cut, from -10000 to -9999. The column is named first, so
    // (8, 1) is H1.
    EXPECT_EQ(FormatPelkoReply(BookSquare(8, 1), "x", -10000), "H1|x|-9999.000000");
}

TEST(PelkoReply, CommentsByKindAtTheirBoundaries) {
    // The rows stand on both sides of each change of comment, as with 49 and 50 for kind 0. Kind 2
    // sets 64 and -64 apart from other wins and losses, while kind 1 looks only at the sign, so
    // its 64 reads like its 1.
    const struct {
        int kind;
        int v;
        const char* comment;
    } cases[] = {
        {2, 64, "パーフェクト勝ちだ"},
        {2, 63, "ルンルン"},
        {2, 1, "ルンルン"},
        {2, 0, "やれやれ"},
        {2, -1, "くそ～"},
        {2, -63, "くそ～"},
        {2, -64, "全滅で負けちゃった"},
        {1, 1, "勝った～！"},
        {1, 0, "引き分け？"},
        {1, -1, "負けたかも"},
        {1, 64, "勝った～！"},
        {0, 640000, "パーフェクト勝ち！"},
        {0, 639999, "勝っちゃった"},
        {0, 10000, "勝っちゃった"},
        {0, 9999, "完勝だ～"},
        {0, 400, "完勝だ～"},
        {0, 399, "楽勝～！"},
        {0, 300, "楽勝～！"},
        {0, 299, "GoGo!!"},
        {0, 200, "GoGo!!"},
        {0, 199, "いいぞ～"},
        {0, 100, "いいぞ～"},
        {0, 99, "よしよし"},
        {0, 50, "よしよし"},
        {0, 49, "ここだ"},
        {0, 1, "ここだ"},
        {0, 0, "互角かな"},
        {0, -1, "うむむ"},
        {0, -49, "うむむ"},
        {0, -50, "不利だ"},
        {0, -99, "不利だ"},
        {0, -100, "やばいぞ"},
        {0, -199, "やばいぞ"},
        {0, -200, "苦しい.."},
        {0, -299, "苦しい.."},
        {0, -300, "最悪だ～"},
        {0, -399, "最悪だ～"},
        {0, -400, "死んだ～"},
        {0, -9999, "死んだ～"},
        {0, -10000, "う～む、負けか"},
        {0, -639999, "う～む、負けか"},
        {0, -640000, "むむ、全滅まけだ"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(PelkoComment(c.kind, c.v), c.comment) << c.kind << " " << c.v;
}

TEST(PelkoSettings, DefaultsAndTheStore) {
    CPelkoSettings settings;
    EXPECT_EQ(settings.m_depth, 2);
    EXPECT_EQ(settings.m_perfect, 10);
    EXPECT_TRUE(settings.m_showProgress);
    EXPECT_TRUE(settings.m_useJoseki);
    // Nothing stored: the settings stay as they are.
    settings.m_depth = 7;
    // Depth 7 differs from the default 2, so a read that put defaults in place of missing values
    // would be noticed.
    ReadPelkoSettings(settings);
    EXPECT_EQ(settings.m_depth, 7);

    settings.m_perfect = 19;
    settings.m_useJoseki = false;
    ASSERT_TRUE(WritePelkoSettings(settings));
    {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        EXPECT_EQ(store.value(QStringLiteral("Pelko/Depth")).toInt(), 7);
        EXPECT_EQ(store.value(QStringLiteral("Pelko/Perfect")).toInt(), 19);
        // The two switches are stored as the integers 1 and 0.
        EXPECT_EQ(store.value(QStringLiteral("Pelko/ShowProgress")).toInt(), 1);
        EXPECT_EQ(store.value(QStringLiteral("Pelko/UseJoseki")).toInt(), 0);
        // Leaves the other three values stored, so the next read meets a partly filled store.
        store.remove(QStringLiteral("Pelko/Perfect"));
    }
    // A fresh object starts from the defaults: depth must become the stored 7, while the removed
    // 19 must not return.
    CPelkoSettings read;
    ReadPelkoSettings(read);
    EXPECT_EQ(read.m_depth, 7);
    EXPECT_EQ(read.m_perfect, 10) << "a missing value keeps the default";
    EXPECT_FALSE(read.m_useJoseki);
    QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS")).remove(QStringLiteral("Pelko"));
}

// A stored number outside what the settings dialog takes reads as the nearest end of it: Depth
// 1 to 16, Perfect 1 to 24.
TEST(PelkoSettings, StoredNumbersOutOfRangeAreClampedWhenRead) {
    const struct {
        const char* name;
        int stored;
        int CPelkoSettings::*member;
        int expected;
    } cases[] = {
        {"Depth", 40, &CPelkoSettings::m_depth, 16},
        {"Depth", 0, &CPelkoSettings::m_depth, 1},
        {"Depth", 16, &CPelkoSettings::m_depth, 16},
        {"Perfect", 25, &CPelkoSettings::m_perfect, 24},
        {"Perfect", -7, &CPelkoSettings::m_perfect, 1},
        {"Perfect", 1, &CPelkoSettings::m_perfect, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.stored));
        QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS"))
            .setValue(QStringLiteral("Pelko/") + QString::fromUtf8(c.name), c.stored);
        CPelkoSettings settings;
        ReadPelkoSettings(settings);
        EXPECT_EQ(settings.*c.member, c.expected);
        QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS"))
            .remove(QStringLiteral("Pelko"));
    }
}

}  // namespace
