// The Nimbo routine's logic linked directly: the position string, the reply text, the
// comments on the game, the move request's cases and the single-move query; the settings
// store.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <QStringList>
#include <cstring>
#include <set>
#include <string>

#include "book/BookBoard.h"
#include "encoding/Cp932.h"
#include "plugins/nimbo/CNimboRoutine.h"
#include "plugins/nimbo/CNimboSettings.h"
#include "plugins/nimbo/core/NimboBoard.h"
#include "plugins/nimbo/core/NimboSearch.h"

using orvalis::nimbo::BuildEmptyList;
using orvalis::nimbo::CanMakeMove;
using orvalis::nimbo::EmptyList;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::MidgameSearch;
using orvalis::nimbo::NegateStones;

namespace {

const std::string kStart = "---------------------------0*------*0---------------------------";

// The position string for `side` to move on `board`.
std::string PositionOf(const BookBoard& board, int side) {
    std::string text = side == BOOK_BLACK ? "*|" : "0|";
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const int cell = board.cells[static_cast<std::size_t>(BookSquare(x, y))];
            text += cell == BOOK_BLACK ? '*' : cell == BOOK_WHITE ? '0' : '-';
        }
    return text;
}

BookBoard Played(const BookBoard& board, int square, int side) {
    BookBoard after = board;
    EXPECT_TRUE(MakeMove(board, after, square, side)) << square;
    return after;
}

// A reply split into square, comment (UTF-8) and value text.
struct CReply {
    int m_square = 0;
    std::string m_comment;
    std::string m_value;
};

CReply Split(const char* reply) {
    CReply parts;
    if (reply == nullptr) {
        ADD_FAILURE() << "null reply";
        return parts;
    }
    const std::string text = reply;
    EXPECT_GE(text.size(), 3u);
    EXPECT_EQ(text[2], '|');
    parts.m_square = BookSquare(text[0] - 'A' + 1, text[1] - '0');
    const std::string tail = text.substr(3);
    const std::size_t bar = FindBarCp932(tail);
    EXPECT_NE(bar, std::string::npos) << text;
    parts.m_comment = Cp932ToUtf8(tail.substr(0, bar));
    parts.m_value = tail.substr(bar + 1);
    return parts;
}

const std::set<std::string> kValueComments = {"敗勢です....", "不利です..", "勝勢です!!",
                                              "有利です!", "互角です"};

// Shallow searches so that the move requests stay quick; the comment entry is always 1.
void MakeQuick(CNimboRoutine& routine) {
    routine.m_settings.m_depth = 3;
    routine.m_settings.m_kansakiDepth = 8;
    routine.m_settings.m_hisshoDepth = 10;
    routine.m_random = [] { return 1; };
}

TEST(NimboReply, FormatsSquareCommentAndSinglePrecisionValue) {
    struct Case {
        int square;
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {BookSquare(1, 1), -871, "A1|c|-8.710000"},
        {BookSquare(8, 8), 9999, "H8|c|99.989998"},
        {BookSquare(6, 5), -9999, "F5|c|-99.989998"},
        {BookSquare(3, 4), 0, "C4|c|0.000000"},
        {BookSquare(4, 3), 350, "D3|c|3.500000"},
        // Far outside every search value: held at the limit.
        {BookSquare(5, 6), 2000000000, "E6|c|9999.000000"},
        {BookSquare(5, 6), -2000000000, "E6|c|-9999.000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatNimboReply(c.square, "c", c.value), c.expected) << c.value;
}

TEST(NimboPosition, DecodesBothSides) {
    BookBoard board;
    int side = 0;
    ASSERT_TRUE(DecodeNimboPosition(("*|" + kStart).c_str(), board, side));
    EXPECT_EQ(board, BookStartBoard());
    EXPECT_EQ(side, BOOK_BLACK);
    ASSERT_TRUE(DecodeNimboPosition(("0|" + kStart).c_str(), board, side));
    EXPECT_EQ(board, BookStartBoard());
    EXPECT_EQ(side, BOOK_WHITE);
    // Only the first 66 characters count.
    ASSERT_TRUE(DecodeNimboPosition(("*|" + kStart + "extra").c_str(), board, side));
    EXPECT_EQ(board, BookStartBoard());
}

TEST(NimboPosition, RefusesMalformedTextWithANullReply) {
    std::string badSquare = "*|" + kStart;
    badSquare[40] = 'x';
    const std::string cases[] = {
        "",
        "*|" + kStart.substr(1),  // 65 characters
        "**" + kStart,            // no bar
        "x|" + kStart,            // no side
        "o|" + kStart,            // the letter, not the digit zero
        badSquare,
    };
    CNimboRoutine routine;
    for (const std::string& text : cases) {
        BookBoard board = EmptyBookBoard();
        int side = 7;
        EXPECT_FALSE(DecodeNimboPosition(text.c_str(), board, side)) << text;
        EXPECT_EQ(board, EmptyBookBoard());
        EXPECT_EQ(side, 7);
        EXPECT_EQ(routine.Think(text.c_str()), nullptr) << text;
    }
    EXPECT_EQ(routine.Think(nullptr), nullptr);
    EXPECT_EQ(routine.m_lastBoard, BookBoard{});
    EXPECT_EQ(routine.m_lastValue, 0);
}

TEST(NimboComment, JudgesTheSwingWhenTheOpponentsMoveWasObserved) {
    struct Case {
        bool observed;
        int delta;
        int v;
        int random;
        const char* expected;
    };
    const Case cases[] = {
        // The swing rules, each just inside its bounds, with all three entries.
        {true, 1001, -999, 0, "まじめに考えて下さい！"},
        {true, 1001, -999, 1, "下手糞ですね＼(^o^)／"},
        {true, 1001, 5000, 2, "そこは自殺行為ですよ"},
        {true, 351, -499, 0, "ちょっとは考えてよ"},
        {true, 1001, 0, 2, "そこは自殺行為ですよ"},  // rules 1 to 3 hold: the first wins
        {true, 351, -499, 2, "疑問手ですね"},
        {true, 101, -199, 1, "よしよし・・・"},
        {true, -1001, 999, 0, "勝負手で決められたかな？"},
        {true, -1001, -5000, 2, "完敗です"},
        {true, -351, 499, 1, "困った (;_;)"},
        {true, -101, 199, 2, "なるほど、うまいなあ"},
        // On a bound a rule fails; when none holds the value alone decides.
        {true, 1000, 0, 0, "ちょっとは考えてよ"},  // rule 2 still holds
        {true, 100, 0, 0, "互角です"},
        {true, -100, 0, 0, "互角です"},
        {true, 1001, -1000, 0, "不利です.."},  // v too low for rules 1 to 3
        {true, -1001, 1000, 0, "有利です!"},   // v too high for rules 4 to 6
        {true, -101, 200, 0, "互角です"},
        {true, 101, -200, 0, "互角です"},
        // Not observed: the value alone, with the asymmetric thresholds.
        {false, 5000, 0, 0, "互角です"},
        {false, 0, -400, 0, "互角です"},
        {false, 0, -401, 0, "不利です.."},
        {false, 0, 800, 0, "互角です"},
        {false, 0, 801, 0, "有利です!"},
        {false, 0, -3000, 0, "不利です.."},
        {false, 0, -3001, 0, "敗勢です...."},
        {false, 0, 3000, 0, "有利です!"},
        {false, 0, 3001, 0, "勝勢です!!"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(NimboComment(c.observed, c.delta, c.v, c.random), c.expected)
            << c.observed << " " << c.delta << " " << c.v << " " << c.random;
}

TEST(NimboComment, ObservesExactlyOneOrdinaryMoveOfTheOpponent) {
    const BookBoard start = BookStartBoard();
    const BookBoard afterF5 = Played(start, BookSquare(6, 5), BOOK_BLACK);
    const BookBoard afterF5D6 = Played(afterF5, BookSquare(4, 6), BOOK_WHITE);
    struct Case {
        const BookBoard* last;
        const BookBoard* before;
        int side;
        bool expected;
    };
    const Case cases[] = {
        {&start, &afterF5, BOOK_WHITE, true},     // black, the opponent, played f5
        {&start, &afterF5, BOOK_BLACK, false},    // white cannot reach that position
        {&afterF5, &afterF5, BOOK_WHITE, false},  // the opponent passed
        {&start, &afterF5D6, BOOK_BLACK, false},  // two moves
        {&start, &afterF5D6, BOOK_WHITE, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpponentMoveObserved(*c.last, *c.before, c.side), c.expected);
    // The initial last position, an all-zero board, leads nowhere.
    EXPECT_FALSE(OpponentMoveObserved(BookBoard{}, afterF5, BOOK_WHITE));
}

TEST(NimboThink, ComputedMovesAreLegalAndCommentedOnTheGame) {
    CNimboRoutine routine;
    MakeQuick(routine);
    const BookBoard start = BookStartBoard();

    // The first move of a game: judged by its value alone.
    const CReply first = Split(routine.Think(("*|" + kStart).c_str()));
    ASSERT_TRUE(CanMakeMove(start, first.m_square, BOOK_BLACK));
    EXPECT_TRUE(kValueComments.count(first.m_comment)) << first.m_comment;
    const BookBoard afterFirst = Played(start, first.m_square, BOOK_BLACK);
    EXPECT_EQ(routine.m_lastBoard, afterFirst);
    EXPECT_NEAR(std::stof(first.m_value), routine.m_lastValue * 0.01f, 1e-4f);

    // The opponent answers with one move; a big swing in Nimbo's favour draws rule 1, entry 1.
    int reply = 0;
    for (int square = 10; square <= 80 && reply == 0; ++square)
        if (CanMakeMove(afterFirst, square, BOOK_WHITE)) reply = square;
    const BookBoard beforeSecond = Played(afterFirst, reply, BOOK_WHITE);
    routine.m_lastValue = -5000;
    const CReply second = Split(routine.Think(PositionOf(beforeSecond, BOOK_BLACK).c_str()));
    ASSERT_TRUE(CanMakeMove(beforeSecond, second.m_square, BOOK_BLACK));
    EXPECT_EQ(second.m_comment, "下手糞ですね＼(^o^)／");
    const BookBoard afterSecond = Played(beforeSecond, second.m_square, BOOK_BLACK);
    EXPECT_EQ(routine.m_lastBoard, afterSecond);

    // After a pass of the opponent the swing is not judged, however large.
    routine.m_lastValue = -5000;
    const CReply third = Split(routine.Think(PositionOf(afterSecond, BOOK_BLACK).c_str()));
    EXPECT_TRUE(kValueComments.count(third.m_comment)) << third.m_comment;
}

TEST(NimboThink, PlaysWhiteFromWhitesPointOfView) {
    CNimboRoutine routine;
    MakeQuick(routine);
    const BookBoard afterF5 = Played(BookStartBoard(), BookSquare(6, 5), BOOK_BLACK);
    const CReply answer = Split(routine.Think(PositionOf(afterF5, BOOK_WHITE).c_str()));
    EXPECT_TRUE(CanMakeMove(afterF5, answer.m_square, BOOK_WHITE));
    EXPECT_EQ(routine.m_lastBoard, Played(afterF5, answer.m_square, BOOK_WHITE));
}

TEST(NimboThink, TheOnlyEmptySquareIsPlayedWithoutSearchOrComment) {
    // Black everywhere but h8 and the white line b8..g8, which h8 flanks against a8.
    BookBoard board = EmptyBookBoard();
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) board.cells[static_cast<std::size_t>(BookSquare(x, y))] = 1;
    for (int x = 2; x <= 7; ++x) board.cells[static_cast<std::size_t>(BookSquare(x, 8))] = -1;
    board.cells[static_cast<std::size_t>(BookSquare(8, 8))] = BOOK_EMPTY;
    CNimboRoutine routine;
    MakeQuick(routine);
    routine.m_lastValue = 1234;
    bool searched = false;
    routine.m_progress = [&](const char*) { searched = true; };
    EXPECT_STREQ(routine.Think(PositionOf(board, BOOK_BLACK).c_str()),
                 ("H8|" + Utf8ToCp932("ここしかおけない(^^;)") + "|0.000000").c_str());
    EXPECT_FALSE(searched);
    EXPECT_EQ(routine.m_lastBoard, BookBoard{});
    EXPECT_EQ(routine.m_lastValue, 1234);
}

TEST(NimboThink, ConsultsTheOpeningTreeOnlyWithUseJoseki) {
    CNimboRoutine routine;
    MakeQuick(routine);
    int line = 0;
    ASSERT_TRUE(routine.Init(line));
    ASSERT_TRUE(routine.m_tree.AddLineText("f5d6c3"));
    const BookBoard afterF5 = Played(BookStartBoard(), BookSquare(6, 5), BOOK_BLACK);
    const std::string position = PositionOf(afterF5, BOOK_WHITE);

    routine.m_settings.m_useJoseki = true;
    routine.m_lastValue = 77;
    EXPECT_STREQ(routine.Think(position.c_str()),
                 ("D6|" + Utf8ToCp932("定石通りです") + "|0.000000").c_str());
    EXPECT_EQ(routine.m_lastBoard, BookBoard{});
    EXPECT_EQ(routine.m_lastValue, 77);

    routine.m_settings.m_useJoseki = false;
    const CReply computed = Split(routine.Think(position.c_str()));
    EXPECT_NE(computed.m_comment, "定石通りです");
    EXPECT_EQ(routine.m_lastBoard, Played(afterF5, computed.m_square, BOOK_WHITE));
    routine.Finish();
}

TEST(NimboThink, AMissingJosekiFileIsReportedButTheTreeIsTaken) {
    // A folder is no more a joseki file than a name with nothing behind it.
    for (const std::string& path : {std::string("/nonexistent/nimbo.jsk"), ::testing::TempDir()}) {
        SCOPED_TRACE(path);
        CNimboRoutine routine;
        routine.m_settings.m_useJoseki = true;
        routine.m_settings.m_josekiFile = path;
        int line = -1;
        EXPECT_FALSE(routine.Init(line));
        EXPECT_EQ(line, 0);
        EXPECT_TRUE(routine.m_tree.AddLineText("f5d6"));
        routine.Finish();
        EXPECT_FALSE(routine.m_tree.AddLineText("f5d6"));
    }
}

TEST(NimboPosState, ValuesTheMoveForTheMoverAndTouchesNothing) {
    CNimboRoutine routine;
    MakeQuick(routine);
    const BookBoard start = BookStartBoard();
    routine.m_lastBoard = start;
    routine.m_lastValue = 42;
    const CNimboSettings settings = routine.m_settings;

    // Illegal moves, a border cell and a stone's square: 0.
    for (int square : {BookSquare(1, 1), BookSquare(4, 4), 0, 9, 90})
        EXPECT_EQ(routine.PosState(start, square, BOOK_BLACK), 0) << square;

    // White on the color-swapped board sees exactly what black sees on the original.
    BookBoard swapped = Played(start, BookSquare(6, 5), BOOK_BLACK);
    const BookBoard original = swapped;
    NegateStones(swapped);
    const BookBoard swappedCopy = swapped;
    for (int square = 10; square <= 80; ++square) {
        if (!CanMakeMove(original, square, BOOK_WHITE)) continue;
        EXPECT_EQ(routine.PosState(original, square, BOOK_WHITE),
                  routine.PosState(swapped, square, BOOK_BLACK))
            << square;
    }
    EXPECT_EQ(swapped, swappedCopy);
    EXPECT_EQ(routine.m_lastBoard, start);
    EXPECT_EQ(routine.m_lastValue, 42);
    EXPECT_EQ(routine.m_settings.m_depth, settings.m_depth);
    EXPECT_EQ(routine.m_settings.m_hisshoDepth, settings.m_hisshoDepth);
}

TEST(NimboPosState, SearchesOnePlyDeeperFromHisshoDepthPlusFourteenEmpties) {
    // After f5 from the start 59 squares are empty.
    const BookBoard start = BookStartBoard();
    const int f5 = BookSquare(6, 5);
    const BookBoard after = Played(start, f5, BOOK_BLACK);
    const EmptyList list = BuildEmptyList(after);
    ASSERT_EQ(list.m_count, 59);
    struct Case {
        int hissho;
        int depth;
    };
    const Case cases[] = {{45, 3}, {44, 2}};
    for (const Case& c : cases) {
        CNimboRoutine routine;
        routine.m_settings.m_depth = 2;
        routine.m_settings.m_hisshoDepth = c.hissho;
        EXPECT_EQ(routine.PosState(start, f5, BOOK_BLACK),
                  MidgameSearch(after, list, BOOK_WHITE, -10000, c.depth, 0))
            << c.hissho;
    }
}

// The store, always in the temporary configuration of this test run.
class NimboSettingsStore : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.remove(QStringLiteral("Nimbo"));
        store.sync();
    }
};

// The defaults and the stored names come from one table; a wrong row changes what a fresh
// installation plays and where a stored value is found.
TEST_F(NimboSettingsStore, DefaultsAndStoredNamesAreTheRoutines) {
    const CNimboSettings settings;
    EXPECT_EQ(settings.m_depth, 5);
    EXPECT_EQ(settings.m_kansakiDepth, 12);
    EXPECT_EQ(settings.m_hisshoDepth, 14);
    EXPECT_FALSE(settings.m_showProgress);
    EXPECT_FALSE(settings.m_maemukiCut);
    EXPECT_FALSE(settings.m_useJoseki);
    EXPECT_TRUE(settings.m_clientJoseki);
    EXPECT_EQ(settings.m_josekiFile, "");

    ASSERT_TRUE(WriteNimboSettings(settings));
    QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
    store.beginGroup(QStringLiteral("Nimbo"));
    QStringList names = store.childKeys();
    names.sort();
    EXPECT_EQ(names.join(QLatin1Char(' ')),
              QStringLiteral("ClientJoseki Depth HisshoDepth JosekiFile KansakiDepth MaemukiCut "
                             "ShowProgress UseJoseki"));
}

TEST_F(NimboSettingsStore, MissingValuesLeaveTheSettingsAsTheyWere) {
    CNimboSettings settings;
    settings.m_depth = 9;
    settings.m_josekiFile = "kept.jsk";
    {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.setValue(QStringLiteral("Nimbo/KansakiDepth"), 20);
        store.setValue(QStringLiteral("Nimbo/UseJoseki"), 1);
        store.setValue(QStringLiteral("Nimbo/HisshoDepth"), QStringLiteral("many"));
    }
    ReadNimboSettings(settings);
    EXPECT_EQ(settings.m_depth, 9);
    EXPECT_EQ(settings.m_kansakiDepth, 20);
    EXPECT_EQ(settings.m_hisshoDepth, 14);
    EXPECT_TRUE(settings.m_useJoseki);
    EXPECT_TRUE(settings.m_clientJoseki);
    EXPECT_EQ(settings.m_josekiFile, "kept.jsk");
}

// A stored number below what the settings dialog takes reads as the lowest it takes; there is no
// highest. HisshoDepth below KansakiDepth is the dialog's to refuse and is read as stored.
TEST_F(NimboSettingsStore, StoredNumbersBelowTheirRangeAreRaisedWhenRead) {
    const struct {
        const char* name;
        int stored;
        int CNimboSettings::*member;
        int expected;
    } cases[] = {
        {"Depth", 1, &CNimboSettings::m_depth, 3},
        {"Depth", -2147483647 - 1, &CNimboSettings::m_depth, 3},
        {"Depth", 3, &CNimboSettings::m_depth, 3},
        {"Depth", 60, &CNimboSettings::m_depth, 60},
        {"KansakiDepth", -4, &CNimboSettings::m_kansakiDepth, 0},
        {"HisshoDepth", -1, &CNimboSettings::m_hisshoDepth, 0},
        {"HisshoDepth", 2, &CNimboSettings::m_hisshoDepth, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.stored));
        QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS"))
            .setValue(QStringLiteral("Nimbo/") + QString::fromUtf8(c.name), c.stored);
        CNimboSettings settings;
        ReadNimboSettings(settings);
        EXPECT_EQ(settings.*c.member, c.expected);
        QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS"))
            .remove(QStringLiteral("Nimbo"));
    }
}

TEST_F(NimboSettingsStore, WrittenSettingsReadBack) {
    CNimboSettings written;
    written.m_depth = 7;
    written.m_kansakiDepth = 14;
    written.m_hisshoDepth = 16;
    written.m_showProgress = true;
    written.m_maemukiCut = true;
    written.m_useJoseki = true;
    written.m_clientJoseki = false;
    written.m_josekiFile = std::string(300, 'j');
    ASSERT_TRUE(WriteNimboSettings(written));
    CNimboSettings read;
    ReadNimboSettings(read);
    EXPECT_EQ(read.m_depth, 7);
    EXPECT_EQ(read.m_kansakiDepth, 14);
    EXPECT_EQ(read.m_hisshoDepth, 16);
    EXPECT_TRUE(read.m_showProgress);
    EXPECT_TRUE(read.m_maemukiCut);
    EXPECT_TRUE(read.m_useJoseki);
    EXPECT_FALSE(read.m_clientJoseki);
    EXPECT_EQ(read.m_josekiFile, std::string(259, 'j'));
    // One value per setting under its own name.
    QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
    EXPECT_EQ(store.value(QStringLiteral("Nimbo/ClientJoseki")).toInt(), 0);
    EXPECT_EQ(store.value(QStringLiteral("Nimbo/Depth")).toInt(), 7);
}

}  // namespace
