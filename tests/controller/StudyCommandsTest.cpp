// The study commands through the fake port: the joseki search on a small book and the
// best-move search with fixture plug-ins, their enabling, texts, busy state and marks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/controller/ControllerTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kOther = 0x123456;

const char* const kIllegalBoxStart =
    "コンピュータが不正な位置に置こうとしました\n外部リバーシルーチンのエラーです\n\n";

class StudyTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        m_dir = fs::temp_directory_path() /
                ("orvalis-study-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
        // Two lines from f5: the book knows f5 (and its three mirror images) at the start and
        // d6 and f6 after f5.
        const std::string book = (m_dir / "small.jsk").string();
        std::ofstream(book, std::ios::binary) << "f5d6c3\nf5f6e6\n";
        m_settings.JosekiFileName = QString::fromStdString(book);
        C().LoadBook();
        m_settings.OtherColor = kOther;
        m_settings.BestFileName = ORVALIS_FIXTURE_DIR "/good.rvs";
        m_port.ClearRecords();
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // The record as the command leaves it must be the one it found.
    void ExpectRecord(const std::string& moves) {
        EXPECT_EQ(Moves(), moves);
        EXPECT_EQ(R().Current(), R().Length());
    }
    fs::path m_dir;
};

}  // namespace

TEST_F(StudyTest, JosekiSearchListsAndMarksTheBookMovesInListOrder) {
    ASSERT_TRUE(C().IsEnabled(CommandId::JosekiSearch));
    C().Execute(CommandId::JosekiSearch);
    EXPECT_EQ(m_port.output, std::vector<std::string>{"定石探索> f5 e6 c4 d3"});
    EXPECT_TRUE(m_port.asked.empty());
    // Drawn over the redrawn board, in the colour of the legal-square hints.
    EXPECT_EQ(m_port.redraws, 1);
    EXPECT_EQ(m_port.marks, (std::vector<std::string>{"f5", "e6", "c4", "d3"}));
    EXPECT_EQ(m_port.markColor, kOther);
    ExpectRecord("");
    // The marks are gone at the next full redraw.
    m_port.Redraw();
    EXPECT_TRUE(m_port.marks.empty());
}

// Outside a game the side to move is derived from the record first: after f5, loaded without
// a game, the turn still says black but the search is for white.
TEST_F(StudyTest, JosekiSearchSettlesTheSideToMoveOutsideAGame) {
    Load("f5");
    ASSERT_EQ(C().State().m_turn, BLACK);
    C().Execute(CommandId::JosekiSearch);
    EXPECT_EQ(C().State().m_turn, WHITE);
    EXPECT_EQ(m_port.output, std::vector<std::string>{"定石探索> d6 f6"});
    EXPECT_EQ(m_port.marks, (std::vector<std::string>{"d6", "f6"}));
    ExpectRecord("f5");
}

TEST_F(StudyTest, JosekiSearchOutsideTheBookSaysSoAndMarksNothing) {
    Load("f5f4");
    C().Execute(CommandId::JosekiSearch);
    EXPECT_EQ(m_port.output, std::vector<std::string>{"定石探索> 現在の手に定石はありません"});
    EXPECT_EQ(m_port.asked, std::vector<std::string>{"現在の手に定石はありません"});
    EXPECT_TRUE(m_port.marks.empty());
    EXPECT_EQ(m_port.redraws, 0);
    ExpectRecord("f5f4");
}

TEST_F(StudyTest, BothCommandsNeedTheirFileALegalMoveAndNoSetupMode) {
    const CommandId both[] = {CommandId::JosekiSearch, CommandId::BestMove};
    for (CommandId id : both) EXPECT_TRUE(C().IsEnabled(id)) << static_cast<int>(id);

    // Neither side can move: one disc left on an otherwise empty board, and a full board.
    const struct {
        const char* what;
        int filled;
    } ended[] = {{"one disc", 1}, {"64 discs", 64}};
    for (const auto& c : ended) {
        SCOPED_TRACE(c.what);
        CBoard& live = R().Live();
        for (int i = 0; i < 64; ++i) live.Set(i % 8 + 1, i / 8 + 1, i < c.filled ? BLACK : EMPTY);
        C().UpdateTurn();
        for (CommandId id : both) EXPECT_FALSE(C().IsEnabled(id)) << static_cast<int>(id);
    }
    R().SetStandardStart();
    C().UpdateTurn();

    C().Execute(CommandId::SetupMode);
    ASSERT_TRUE(C().State().m_setupMode);
    for (CommandId id : both) EXPECT_FALSE(C().IsEnabled(id)) << static_cast<int>(id);
    C().Execute(CommandId::SetupMode);
    ASSERT_FALSE(C().State().m_setupMode);

    m_settings.JosekiFileName.clear();
    EXPECT_FALSE(C().IsEnabled(CommandId::JosekiSearch));
    EXPECT_TRUE(C().IsEnabled(CommandId::BestMove));
    m_settings.BestFileName.clear();
    EXPECT_FALSE(C().IsEnabled(CommandId::BestMove));
}

// good.rvs answers "C4|fixture|1.500000" whatever it is asked.
TEST_F(StudyTest, BestMoveSearchReportsMovesTheCursorAndMarksTheSquare) {
    const std::string caption = m_port.caption;
    ASSERT_TRUE(C().IsEnabled(CommandId::BestMove));
    C().Execute(CommandId::BestMove);
    EXPECT_EQ(m_port.statuses, (std::vector<std::string>{"Fixture が最善手を探索しています", "",
                                                         "c4 が最善手です"}));
    EXPECT_EQ(m_port.captions, (std::vector<std::string>{"少しお待ちください...", caption}));
    EXPECT_EQ(m_port.caption, caption);
    EXPECT_EQ(m_port.waitCursors, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_port.log,
              (std::vector<std::string>{"busy", "idle", "out:最善手探索> c4 が最善手です"}));
    EXPECT_FLOAT_EQ(C().State().m_evalValue, 1.5f);
    EXPECT_EQ(C().KeyX(), 3);
    EXPECT_EQ(C().KeyY(), 4);
    EXPECT_EQ(m_port.redraws, 1);
    EXPECT_EQ(m_port.marks, std::vector<std::string>{"c4"});
    EXPECT_EQ(m_port.markColor, kOther);
    EXPECT_TRUE(m_port.asked.empty());
    ExpectRecord("");
    // The search's own player is gone; the game's players are untouched.
    EXPECT_FALSE(C().Player(BLACK).IsConnected());
    EXPECT_FALSE(C().Player(WHITE).IsConnected());
}

TEST_F(StudyTest, WithTheKeyboardCursorOnTheCursorFrameShowsTheBestMove) {
    m_settings.KeyCursor = 1;
    int drawnKeyX = 0, drawnKeyY = 0;
    m_port.onRedraw = [&] {
        drawnKeyX = C().KeyX();
        drawnKeyY = C().KeyY();
    };
    C().Execute(CommandId::BestMove);
    EXPECT_EQ(m_port.output, std::vector<std::string>{"最善手探索> c4 が最善手です"});
    // The board is redrawn with the cursor already on c4, and nothing is drawn over it.
    EXPECT_EQ(drawnKeyX, 3);
    EXPECT_EQ(drawnKeyY, 4);
    EXPECT_TRUE(m_port.marks.empty());
}

TEST_F(StudyTest, ADeletedBestMoveFileStaysEnabledAndReportsTheFailedConnection) {
    const std::string path = (m_dir / "gone.rvs").string();
    m_settings.BestFileName = QString::fromStdString(path);
    ASSERT_TRUE(C().IsEnabled(CommandId::BestMove));
    C().Execute(CommandId::BestMove);
    EXPECT_EQ(m_port.asked, std::vector<std::string>{path + "の接続に失敗しました"});
    EXPECT_TRUE(m_port.output.empty());
    EXPECT_TRUE(m_port.statuses.empty());
    EXPECT_TRUE(m_port.captions.empty());
    EXPECT_EQ(m_port.redraws, 0);
    EXPECT_EQ(C().KeyX(), 1);
    EXPECT_EQ(C().KeyY(), 1);
}

TEST_F(StudyTest, AnIllegalAnswerShowsTheErrorBoxAndChangesNothingElse) {
    const struct {
        const char* file;
        const char* square;
    } cases[] = {
        {"good.btl", "[8, 1]"},         // h1, not a legal move
        {"farcolumn.btl", "[9, 1]"},    // a column off the board
        {"nullreply.rvs", "[-1, -1]"},  // no reply at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        m_port.ClearRecords();
        m_port.redraws = 0;
        m_settings.BestFileName = QString(ORVALIS_FIXTURE_DIR "/") + c.file;
        C().Execute(CommandId::BestMove);
        EXPECT_EQ(m_port.asked,
                  std::vector<std::string>{std::string(kIllegalBoxStart) + c.square +
                                           " - 外部リバーシルーチンの指定した位置\n"});
        EXPECT_TRUE(m_port.output.empty());
        EXPECT_EQ(m_port.status, "");
        EXPECT_EQ(m_port.redraws, 0);
        EXPECT_TRUE(m_port.marks.empty());
        EXPECT_EQ(C().KeyX(), 1);
        EXPECT_EQ(C().KeyY(), 1);
        ExpectRecord("");
    }
}
