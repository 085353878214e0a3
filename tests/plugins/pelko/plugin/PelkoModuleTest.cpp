// The built Pelko.rvs loaded the way the host loads it: its exports through dlopen, the first
// move from its opening lines, and whole games through the host's CPlayer.
#include <gtest/gtest.h>

#include <QSettings>
#include <QString>
#include <string>

#include "encoding/Cp932.h"
#include "players/CPlayer.h"
#include "players/contract/RvsInterface.h"
#include "tests/plugins/pelko/plugin/PelkoModuleFixture.h"
#include "tests/support/PlayerGame.h"

namespace {

using PelkoModule = PelkoModuleFixture;

// A name the module does not export comes back from Lookup as null, which is how the three absent
// functions are checked.
TEST_F(PelkoModule, ExportsTheContractWithoutInitFinishOrClientBook) {
    const auto version = Lookup<RvsVersionProc>("RvsVersion");
    const auto info = Lookup<RvsInfoProc>("RvsInfo");
    const auto setup = Lookup<RvsSetupProc>("RvsSetup");
    const auto think = Lookup<RvsThinkProc>("RvsThink");
    // Fatal, because the pointers are called further down.
    ASSERT_TRUE(version && info && setup && think);
    EXPECT_EQ(Lookup<RvsInitProc>("RvsInit"), nullptr);
    EXPECT_EQ(Lookup<RvsFinishProc>("RvsFinish"), nullptr);
    EXPECT_EQ(Lookup<RvsClientOpeningBookProc>("RvsClientOpeningBook"), nullptr);
    EXPECT_EQ(version(), 103);
    EXPECT_STREQ(info(), "Pelko");
    EXPECT_EQ(setup(nullptr), 0) << "without a window there is no dialog";
    // A position that is too short or null gets a null answer, not a reply text.
    EXPECT_EQ(think(nullptr, "*|short"), nullptr);
    EXPECT_EQ(think(nullptr, nullptr), nullptr);
}

TEST_F(PelkoModule, AnswersTheStartPositionFromItsLines) {
    const auto think = Lookup<RvsThinkProc>("RvsThink");
    ASSERT_NE(think, nullptr);
    // The part before the bar is the side to move, here black; then come 64 cells row by row from
    // a1, with * for black and 0 for white.
    const char* start = "*|---------------------------0*------*0---------------------------";
    const char* reply = think(nullptr, start);
    ASSERT_NE(reply, nullptr);
    EXPECT_EQ(Cp932ToUtf8(reply), "F5|Pelko  定石だもんね。|0.000000");
}

// Settings stored before the module is loaded: read at load.
class CStoredPelkoSettings {
public:
    CStoredPelkoSettings(int depth, int perfect, int joseki) {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.setValue(QStringLiteral("Pelko/Depth"), depth);
        store.setValue(QStringLiteral("Pelko/Perfect"), perfect);
        store.setValue(QStringLiteral("Pelko/UseJoseki"), joseki);
        // Writes the values out before the module is connected and reads them.
        store.sync();
    }
    // Runs even when a failed assertion leaves the test early, so no settings stay behind for
    // other tests.
    ~CStoredPelkoSettings() {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.remove(QStringLiteral("Pelko"));
        store.sync();
    }
    // A copy's destructor would remove the stored settings while the first object still needs
    // them.
    CStoredPelkoSettings(const CStoredPelkoSettings&) = delete;
    CStoredPelkoSettings& operator=(const CStoredPelkoSettings&) = delete;
};

TEST(PelkoPlayer, ConnectsAndPlaysWholeLegalGames) {
    // One game setup answers from the opening lines, the other has to search from the first move.
    for (int joseki : {1, 0}) {
        const CStoredPelkoSettings stored(3, 10, joseki);
        CPlayer player;
        ASSERT_TRUE(player.Connect(PELKO_MODULE_PATH));
        EXPECT_EQ(player.m_kind, PLAYER_ROUTINE);
        EXPECT_EQ(player.Name(), "Pelko");
        // A fatal failure inside the helper returns only from the helper; this macro ends the test
        // as well.
        ASSERT_NO_FATAL_FAILURE(ExpectWholeLegalGame(player));
        player.Disconnect();
    }
}

}  // namespace
