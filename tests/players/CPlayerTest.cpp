// CPlayer against fixture plug-ins: acceptance, names, connecting, setup and move requests.
#include <gtest/gtest.h>

#include "book/COpeningTree.h"
#include "encoding/Cp932.h"
#include "players/CPlayer.h"
#include "tests/players/PlayerTestSupport.h"

namespace {

struct RvsCounts {
    int init = 0, finish = 0, think = 0, setup = 0;
    std::string position;
};

// Reads a routine fixture's counters through a load of its own (which also keeps the module,
// and so its counters, alive between the players' loads).
class CFixtureProbe {
public:
    explicit CFixtureProbe(const std::string& path) { m_lib.Load(path); }
    RvsCounts Counts() const {
        using Proc = void (*)(int*, int*, int*, int*, const char**);
        RvsCounts c;
        const char* position = nullptr;
        if (const auto proc = m_lib.Find<Proc>("FixtureCounts")) {
            proc(&c.init, &c.finish, &c.think, &c.setup, &position);
            c.position = position;
        }
        return c;
    }

private:
    CPluginLibrary m_lib;
};

TEST(CPlayer, NewPlayerIsTheStandardRoutine) {
    CPlayer p;
    EXPECT_EQ(p.m_kind, PLAYER_STANDARD);
    EXPECT_EQ(p.m_color, EMPTY);
    EXPECT_FALSE(p.IsConnected());
    EXPECT_TRUE(p.m_name.empty());
}

TEST(CPlayer, StandardRoutinePlaysTheHeaviestFirstSquare) {
    CGameRecord r;
    CPlayer p;
    p.m_color = BLACK;
    int x = 0, y = 0;
    EXPECT_EQ(p.Think(r, x, y), "STANDARD REVERSI ROUTINE|8");
    EXPECT_EQ(x, 3);  // c4: all four squares weigh 8 and c4 comes first by columns
    EXPECT_EQ(y, 4);
    // Without a legal move the reply ends in 0 and there is no move.
    CBoard empty;
    empty.cells.fill(EMPTY);
    r.SetStart(empty);
    EXPECT_EQ(p.Think(r, x, y), "STANDARD REVERSI ROUTINE|0");
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
}

TEST(CPlayer, StandardWeightsAreSymmetric) {
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            EXPECT_EQ(StandardWeights[i][j], StandardWeights[j][i]);
            EXPECT_EQ(StandardWeights[i][j], StandardWeights[7 - j][7 - i]);
            EXPECT_GE(StandardWeights[i][j], 1);
        }
    EXPECT_EQ(StandardWeights[0][0], 9);
    EXPECT_EQ(StandardWeights[1][1], 1);
}

TEST(CPlayer, Acceptance) {
    struct Case {
        const char* file;
        bool connects;
        const char* name;  // UTF-8 display name when connected
    };
    const Case cases[] = {
        {"good.rvs", true, "Fixture"},
        {"plain.rvs", true, "Fixture"},  // no RvsInit: counts as ready
        {"v100noinfo.rvs", true, "RVS(noname)"},
        {"v101noinfo.rvs", false, ""},
        {"v104.rvs", false, ""},
        {"noversion.rvs", false, ""},
        {"refuses.rvs", false, ""},
        {"sjis.rvs", true, "ポフト"},
        {"good.btl", true, "FixtureLib"},
        {"v102.btl", false, ""},
        {"catchdata.btl", false, ""},
        {"noabout.btl", false, ""},
        {"refuses.btl", false, ""},
        {"missing.rvs", false, ""},
        {"missing.btl", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CPlayer p;
        EXPECT_EQ(p.Connect(Fixture(c.file)), c.connects);
        EXPECT_EQ(p.IsConnected(), c.connects);
        EXPECT_EQ(p.Name(), c.name);
        EXPECT_EQ(p.m_path, c.connects ? Fixture(c.file) : "");
        EXPECT_EQ(p.m_kind, c.connects ? KindOf(c.file) : PLAYER_STANDARD);
    }
}

TEST(CPlayer, WrongExtensionOrKindIsRefused) {
    CPlayer p;
    EXPECT_FALSE(p.Connect(ORVALIS_FIXTURE_DIR "/good"));
    // A think library named as a routine fails the routine's test.
    CPlayer q;
    ASSERT_TRUE(q.Connect(Fixture("good.rvs")));
    EXPECT_FALSE(q.Connect(Fixture("v104.rvs")));  // connecting again drops the old one first
    EXPECT_FALSE(q.IsConnected());
    EXPECT_TRUE(q.m_name.empty());
}

TEST(CPlayer, OneFileForBothPlayersSharesOneModule) {
    const std::string path = Fixture("good.rvs");
    CFixtureProbe probe(path);
    {
        CPlayer black, white;
        ASSERT_TRUE(black.Connect(path));
        ASSERT_TRUE(white.Connect(path));
        EXPECT_EQ(probe.Counts().init, 2);
        CGameRecord r;
        black.m_color = BLACK;
        white.m_color = WHITE;
        int x, y;
        black.Think(r, x, y);
        white.Think(r, x, y);
        EXPECT_EQ(probe.Counts().think, 2);  // one counter: the state is shared
        black.Disconnect();
        EXPECT_EQ(probe.Counts().finish, 1);
    }
    EXPECT_EQ(probe.Counts().finish, 2);
}

TEST(CPlayer, RoutineMoveRequest) {
    struct Case {
        const char* file;
        int x, y;
        const char* tail;
    };
    const Case cases[] = {
        {"good.rvs", 3, 4, "fixture|1.500000"},
        {"lower.rvs", 3, 4, "互角です|0.120000"},
        {"nobar.rvs", 4, 3, "no value here"},
        {"nullreply.rvs", -1, -1, "ERROR(null pointer returned)"},
        {"shortreply.rvs", -1, -1, ""},
        {"twochar.rvs", -1, -1, ""},
        {"sjis.rvs", 3, 4, "ポ|2.500000"},
        {"longreply.rvs", 3, 4, nullptr},  // checked below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CPlayer p;
        ASSERT_TRUE(p.Connect(Fixture(c.file)));
        p.m_color = WHITE;
        CGameRecord r;
        int x = 0, y = 0;
        const std::string tail = p.Think(r, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        if (c.tail) {
            EXPECT_EQ(tail, c.tail);
        } else {
            EXPECT_EQ(tail, std::string(255, 'm') + "|1.25" + std::string(27, '0'));
        }
    }
}

TEST(CPlayer, RoutineSeesThePositionOfItsColor) {
    const std::string path = Fixture("good.rvs");
    CFixtureProbe probe(path);
    CPlayer p;
    ASSERT_TRUE(p.Connect(path));
    CGameRecord r;
    r.Play(6, 5, BLACK);
    p.m_color = WHITE;
    int x, y;
    p.Think(r, x, y);
    EXPECT_EQ(probe.Counts().position, MakePositionString(r.Live(), WHITE));
    EXPECT_EQ(probe.Counts().position.substr(0, 2), "0|");
}

TEST(CPlayer, HostBookAnswersForRoutinesThatAskForIt) {
    COpeningTree book;
    ASSERT_TRUE(book.Create());
    ASSERT_TRUE(book.AddLineText("f5d6"));
    const std::string path = Fixture("book.rvs");
    CFixtureProbe probe(path);
    CPlayer p(nullptr, &book);
    ASSERT_TRUE(p.Connect(path));
    CGameRecord r;
    r.Play(6, 5, BLACK);
    p.m_color = WHITE;
    int x, y;
    EXPECT_EQ(p.Think(r, x, y), "定石通りです|0.00");
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(probe.Counts().think, 0);
    // Out of the book the routine is asked.
    r.Play(4, 6, WHITE);
    p.m_color = BLACK;
    EXPECT_EQ(p.Think(r, x, y), "fixture|1.500000");
    EXPECT_EQ(probe.Counts().think, 1);
    // A routine that does not ask for the book is always asked.
    CPlayer q(nullptr, &book);
    ASSERT_TRUE(q.Connect(Fixture("good.rvs")));
    r.GoTo(1);
    q.m_color = WHITE;
    EXPECT_EQ(q.Think(r, x, y), "fixture|1.500000");
    book.Release();
}

TEST(CPlayer, ThinkLibraryMoveRequest) {
    CPlayer p;
    ASSERT_TRUE(p.Connect(Fixture("good.btl")));
    p.m_color = WHITE;
    CGameRecord r;
    int x = 0, y = 0;
    EXPECT_EQ(p.Think(r, x, y), "fixture comment");
    EXPECT_EQ(x, 8);  // column 7, row 0: h1
    EXPECT_EQ(y, 1);

    using Proc = void (*)(int*, int*, int*, int*, int*, int*, const unsigned char**);
    const auto counts = p.m_lib.Find<Proc>("FixtureBtlCounts");
    ASSERT_NE(counts, nullptr);
    int init, finish, think, setup, own, opponent;
    const unsigned char* board;
    counts(&init, &finish, &think, &setup, &own, &opponent, &board);
    EXPECT_EQ(own, 2);
    EXPECT_EQ(opponent, 1);
    EXPECT_EQ(board[27], 2);
    EXPECT_EQ(board[35], 1);

    // A library that leaves the move alone answers (0, 0). Answers beyond the board land on
    // the frame (0 or 9) without adding 1 to them: the column or row may be INT_MAX.
    const struct {
        const char* file;
        int x, y;
    } offBoard[] = {{"untouched.btl", 0, 0}, {"farcolumn.btl", 9, 1}, {"farrow.btl", 0, 9}};
    for (const auto& c : offBoard) {
        SCOPED_TRACE(c.file);
        CPlayer q;
        ASSERT_TRUE(q.Connect(Fixture(c.file)));
        q.m_color = BLACK;
        q.Think(r, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    // A null comment reads as empty.
    CPlayer n;
    ASSERT_TRUE(n.Connect(Fixture("nullcomment.btl")));
    n.m_color = BLACK;
    EXPECT_EQ(n.Think(r, x, y), "");
}

TEST(CPlayer, Setup) {
    struct Case {
        const char* file;
        bool ok;
        bool notice;  // "there is nothing to set"
    };
    const Case cases[] = {
        {"setup.rvs", true, false}, {"good.rvs", true, true},   {"setup.btl", true, false},
        {"good.btl", true, true},   {"v104.rvs", false, false}, {"missing.btl", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CRecordingMessages messages;
        CPlayer p(nullptr, nullptr, &messages);
        ASSERT_TRUE(p.Connect(Fixture("plain.rvs")));
        EXPECT_EQ(p.Setup(Fixture(c.file)), c.ok);
        EXPECT_FALSE(p.IsConnected());  // setup disconnects first and never connects
        if (c.notice) {
            EXPECT_EQ(messages.calls,
                      std::vector<std::string>{"info:確認:設定する項目がありません"});
        } else {
            EXPECT_TRUE(messages.calls.empty());
        }
    }
    // Setup neither initialises nor finishes the plug-in.
    CFixtureProbe probe(Fixture("good.rvs"));
    CPlayer p;
    p.Setup(Fixture("good.rvs"));
    EXPECT_EQ(probe.Counts().init, 0);
    EXPECT_EQ(probe.Counts().finish, 0);
}

}  // namespace
