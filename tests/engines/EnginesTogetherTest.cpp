// The delivered engines loaded into one process beside the host's own opening tree, the way
// the program holds them: each module keeps its own tree and settings, and none of them
// changes the host's tree or another module's.
#include <gtest/gtest.h>

#include <string>

#include "book/BookBoard.h"
#include "book/COpeningTree.h"
#include "model/CGameRecord.h"
#include "model/Colors.h"
#include "model/SquareText.h"
#include "players/CPlayer.h"

namespace {

// Nimbo's joseki file (written by the test environment before anything is loaded) answers f5 with
// d6; the host's tree answers it with f6.
constexpr const char* kHostLine = "f5f6e6f4";

TEST(EnginesTogether, EachModuleAnswersFromItsOwnTreeAndTheHostTreeStaysItsOwn) {
    COpeningTree host;
    ASSERT_TRUE(host.Create());
    ASSERT_TRUE(host.AddLineText(kHostLine));
    const int hostLines = host.CountLines();
    CGameRecord record;
    record.Play(6, 5, BLACK);
    const BookBoard afterF5 = ToBookBoard(record.Live());
    ASSERT_EQ(host.FindMove(afterF5, BOOK_UNIFORM, -1), BookSquare(6, 6));

    // Both players share the host's tree, as the program's players do; Nimbo's ClientJoseki
    // is off, so its replies are its own.
    CPlayer nimbo(nullptr, &host);
    CPlayer rilo(nullptr, &host);
    ASSERT_TRUE(nimbo.Connect(NIMBO_MODULE_PATH));
    ASSERT_TRUE(rilo.Connect(RILO_MODULE_PATH));
    EXPECT_EQ(host.CountLines(), hostLines) << "loading Nimbo's joseki file left the host's alone";

    nimbo.m_color = WHITE;
    int x = 0, y = 0;
    const std::string tail = nimbo.Think(record, x, y);
    EXPECT_EQ(SquareText(x, y), "d6");
    EXPECT_EQ(tail, "定石通りです|0.000000");

    rilo.m_color = WHITE;
    rilo.Think(record, x, y);
    EXPECT_TRUE(record.CanPut(x, y, WHITE)) << x << "," << y;

    EXPECT_EQ(host.FindMove(afterF5, BOOK_UNIFORM, -1), BookSquare(6, 6));
    nimbo.Disconnect();
    rilo.Disconnect();
    EXPECT_EQ(host.CountLines(), hostLines);
    EXPECT_EQ(host.FindMove(afterF5, BOOK_UNIFORM, -1), BookSquare(6, 6));
    host.Release();
}

// Pelko fills its own tree with its 2460 built-in lines when it loads; beside Nimbo and the
// host, each of the three trees keeps its own lines.
TEST(EnginesTogether, PelkoAnswersFromItsBuiltInLinesBesideNimboAndTheHost) {
    COpeningTree host;
    ASSERT_TRUE(host.Create());
    ASSERT_TRUE(host.AddLineText(kHostLine));
    const int hostLines = host.CountLines();
    CGameRecord record;
    record.Play(6, 5, BLACK);

    CPlayer nimbo(nullptr, &host);
    CPlayer pelko(nullptr, &host);
    ASSERT_TRUE(nimbo.Connect(NIMBO_MODULE_PATH));
    ASSERT_TRUE(pelko.Connect(PELKO_MODULE_PATH));
    EXPECT_EQ(host.CountLines(), hostLines) << "Pelko's lines went into its own tree";

    pelko.m_color = WHITE;
    int x = 0, y = 0;
    // After f5 every built-in line goes on with f6 or d6.
    for (int i = 0; i < 4; ++i) {
        const std::string tail = pelko.Think(record, x, y);
        EXPECT_TRUE(SquareText(x, y) == "f6" || SquareText(x, y) == "d6") << SquareText(x, y);
        EXPECT_EQ(tail, "Pelko  定石だもんね。|0.000000");
    }
    // Nimbo still answers from its own file, and along Nimbo's line Pelko goes on with legal
    // moves of its own.
    nimbo.m_color = WHITE;
    EXPECT_EQ(nimbo.Think(record, x, y), "定石通りです|0.000000");
    EXPECT_EQ(SquareText(x, y), "d6");
    record.Play(4, 6, WHITE);
    record.Play(3, 3, BLACK);
    record.Play(4, 3, WHITE);
    record.Play(3, 4, BLACK);
    pelko.m_color = WHITE;
    pelko.Think(record, x, y);
    EXPECT_TRUE(record.CanPut(x, y, WHITE)) << x << "," << y;

    pelko.Disconnect();
    nimbo.Disconnect();
    EXPECT_EQ(host.CountLines(), hostLines);
    host.Release();
}

}  // namespace
