// Passes and forced moves after a computer move, for each AutoPass and AutoPut setting.
#include <gtest/gtest.h>

#include "tests/controller/ControllerTestSupport.h"

namespace {

// After black's a5 the standard routine answers h1, and black then has no legal move.
const char* kPassGame =
    "d3c5e6e3c3f7b5b3c2c1e2f5a3c6g5h5f4g3g6c4e8a4e7f1a2f2e1f6d2f3b2h6d6b1h4b4g1h2g2c7h7a1d7d8g4d1b7"
    "f8";
// After black's a6 the standard routine answers a8, and black then has only c4.
const char* kPutGame =
    "e6f4f3f2g2d6f1e3d3f6c6g1e7b6c5d7g3d2g5g6a7f5h6e8c1c7h1a5e1g4c8h3f7b8h4d1b7d8c3h2";

class PassAndPut : public ControllerTest {
protected:
    void StartFrom(const char* game) {
        Load(game);
        C().StartGame();
        ASSERT_EQ(C().State().m_turn, BLACK);
        ASSERT_EQ(C().State().m_playing, 1);
    }
    // The output lines after the first `from`.
    std::vector<std::string> OutputFrom(size_t from) {
        return {m_port.output.begin() + static_cast<long>(from), m_port.output.end()};
    }
};

TEST_F(PassAndPut, HumanPassAnnouncedThenTheComputerMovesAgain) {
    for (int autoPass : {0, 1}) {
        SCOPED_TRACE(autoPass);
        m_port.ClearRecords();
        m_settings.AutoPass = autoPass;
        StartFrom(kPassGame);
        const int before = R().Length();
        Click(1, 5);  // a5
        ASSERT_GE(m_port.output.size(), 3u);
        EXPECT_EQ(m_port.output[0], "USER(黒)> a5");
        EXPECT_EQ(m_port.output[1].substr(0, 15), "COM(白)> h1 = ");
        EXPECT_EQ(m_port.output[2].substr(0, 10), "COM(白)> ");  // white again
        EXPECT_EQ(m_port.Asked("黒はパスです"), autoPass ? 0 : 1);
        EXPECT_GE(R().Length(), before + 3);
        C().Execute(CommandId::BoardReset);
    }
}

TEST_F(PassAndPut, ForcedMoveOnlyWithAutoPut) {
    for (int autoPut : {0, 1}) {
        SCOPED_TRACE(autoPut);
        m_port.ClearRecords();
        m_settings.AutoPut = autoPut;
        StartFrom(kPutGame);
        Click(1, 6);  // a6
        ASSERT_GE(m_port.output.size(), 2u);
        EXPECT_EQ(m_port.output[1].substr(0, 15), "COM(白)> a8 = ");
        if (autoPut) {
            ASSERT_GE(m_port.output.size(), 4u);
            EXPECT_EQ(m_port.output[2], "指定打ち(黒)> c4");
            EXPECT_EQ(m_port.output[3].substr(0, 10), "COM(白)> ");  // the computer answers it
        } else {
            EXPECT_EQ(m_port.output.size(), 2u);
            EXPECT_EQ(C().State().m_turn, BLACK);  // waits for the human's only move
        }
        C().Execute(CommandId::BoardReset);
    }
}

TEST_F(PassAndPut, ForcedMoveThenTheComputerPasses) {
    // White to move plays a5; black's only answer is a6, after which white cannot move.
    const char* rows[8] = {"*.......", "O..O....", "*O.O....", "*O......",
                           "........", "........", "........", "........"};
    CBoard start;
    start.cells.fill(EMPTY);
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x)
            start.Set(x, y,
                      rows[y - 1][x - 1] == '*'   ? BLACK
                      : rows[y - 1][x - 1] == 'O' ? WHITE
                                                  : EMPTY);
    for (int autoPass : {0, 1}) {
        SCOPED_TRACE(autoPass);
        m_port.ClearRecords();
        m_settings.AutoPut = 1;
        m_settings.AutoPass = autoPass;
        R().SetStart(start);
        C().SetFirstColor(WHITE);
        C().StartGame();
        ASSERT_EQ(m_port.output.size(), 2u);
        EXPECT_EQ(m_port.output[0].substr(0, 15), "COM(白)> a5 = ");
        EXPECT_EQ(m_port.output[1], "指定打ち(黒)> a6");
        EXPECT_EQ(m_port.Asked("白はパスです"), autoPass ? 0 : 1);
        EXPECT_EQ(C().State().m_turn, BLACK);  // the human is to move again
        EXPECT_EQ(C().State().m_playing, 1);
    }
}

TEST_F(PassAndPut, HumanAgainstHumanAnnouncesPassesAfterTheMove) {
    m_settings.WhitePlayer = 0;
    // Black's a5 leaves white (the human here) with h1 and black then without a move.
    StartFrom(kPassGame);
    Click(1, 5);
    EXPECT_EQ(C().State().m_turn, WHITE);
    Click(8, 1);  // white's h1: black must pass
    EXPECT_EQ(m_port.Asked("黒はパスです"), 1);
    EXPECT_EQ(C().State().m_turn, WHITE);
    EXPECT_EQ(m_port.output, (std::vector<std::string>{"USER(黒)> a5", "USER(白)> h1"}));
}

}  // namespace
