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

}  // namespace
