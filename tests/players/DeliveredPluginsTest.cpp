// The delivered think libraries through the host's real loader and CPlayer.
#include <gtest/gtest.h>

#include "players/CPlayer.h"
#include "players/CPluginCatalog.h"
#include "tests/players/PlayerTestSupport.h"
#include "tests/support/PlayerGame.h"

namespace {

TEST(DeliveredPlugins, ConnectNameThinkAndSetup) {
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {{ORVALIS_RILO_PATH, "Rilo"}, {ORVALIS_PIPA_PATH, "Pipa"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingMessages messages;
        CPlayer player(nullptr, nullptr, &messages);
        ASSERT_TRUE(player.Connect(c.path));
        EXPECT_EQ(player.m_kind, PLAYER_THINKLIB);
        EXPECT_EQ(player.Name(), c.name);
        // A whole game against itself: every answer is legal.
        ASSERT_NO_FATAL_FAILURE(ExpectWholeLegalGame(player));
        // Neither has settings of its own.
        EXPECT_TRUE(player.Setup(c.path));
        EXPECT_EQ(messages.calls, std::vector<std::string>{"info:確認:設定する項目がありません"});
    }
}

TEST(DeliveredPlugins, FoundInTheProgramDirectory) {
    CPluginCatalog catalog;
    ScanPlugins(catalog, {}, ORVALIS_PROGRAM_DIR);
    std::vector<std::string> names(catalog.names.begin(), catalog.names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Rilo"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Pipa"), names.end());
}

}  // namespace
