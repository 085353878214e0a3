// The built Nimbo.rvs loaded the way the host loads it: the exports through dlopen, and a
// whole game through the host's CPlayer.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <cstring>
#include <string>

#include "book/BookBoard.h"
#include "players/CPlayer.h"
#include "players/contract/RvsInterface.h"
#include "tests/plugins/nimbo/plugin/NimboModuleFixture.h"
#include "tests/support/PlayerGame.h"

namespace {

using NimboPosStateProc = int (*)(const signed char*, int, int, int);

using NimboModule = NimboModuleFixture;

TEST_F(NimboModule, ExportsTheContract) {
    const auto version = Lookup<RvsVersionProc>("RvsVersion");
    const auto info = Lookup<RvsInfoProc>("RvsInfo");
    const auto setup = Lookup<RvsSetupProc>("RvsSetup");
    const auto init = Lookup<RvsInitProc>("RvsInit");
    const auto finish = Lookup<RvsFinishProc>("RvsFinish");
    const auto clientBook = Lookup<RvsClientOpeningBookProc>("RvsClientOpeningBook");
    const auto think = Lookup<RvsThinkProc>("RvsThink");
    ASSERT_TRUE(version && info && setup && init && finish && clientBook && think);
    EXPECT_EQ(version(), 103);
    EXPECT_STREQ(info(), "Nimbo");
    // No settings stored in this run: the host's book is asked first by default.
    EXPECT_EQ(clientBook(), 1);
    // Without a window there is no dialog: reported as cancelled.
    EXPECT_EQ(setup(nullptr), 0);
    // Two players sharing the library: two uses, both ready.
    EXPECT_EQ(init(nullptr), 1);
    EXPECT_EQ(init(nullptr), 1);
    finish(nullptr);
    finish(nullptr);
    EXPECT_EQ(think(nullptr, "*|short"), nullptr);
    EXPECT_EQ(think(nullptr, nullptr), nullptr);
}

TEST_F(NimboModule, PosStateLeavesTheBoardUntouched) {
    const auto posState = Lookup<NimboPosStateProc>("NimboPosState");
    ASSERT_NE(posState, nullptr);
    const BookBoard start = BookStartBoard();
    signed char cells[91];
    std::memcpy(cells, start.cells.data(), sizeof cells);
    EXPECT_EQ(posState(cells, BookSquare(1, 1), BOOK_BLACK, 0), 0);
    // The four first moves are one up to symmetry and value the same.
    const int first = posState(cells, BookSquare(6, 5), BOOK_BLACK, 0);
    for (int square : {BookSquare(5, 6), BookSquare(4, 3), BookSquare(3, 4)})
        EXPECT_EQ(posState(cells, square, BOOK_BLACK, 0), first) << square;
    EXPECT_EQ(std::memcmp(cells, start.cells.data(), sizeof cells), 0);
}

// Cells that form no position, a side that is neither colour, or a square off the board are
// valued 0 without the search running outside the board (the sanitizer build would see it).
TEST_F(NimboModule, PosStateValuesABoardThatIsNoPositionAsZero) {
    const auto posState = Lookup<NimboPosStateProc>("NimboPosState");
    ASSERT_NE(posState, nullptr);
    const BookBoard start = BookStartBoard();
    struct CCase {
        const char* what;
        int cell;  // changed cell, -1 for none
        signed char value;
        int square;
        int side;
    };
    const CCase cases[] = {
        {"all cells zero", -2, 0, BookSquare(6, 5), BOOK_BLACK},
        {"a stone on the border", 9 * 5 + 9, BOOK_WHITE, BookSquare(6, 5), BOOK_BLACK},
        {"a square holding 7", BookSquare(1, 1), 7, BookSquare(6, 5), BOOK_BLACK},
        {"side 0", -1, 0, BookSquare(6, 5), 0},
        {"square -5", -1, 0, -5, BOOK_BLACK},
        {"square 91", -1, 0, 91, BOOK_BLACK},
        {"square 1000", -1, 0, 1000, BOOK_BLACK},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.what);
        signed char cells[91];
        std::memcpy(cells, start.cells.data(), sizeof cells);
        if (c.cell == -2) std::memset(cells, 0, sizeof cells);
        if (c.cell >= 0) cells[c.cell] = c.value;
        EXPECT_EQ(posState(cells, c.square, c.side, 0), 0);
    }
}

// Shallow searches stored for the module, which reads them when it is loaded, and removed
// again at the end of the test. The game still passes through every phase: the midgame search
// down to 11 empty squares, the win-loss-draw search at 10 and 9, the exact one from 8.
class CQuickNimboSettings {
public:
    CQuickNimboSettings() {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.setValue(QStringLiteral("Nimbo/Depth"), 3);
        store.setValue(QStringLiteral("Nimbo/KansakiDepth"), 8);
        store.setValue(QStringLiteral("Nimbo/HisshoDepth"), 10);
        store.sync();
    }
    ~CQuickNimboSettings() {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.remove(QStringLiteral("Nimbo"));
        store.sync();
    }
    CQuickNimboSettings(const CQuickNimboSettings&) = delete;
    CQuickNimboSettings& operator=(const CQuickNimboSettings&) = delete;
};

TEST(NimboPlayer, ConnectsAndPlaysAWholeLegalGame) {
    const CQuickNimboSettings quick;
    CPlayer player;
    ASSERT_TRUE(player.Connect(NIMBO_MODULE_PATH));
    EXPECT_EQ(player.m_kind, PLAYER_ROUTINE);
    EXPECT_EQ(player.Name(), "Nimbo");
    ASSERT_NO_FATAL_FAILURE(ExpectWholeLegalGame(player));
    player.Disconnect();
}

}  // namespace
