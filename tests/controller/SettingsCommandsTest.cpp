// The command 環境設定 through the fake port: the game it stops, what OK takes from the sheet,
// the redraw and the new opening book with its report, and the rule chosen on the sheet
// counting the next finished game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "tests/controller/ControllerTestSupport.h"

namespace fs = std::filesystem;

namespace {

class SettingsCommandTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        m_dir = fs::temp_directory_path() /
                ("orvalis-settings-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string Book(const char* name, const char* text) {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The sheet ends with OK after `change` has been made to its copy.
    void SheetOk(std::function<void(CSettings&)> change) {
        m_port.settingsSheet = [change = std::move(change)](CSettings& s) {
            change(s);
            return true;
        };
    }
    bool Logged(const std::string& entry) const {
        return std::find(m_port.log.begin(), m_port.log.end(), entry) != m_port.log.end();
    }
    fs::path m_dir;
};

TEST_F(SettingsCommandTest, OpeningStopsTheGameAndItDoesNotRestart) {
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "cancel");
        C().Execute(CommandId::Start);
        ASSERT_EQ(C().State().m_playing, 1);
        bool playingWhileShown = true;
        m_port.settingsSheet = [&](CSettings&) {
            playingWhileShown = C().State().m_playing != 0;
            return ok;
        };
        ASSERT_TRUE(C().IsEnabled(CommandId::Settings));
        C().Execute(CommandId::Settings);
        EXPECT_FALSE(playingWhileShown);
        EXPECT_EQ(C().State().m_playing, 0);
        EXPECT_EQ(R().Length(), 0);
    }
    // Also in setup mode the sheet opens.
    C().Execute(CommandId::SetupMode);
    EXPECT_TRUE(C().IsEnabled(CommandId::Settings));
}

TEST_F(SettingsCommandTest, CancelKeepsEverySettingAndReportsNothing) {
    const CSettings before = m_settings;
    m_port.settingsSheet = [](CSettings& s) {
        s.BoardColor = 0x010203;
        s.Rule = 0;
        return false;
    };
    C().Execute(CommandId::Settings);
    EXPECT_EQ(m_settings.BoardColor, before.BoardColor);
    EXPECT_EQ(m_settings.Rule, before.Rule);
    EXPECT_TRUE(m_port.output.empty());
    EXPECT_EQ(m_port.redraws, 0);
    EXPECT_FALSE(Logged("brushes"));
}

TEST_F(SettingsCommandTest, OkTakesTheSheetsValuesOnlyAndRedrawsInTheNewColours) {
    const CSettings before = m_settings;
    SheetOk([](CSettings& s) {
        s.BoardColor = 0x010203;
        s.ShowStatusSpace = 0;
        s.ThinkDelay = 60000;
        s.BestFileName = QStringLiteral("/some/where/Nimbo.rvs");
        // Typed by hand, longer than a stored text holds: cut to its 259 bytes.
        s.SoundFileName = QString(300, 'w');
        // Not the sheet's to change: the player choice and the playback interval.
        s.BlackPlayer = 1;
        s.BlackComName = QStringLiteral("/x.rvs");
        s.PlayRecordDelay = 5;
    });
    bool brushesFirst = false;
    m_port.onRedraw = [&] { brushesFirst = Logged("brushes"); };
    C().Execute(CommandId::Settings);
    EXPECT_EQ(m_settings.BoardColor, 0x010203);
    EXPECT_EQ(m_settings.ShowStatusSpace, 0);
    EXPECT_EQ(m_settings.ThinkDelay, 60000);
    EXPECT_EQ(m_settings.BestFileName, QStringLiteral("/some/where/Nimbo.rvs"));
    EXPECT_EQ(m_settings.SoundFileName, QString(259, 'w'));
    EXPECT_EQ(m_settings.BlackPlayer, before.BlackPlayer);
    EXPECT_EQ(m_settings.BlackComName, before.BlackComName);
    EXPECT_EQ(m_settings.PlayRecordDelay, before.PlayRecordDelay);
    EXPECT_EQ(m_port.redraws, 1);
    EXPECT_TRUE(brushesFirst);
}

// Every OK throws the book away and reads the file again, reporting the lines from f5 now in
// it; a missing or bad file gets its message and leaves the new book as far as it was read.
TEST_F(SettingsCommandTest, OkReadsTheJosekiFileIntoANewBook) {
    const std::string two = Book("two.jsk", "f5d6c3\nf5f6e6\n");
    const std::string bad = Book("bad.jsk", "f5d6\nf5f5\n");
    const std::string edited = Book("edited.jsk", "f5f4\n");
    struct Case {
        std::string file;
        const char* message;  // the box, if any
        const char* line;     // the output line
        const char* search;   // the joseki search after f5 (the first output line)
    };
    const Case cases[] = {
        {two, nullptr, "定石読み込み> 2 個の定石を読み込みました", "定石探索> d6 f6"},
        // The same name again: the file has been edited meanwhile.
        {edited, nullptr, "定石読み込み> 1 個の定石を読み込みました", "定石探索> f4"},
        {(m_dir / "missing.jsk").string(), "定石ファイルが見つかりません",
         "定石読み込み> 1 個の定石を読み込みました", "定石探索> 現在の手に定石はありません"},
        {bad, "不正な定石です\n\nError Line: 2", "定石読み込み> 1 個の定石を読み込みました",
         "定石探索> d6"},
    };
    Load("f5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (c.file == edited) {
            // The sheet keeps the name; the file behind it changes.
            fs::copy_file(edited, two, fs::copy_options::overwrite_existing);
            SheetOk([&](CSettings& s) { s.JosekiFileName = QString::fromStdString(two); });
        } else {
            SheetOk([&](CSettings& s) { s.JosekiFileName = QString::fromStdString(c.file); });
        }
        m_port.ClearRecords();
        C().Execute(CommandId::Settings);
        if (c.message)
            EXPECT_EQ(m_port.asked, std::vector<std::string>{c.message});
        else
            EXPECT_TRUE(m_port.asked.empty());
        EXPECT_EQ(m_port.output, std::vector<std::string>{c.line});
        m_port.ClearRecords();
        C().Execute(CommandId::JosekiSearch);
        ASSERT_FALSE(m_port.output.empty());
        EXPECT_EQ(m_port.output[0], c.search);
    }
}

// A finished position from the layout: X black, O white, . empty; rows 1 to 8 from the top.
CBoard Position(const char* const (&rows)[8]) {
    CBoard board;
    for (int y = 1; y <= 8; ++y)
        for (int x = 1; x <= 8; ++x) {
            const char c = rows[y - 1][x - 1];
            board.Set(x, y, c == 'X' ? BLACK : c == 'O' ? WHITE : EMPTY);
        }
    return board;
}

// 30 black, 20 white and 14 empty squares that neither side can play on.
const char* const kThirtyToTwenty[8] = {
    "XXXX.OOO", "XXXX.OOO", "O.XXX..X", "XXXXXX.O", "XXXXXXOO", "XX.X.X.O", "O...O..O", "OOXOOXOO",
};
// White alone: 40 discs and 24 empty squares.
const char* const kNoneToForty[8] = {
    "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "OOOOOOOO", "........", "........", "........",
};

// The rule chosen on the sheet counts the next game that ends: starting on a finished position
// goes through the end of the game to its result dialog.
TEST_F(SettingsCommandTest, TheRuleOfTheSheetCountsTheEndOfTheNextGame) {
    struct Case {
        const char* const (*rows)[8];
        int rule;
        const char* result;
    };
    const Case cases[] = {
        {&kThirtyToTwenty, 1, "終局 - 30 対 20|黒の 10 石勝ちです"},
        {&kThirtyToTwenty, 0, "終局 - 37 対 27|黒の 10 石勝ちです"},
        {&kThirtyToTwenty, 2, "終局 - 44 対 20|黒の 24 石勝ちです"},
        {&kNoneToForty, 1, "終局 - 0 対 40|白の 40 石勝ちです"},
        {&kNoneToForty, 0, "終局 - 0 対 64|白の 64 石勝ちです"},
        {&kNoneToForty, 2, "終局 - 0 対 64|白の 64 石勝ちです"},
    };
    // The default rule is the American one.
    EXPECT_EQ(CSettings().Rule, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const CBoard board = Position(*c.rows);
        ASSERT_FALSE(board.HasMove(BLACK) || board.HasMove(WHITE));
        R().SetStart(board);
        SheetOk([&](CSettings& s) { s.Rule = c.rule; });
        C().Execute(CommandId::Settings);
        m_port.ClearRecords();
        C().Execute(CommandId::Start);
        EXPECT_EQ(m_port.gameEnds, std::vector<std::string>{c.result});
    }
}

}  // namespace
