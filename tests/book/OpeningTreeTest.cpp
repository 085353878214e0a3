// Tests of COpeningTree: which lines are stored and how, CountLines, the two searches
// under the four symmetries, the choice policies and their generator, and the use count.
#include <gtest/gtest.h>

#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "book/COpeningTree.h"
#include "tests/book/BookTestSupport.h"

using booktest::BookFixture;
using booktest::Name;
using booktest::NodeCount;
using booktest::Play;
using Strings = std::vector<std::string>;

namespace {
// Black has no move after the eighth move, so the ninth (white again) needs a pass.
constexpr const char* kUpToPass = "f5f6f7g7d3f8h8h6";
}  // namespace

TEST(OpeningTreeLines, AcceptsOnlyLinesPlayableWithoutPasses) {
    struct Case {
        const char* text;
        bool valid;
    };
    const std::string needsPass = std::string(kUpToPass) + "c3";
    const Case cases[] = {
        {"", true},
        {"f5", true},
        {"F5", true},
        {"f5d6c3d3c4", true},
        {"F5D6C3D3C4", true},
        {"f5D6c3D3C4", true},
        {kUpToPass, true},
        {needsPass.c_str(), false},  // a real game, but black passes before c3
        {"f", false},                // odd lengths end in a pair with the NUL
        {"f5d", false},
        {"f5d6c", false},
        {"d6", false},        // not a legal first move
        {"f5e3", false},      // flanks nothing
        {"f5f5", false},      // occupied by the move before
        {"f5e4", false},      // occupied from the start
        {"f5d6c5f5", false},  // occupied late in the line
        {"f5i4", false},      // column 9
        {"f5`4", false},      // column 0
        {"f5d0", false},      // row 0
        {"f5d9", false},      // row 9
        {"f5 d6", false},     // blanks are removed by the file reader only
    };
    for (const Case& c : cases) {
        COpeningTree tree;
        ASSERT_TRUE(tree.Create());
        EXPECT_EQ(tree.AddLineText(c.text), c.valid) << '"' << c.text << '"';
        // A rejected line stores none of its moves, not even the playable ones before the fault.
        if (!c.valid) {
            EXPECT_EQ(NodeCount(tree.Root()), 1) << '"' << c.text << '"';
        }
        tree.Release();
    }
}

TEST(OpeningTreeLines, AddLineChecksCountsAndSquares) {
    std::mt19937 random(7);
    const std::vector<int> full = booktest::RandomLine(random, 60);
    std::vector<int> tooLong = full;
    tooLong.push_back(10);
    const std::vector<int> f5d6 = {51, 58};
    const std::vector<int> negative = {51, -5};

    struct Case {
        const char* what;
        const int* moves;
        int count;
        bool valid;
    };
    const Case cases[] = {
        {"empty line", nullptr, 0, true},
        {"negative count", f5d6.data(), -1, false},
        {"missing array", nullptr, 2, false},
        {"f5 d6", f5d6.data(), 2, true},
        {"negative square", negative.data(), 2, false},
        {"a whole game of 60 moves", full.data(), 60, true},
        {"61 moves", tooLong.data(), 61, false},
    };
    for (const Case& c : cases) {
        COpeningTree tree;
        ASSERT_TRUE(tree.Create());
        EXPECT_EQ(tree.AddLine(c.moves, c.count), c.valid) << c.what;
        tree.Release();
    }
}

TEST_F(BookFixture, StoringALineAgainOrAPrefixChangesNothing) {
    AddAll({"f5d6c3d3c4"});
    ASSERT_EQ(NodeCount(m_tree.Root()), 5);
    for (const char* again : {"f5d6c3d3c4", "F5D6C3D3C4", "f5d6c3", "f5", ""}) {
        EXPECT_TRUE(m_tree.AddLineText(again)) << again;
        EXPECT_EQ(NodeCount(m_tree.Root()), 5) << again;
        EXPECT_EQ(m_tree.CountLines(), 1) << again;
    }
}

TEST(OpeningTreeLines, CountLinesCountsTheLinesThroughF5) {
    struct Case {
        Strings book;
        int lines;
    };
    const Case cases[] = {
        {{}, 1},  // the root alone is the line f5
        {{"f5d6"}, 1},
        {{"f5d6c3", "f5d6"}, 1},
        {{"f5d6", "f5f6"}, 2},
        {{"f5d6c3", "f5d6c4", "f5f6", "f5f6e6f4"}, 3},
        {{"f5d6", "d3c3", "e6f4"}, 1},  // other first moves are searched but not counted
    };
    for (const Case& c : cases) {
        COpeningTree tree;
        ASSERT_TRUE(tree.Create());
        for (const std::string& line : c.book) ASSERT_TRUE(tree.AddLineText(line.c_str())) << line;
        EXPECT_EQ(tree.CountLines(), c.lines) << ::testing::PrintToString(c.book);
        tree.Release();
    }
}

TEST_F(BookFixture, AlternativesKeepTheOrderOfFirstInsertion) {
    AddAll({"f5f6", "f5d6", "f5f4", "f5d6c3", "f5f6e6"});
    EXPECT_EQ(List(Play("f5")), (Strings{"f6", "d6", "f4"}));
}

TEST_F(BookFixture, StartPositionAnswersF5AndItsThreeImages) {
    AddAll({"f5d6c3", "f5f6e6", "f5f4e3"});
    for (unsigned seed = 1; seed <= 20; ++seed) {
        m_tree.Seed(seed);
        EXPECT_EQ(Find(Play(""), BOOK_UNIFORM), "f5") << seed;
        EXPECT_EQ(Find(Play(""), BOOK_WEIGHTED), "f5") << seed;
    }
    EXPECT_EQ(List(Play("")), (Strings{"f5", "e6", "c4", "d3"}));
}

// The one line f5 d6 answers the three mirror openings through images B, C and D.
TEST_F(BookFixture, OneLineCoversTheFourSymmetricOpenings) {
    AddAll({"f5d6"});
    struct Case {
        const char* opening;
        const char* answer;
    };
    const Case cases[] = {{"f5", "d6"}, {"e6", "f4"}, {"c4", "e3"}, {"d3", "c5"}};
    for (const Case& c : cases) {
        booktest::Position position = Play(c.opening);
        EXPECT_EQ(Find(position, BOOK_UNIFORM), c.answer) << c.opening;
        EXPECT_EQ(Find(position, BOOK_WEIGHTED), c.answer) << c.opening;
        EXPECT_EQ(List(position), Strings{c.answer}) << c.opening;
        // The same stones with black to move are not a book position.
        position.side = -position.side;
        EXPECT_EQ(Find(position), "none") << c.opening;
        EXPECT_EQ(List(position), Strings{}) << c.opening;
    }
}

TEST_F(BookFixture, PositionsOutsideTheBookGiveNothing) {
    AddAll({"f5d6c3d3c4"});
    BookBoard borders;
    borders.cells.fill(BOOK_BORDER);
    const booktest::Position cases[] = {
        Play("f5f6"),                    // another reply
        Play("f5d6c3d3c4"),              // past the end of the line
        {BookStartBoard(), BOOK_WHITE},  // the start with the wrong side
        {EmptyBookBoard(), BOOK_BLACK},  // fewer stones than the start
        {borders, BOOK_BLACK},           // no squares at all
        {Play("f5").board, 0},           // not a side
    };
    for (const booktest::Position& position : cases) {
        EXPECT_EQ(Find(position), "none");
        EXPECT_EQ(List(position), Strings{});
    }
}

// f5 f6 f7 c5 c4 and f5 f6 c4 c5 f7 reach one position (not symmetric). Only the order met
// first by the walk (the one stored first) offers its continuation.
TEST(OpeningTreeSearch, ATranspositionOffersOnlyTheFirstOrder) {
    const booktest::Position position = Play("f5f6c4c5f7");
    ASSERT_EQ(position.board, Play("f5f6f7c5c4").board);
    struct Case {
        Strings book;
        const char* answer;
    };
    const Case cases[] = {
        {{"f5f6f7c5c4e3", "f5f6c4c5f7g5"}, "e3"},
        {{"f5f6c4c5f7g5", "f5f6f7c5c4e3"}, "g5"},
    };
    for (const Case& c : cases) {
        COpeningTree tree;
        ASSERT_TRUE(tree.Create());
        for (const std::string& line : c.book) ASSERT_TRUE(tree.AddLineText(line.c_str()));
        for (unsigned seed = 1; seed <= 20; ++seed) {
            tree.Seed(seed);
            EXPECT_EQ(Name(tree.FindMove(position.board, BOOK_UNIFORM, position.side)), c.answer);
        }
        const int* moves = nullptr;
        int count = 0;
        tree.ListMoves(position.board, position.side, moves, count);
        EXPECT_EQ(booktest::Names(moves, count), Strings{c.answer});
        tree.Release();
    }
}

// d3 c3 is the mirror image of f5 c5 under image D, but the f5 list comes first in the
// walk: after d3 the book offers f5 d6's answer (c5), never c3.
TEST_F(BookFixture, AMirrorImageEarlierInTheWalkWins) {
    AddAll({"f5d6", "d3c3"});
    EXPECT_EQ(List(Play("")), (Strings{"f5", "e6", "c4", "d3", "d3", "c4", "e6", "f5"}));
    EXPECT_EQ(List(Play("d3")), Strings{"c5"});
    bool sawF5 = false;
    bool sawD3 = false;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        m_tree.Seed(seed);
        EXPECT_EQ(Find(Play("d3")), "c5") << seed;
        const std::string first = Find(Play(""));
        sawF5 = sawF5 || first == "f5";
        sawD3 = sawD3 || first == "d3";
    }
    EXPECT_TRUE(sawF5 && sawD3) << "both first moves are book moves from the start";
}

TEST_F(BookFixture, WeightedPolicyFollowsTheLinesThroughEachAlternative) {
    // After f5: d6 carries three lines, f6 one.
    AddAll({"f5d6c3", "f5d6c4", "f5d6c5", "f5f6"});
    const booktest::Position position = Play("f5");
    struct Case {
        int policy;
        int low, high;  // expected d6 count out of 4000 (deterministic for the seed)
    };
    const Case cases[] = {{BOOK_WEIGHTED, 2850, 3150}, {BOOK_UNIFORM, 1850, 2150}};
    for (const Case& c : cases) {
        m_tree.Seed(12345);
        int d6 = 0;
        for (int i = 0; i < 4000; ++i) {
            const std::string move = Find(position, c.policy);
            ASSERT_TRUE(move == "d6" || move == "f6") << move;
            d6 += move == "d6";
        }
        EXPECT_GE(d6, c.low) << "policy " << c.policy;
        EXPECT_LE(d6, c.high) << "policy " << c.policy;
    }
}

TEST(OpeningTreeRandom, GeneratorIsTheClassicFifteenBitSequence) {
    COpeningTree fresh;  // starts as if seeded with 1
    COpeningTree seeded;
    seeded.Seed(1);
    for (int expected : {41, 18467, 6334, 26500, 19169}) {
        EXPECT_EQ(fresh.Random(), expected);
        EXPECT_EQ(seeded.Random(), expected);
    }
}

// A number is drawn at every list of the side to move that the walk visits, also at lists
// that cannot match. For the position after f5 f6 (black to move) the walk visits: the root
// list (draw 1), the list after f5 d6 (draw 2, no match), the list after f5 f6 (draw 3,
// match). From seed 1 the draws are 41, 18467, 6334: only the third picks e6 (6334 mod 2 = 0).
TEST_F(BookFixture, EveryVisitedListOfTheSideToMoveDrawsANumber) {
    AddAll({"f5d6c3d3", "f5f6e6", "f5f6d3"});
    m_tree.Seed(1);
    EXPECT_EQ(Find(Play("f5f6")), "e6");
    m_tree.Seed(1);
    m_tree.Random();  // the matching list now gets the fourth number, 26500: even
    EXPECT_EQ(Find(Play("f5f6")), "e6");
    m_tree.Seed(1);
    m_tree.Random();
    m_tree.Random();  // and now the fifth, 19169: odd
    EXPECT_EQ(Find(Play("f5f6")), "d3");
}

std::time_t g_clockSeconds = 0;
std::time_t FixedClock() {
    return g_clockSeconds;
}

TEST_F(BookFixture, ReseedingFromTheClockRepeatsTheChoiceWithinASecond) {
    AddAll({"f5d6", "f5f6", "f5f4"});
    const booktest::Position position = Play("f5");
    // Without reseeding a fixed seed gives varying choices...
    m_tree.Seed(99);
    Strings plain;
    for (int i = 0; i < 12; ++i) plain.push_back(Find(position));
    EXPECT_NE(plain, Strings(12, plain[0]));
    // ...with it every search within one second starts from the same seed.
    m_tree.SetReseedEveryFind(true);
    m_tree.SetClock(&FixedClock);
    for (const std::time_t second : {std::time_t{5}, std::time_t{77777}}) {
        g_clockSeconds = second;
        Strings reseeded;
        for (int i = 0; i < 12; ++i) reseeded.push_back(Find(position));
        EXPECT_EQ(reseeded, Strings(12, reseeded[0])) << "second " << second;
    }
    // The real clock is the default again after a null clock.
    m_tree.SetClock(nullptr);
    EXPECT_FALSE(Find(position).empty());
}

TEST(OpeningTreeLifecycle, TheTreeLivesFromTheFirstCreateToTheLastRelease) {
    COpeningTree tree;
    const booktest::Position afterF5 = Play("f5");
    const int* moves = nullptr;
    int count = -1;

    // Before any Create there is no tree: nothing is stored or found.
    EXPECT_EQ(tree.CountLines(), 0);
    EXPECT_FALSE(tree.AddLineText("f5d6"));
    EXPECT_EQ(tree.FindMove(afterF5.board, BOOK_UNIFORM, afterF5.side), 0);

    ASSERT_TRUE(tree.Create());
    ASSERT_TRUE(tree.Create());
    ASSERT_TRUE(tree.AddLineText("f5d6"));
    ASSERT_TRUE(tree.AddLineText("f5f6"));
    tree.Release();  // one use remains
    EXPECT_EQ(tree.CountLines(), 2);
    EXPECT_NE(tree.FindMove(afterF5.board, BOOK_UNIFORM, afterF5.side), 0);

    tree.Release();  // the last use frees the nodes
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_EQ(tree.CountLines(), 0);
    EXPECT_FALSE(tree.AddLineText("f5d6"));
    tree.ListMoves(afterF5.board, afterF5.side, moves, count);
    EXPECT_EQ(count, 0);
    tree.Release();  // one too many: ignored

    ASSERT_TRUE(tree.Create());  // a new, empty tree
    EXPECT_EQ(tree.CountLines(), 1);
    EXPECT_EQ(tree.FindMove(afterF5.board, BOOK_UNIFORM, afterF5.side), 0);
    ASSERT_TRUE(tree.AddLineText("f5d6"));
    EXPECT_EQ(tree.CountLines(), 1);
    tree.Release();
}

// Each module keeps its own tree: two instances share no lines, results or generator.
TEST(OpeningTreeLifecycle, TwoTreesAreIndependent) {
    COpeningTree host;
    COpeningTree engine;
    ASSERT_TRUE(host.Create());
    ASSERT_TRUE(engine.Create());
    ASSERT_TRUE(host.AddLineText("f5d6"));
    ASSERT_TRUE(engine.AddLineText("f5f6"));
    ASSERT_TRUE(engine.AddLineText("f5f4"));
    EXPECT_EQ(host.CountLines(), 1);
    EXPECT_EQ(engine.CountLines(), 2);

    const booktest::Position afterF5 = Play("f5");
    const int* hostMoves = nullptr;
    int hostCount = 0;
    host.ListMoves(afterF5.board, afterF5.side, hostMoves, hostCount);
    const int* engineMoves = nullptr;
    int engineCount = 0;
    engine.ListMoves(afterF5.board, afterF5.side, engineMoves, engineCount);
    EXPECT_EQ(booktest::Names(hostMoves, hostCount), Strings{"d6"});
    EXPECT_EQ(booktest::Names(engineMoves, engineCount), (Strings{"f6", "f4"}));

    host.Seed(1);
    engine.Seed(1);
    for (int i = 0; i < 10; ++i) host.Random();
    EXPECT_EQ(engine.Random(), 41);

    host.Release();
    EXPECT_EQ(engine.CountLines(), 2);
    engine.Release();
}
