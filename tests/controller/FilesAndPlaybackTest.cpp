// Record files, the clipboard and record playback through the controller.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "records/RecordFile.h"
#include "tests/controller/ControllerTestSupport.h"

namespace fs = std::filesystem;

namespace {

using FileTest = ControllerFileTest;

// The record is saved while stepped back to move 2 of 3. Reopening must bring back all three moves
// and also that position, so the file has to carry the index shown as well as the move list.
TEST_F(FileTest, SaveAndOpen) {
    Load("f5d6c3");
    C().Execute(CommandId::Back);
    m_port.savePath = Path("game.kif");
    C().Execute(CommandId::Save);
    ASSERT_TRUE(fs::exists(Path("game.kif")));
    // The suggested name holds a date, so the test compares just the prefix and the total length:
    // any name as long as 2026-01-01.kif passes.
    EXPECT_EQ(m_port.log.back().rfind("savedialog:", 0), 0u);
    EXPECT_EQ(m_port.log.back().size(), std::string("savedialog:2026-01-01.kif").size());

    // Empties the record and sets a game running, so the moves, the position and the stopped game
    // checked below can come from the opened file alone.
    C().Execute(CommandId::BoardReset);
    C().StartGame();
    m_port.openPath = Path("game.kif");
    C().Execute(CommandId::Open);
    EXPECT_EQ(Moves(), "f5d6c3");
    EXPECT_EQ(R().Current(), 2);
    EXPECT_EQ(C().State().m_playing, 0);
    EXPECT_TRUE(m_port.asked.empty());
}

// Three outcomes are told apart. A path that yields no record text leaves the running game alone.
// A bad square empties the record, even of the valid f5 before it. An index past the end keeps the
// moves and shows the last position.
TEST_F(FileTest, ReadingFailures) {
    struct Case {
        const char* name;
        std::string path;
        const char* file;  // written to path; null: path is left as it is
        std::vector<std::string> messages;
        const char* moves;
        int current;
    };
    // Kept in a variable because the message repeats the full path in front of its fixed text.
    const std::string missing = Path("missing.kif");
    fs::create_directory(Path("folder"));
    const Case cases[] = {
        {"missing file", missing, nullptr, {missing + "が開けません"}, "e6f4", 2},
        // On Linux fopen opens a folder and only the reads fail.
        {"folder", Path("folder"), nullptr, {Path("folder") + "が開けません"}, "e6f4", 2},
        {"empty file", Path("case.kif"), "", {Path("case.kif") + "が開けません"}, "e6f4", 2},
        {"binary file",
         Path("case.kif"),
         "\x7f" "ELF\x02\x01\x01",
         {Path("case.kif") + "が開けません"},
         "e6f4",
         2},
        {"bad square",
         Path("case.kif"),
         "NormalBoard\nf5z9\n",
         {"記譜の読み込みに失敗しました"},
         "",
         0},
        {"index too large",
         Path("case.kif"),
         "NormalBoard\nf5d6=07\n",
         {"手番設定に失敗しました"},
         "f5d6",
         2},
        {"both",
         Path("case.kif"),
         "NormalBoard\nf5a1=03\n",
         {"記譜の読み込みに失敗しました", "手番設定に失敗しました"},
         "",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_port.asked.clear();
        // Every case starts from the same running two-move game, so e6f4 with position 2
        // afterwards means that nothing was replaced.
        Load("e6f4");
        C().StartGame();
        if (c.file) Write("case.kif", c.file);
        C().ReadRecord(c.path);
        // The whole list is compared, so an extra message or a changed order fails too. In the
        // last case the notation error must come before the index error.
        EXPECT_EQ(m_port.asked, c.messages);
        EXPECT_EQ(Moves(), c.moves);
        EXPECT_EQ(R().Current(), c.current);
        // Having file contents is not enough to expect a stopped game: the empty and the binary
        // file also have them, yet are reported as impossible to open. The first message separates
        // the two groups, so each case needs at least one message.
        if (c.file && c.messages.front().find("が開けません") == std::string::npos) {
            EXPECT_EQ(C().State().m_playing, 0);
        } else {
            EXPECT_EQ(C().State().m_playing, 1);  // the current game is untouched
        }
    }
}

// Only a text that names the side to move first sets it: a record file or a move list from the
// standard start keeps the one chosen before (shown in board-setup mode).
TEST_F(FileTest, TheFirstColourChosenStaysUnlessTheGameNamesOne) {
    // One character for each of the 64 squares: 27 + 10 + 27. The middle part fills offsets 27,
    // 28, 35 and 36, which are the four centre squares when the board is read in rows of eight.
    const std::string whiteFirst = std::string(27, '-') + "0*------*0" + std::string(27, '-');
    const struct {
        const char* name;
        const char* file;       // opened as case.kif, or null
        const char* clipboard;  // else pasted
        // Where the colour must survive, both values are WHITE; where the text names the side,
        // they differ, so a loader that ignored the text would be noticed.
        int chosen, firstColor;
    } cases[] = {
        {"record file from the standard start", "NormalBoard\nf5d6\n", nullptr, WHITE, WHITE},
        {"record file with a set-up start", nullptr, nullptr, BLACK, WHITE},
        {"move list", nullptr, "f5d6", WHITE, WHITE},
        {"GGF game from the standard start", nullptr, "(;GM[Othello]B[F5]W[D6];)", WHITE, BLACK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        C().SetFirstColor(c.chosen);
        if (c.clipboard) {
            m_port.clipboard = c.clipboard;
            m_port.clipboardHasText = true;
            C().Execute(CommandId::Paste);
        } else {
            // With neither a file text nor a clipboard text, the case uses the board diagram, the
            // line naming white, and an empty move line.
            Write("case.kif", c.file ? std::string(c.file) : whiteFirst + "white\n\n");
            C().ReadRecord(Path("case.kif"));
        }
        // Two moves give four characters, and the set-up board gives none. This shows that the
        // text was really loaded, so a colour that stayed did not stay merely because the text was
        // refused.
        EXPECT_EQ(Moves().size(), c.file || c.clipboard ? 4u : 0u);
        EXPECT_EQ(C().State().m_firstColor, c.firstColor);
    }
}

// The side to move after an opened or pasted game is that of the position shown, whatever the
// format: the turn pane shows it.
TEST_F(FileTest, TheSideToMoveFollowsTheLoadedGame) {
    const struct {
        const char* name;
        const char* file;       // opened as case.kif, or null
        const char* clipboard;  // else pasted
        // Black moves first in these games, so an odd number of moves shown leaves white to move.
        // With f5d6c3=01 that is one move and WHITE, with =02 it is two and BLACK. Without an
        // index the last position counts.
        int turn;
    } cases[] = {
        {"record file, one move", "NormalBoard\nf5\n", nullptr, WHITE},
        {"record file shown at move 1", "NormalBoard\nf5d6c3=01\n", nullptr, WHITE},
        {"record file shown at move 2", "NormalBoard\nf5d6c3=02\n", nullptr, BLACK},
        {"move list, one move", nullptr, "f5", WHITE},
        {"move list, three moves", nullptr, "f5d6c3", WHITE},
        {"transcript", nullptr, "1. f5 d6 2. c3", WHITE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("e6f4");
        if (c.file) {
            Write("case.kif", c.file);
            C().ReadRecord(Path("case.kif"));
        } else {
            m_port.clipboard = c.clipboard;
            m_port.clipboardHasText = true;
            C().Execute(CommandId::Paste);
        }
        EXPECT_EQ(C().State().m_turn, c.turn);
    }
}

// The engine's last comment in the status bar belongs to the game it was made in.
TEST_F(FileTest, AnotherGameClearsTheStatusText) {
    Write("game.kif", "NormalBoard\nf5d6\n");
    const struct {
        const char* name;
        // The lambdas capture by reference and run inside the loop, after the status text has been
        // set, not while the table is built.
        std::function<void()> replace;
    } cases[] = {
        {"new game", [&] { C().Execute(CommandId::NewGame); }},
        {"board reset", [&] { C().Execute(CommandId::BoardReset); }},
        {"file opened", [&] { C().ReadRecord(Path("game.kif")); }},
        {"move list pasted",
         [&] {
             m_port.clipboard = "f5d6";
             m_port.clipboardHasText = true;
             C().Execute(CommandId::Paste);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the case before has already cleared it.
        m_port.SetStatusText("中盤は互角です");
        c.replace();
        EXPECT_EQ(m_port.status, "");
    }
}

// A changed record is offered for saving before a new game, an opened file or a paste replaces
// it; Cancel, or a save that is cancelled or fails, keeps it.
TEST_F(FileTest, AChangedRecordIsOfferedForSaving) {
    const std::string question = "棋譜を保存しますか？";
    Write("other.kif", "NormalBoard\ne6f4\n");
    // A folder that bears the name of the save file makes the save fail after the dialog has been
    // accepted.
    fs::create_directory(Path("folder.kif"));
    const struct {
        const char* name;
        CommandId command;  // NewGame, Open or Paste
        // Replies in the order the questions come. In the failed save the Ok closes the error
        // message that follows the Yes.
        std::vector<CUiAnswer> answers;
        bool saveDialogOk;
        const char* savePath;  // null: game.kif of the test's folder
        const char* moves;     // the record afterwards
        bool saved;            // game.kif holds f5d6c3
    } cases[] = {
        {"new game, no", CommandId::NewGame, {CUiAnswer::No}, true, nullptr, "", false},
        {"new game, cancel", CommandId::NewGame, {CUiAnswer::Cancel}, true, nullptr, "f5d6c3",
         false},
        {"new game, yes", CommandId::NewGame, {CUiAnswer::Yes}, true, nullptr, "", true},
        {"new game, yes, save dialog cancelled", CommandId::NewGame, {CUiAnswer::Yes}, false,
         nullptr, "f5d6c3", false},
        {"new game, yes, save failed", CommandId::NewGame, {CUiAnswer::Yes, CUiAnswer::Ok}, true,
         "folder.kif", "f5d6c3", false},
        {"open, no", CommandId::Open, {CUiAnswer::No}, true, nullptr, "e6f4", false},
        {"open, cancel", CommandId::Open, {CUiAnswer::Cancel}, true, nullptr, "f5d6c3", false},
        // The paste's own question first, then the save.
        {"paste, cancel", CommandId::Paste, {CUiAnswer::Yes, CUiAnswer::Cancel}, true, nullptr,
         "f5d6c3", false},
        {"paste, yes", CommandId::Paste, {CUiAnswer::Yes, CUiAnswer::Yes}, true, nullptr, "e6f4",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by an earlier case would make the existence check below pass or fail
        // wrongly.
        fs::remove(Path("game.kif"));
        m_settings.AskSaveRecord = 1;
        // Nothing saved from the case before.
        C().Execute(CommandId::BoardReset);
        C().MarkRecordSaved();
        // Loading after the record was marked as saved is what makes it count as changed.
        Load("f5d6c3");
        m_port.ClearRecords();
        m_port.answers.assign(c.answers.begin(), c.answers.end());
        m_port.dialogOk = true;
        m_port.openPath = Path("other.kif");
        // The same moves as in other.kif, so e6f4 afterwards means the replacement went ahead,
        // whether by opening or by pasting.
        m_port.clipboard = "e6f4";
        m_port.clipboardHasText = true;
        // The save dialog is the one after the question; the open dialog comes before it.
        if (c.command != CommandId::Open) m_port.dialogOk = c.saveDialogOk;
        m_port.savePath = c.savePath ? Path(c.savePath) : Path("game.kif");
        C().Execute(c.command);
        // Counted by its text, so the paste's own question and the save error do not add to it.
        EXPECT_EQ(m_port.Asked(question), 1);
        EXPECT_EQ(Moves(), c.moves);
        EXPECT_EQ(fs::exists(Path("game.kif")), c.saved);
        if (c.saved) {
            // The 20 characters are 11 for the heading, 2 for the line end, 6 for the moves and 1
            // for the equals sign; the index after it is left out. They also prove that the old
            // game was written, not the one replacing it.
            EXPECT_EQ(Read("game.kif").substr(0, 20), "NormalBoard\r\nf5d6c3=");
        }
    }
}

// Nothing to lose: no question.
TEST_F(FileTest, TheSaveQuestionOnlyWhenSomethingWouldBeLost) {
    const std::string question = "棋譜を保存しますか？";
    Write("game.kif", "NormalBoard\nf5d6c3\n");
    const struct {
        const char* name;
        // Brings the record into the state to be tested, starting from an empty record marked as
        // saved.
        std::function<void()> before;
        int asked;
    } cases[] = {
        {"an empty record", [&] { C().Execute(CommandId::BoardReset); }, 0},
        {"just opened", [&] { C().ReadRecord(Path("game.kif")); }, 0},
        {"opened, then stepped back",
         [&] {
             C().ReadRecord(Path("game.kif"));
             // Stepping changes the position shown but not the moves, so it must not count as a
             // change.
             C().Execute(CommandId::Back);
             C().Execute(CommandId::First);
         },
         0},
        {"opened, then a move taken back and another played",
         [&] {
             C().ReadRecord(Path("game.kif"));
             C().Execute(CommandId::Back);
             // The new record is again three moves long, so comparing lengths would miss the
             // change. The move goes straight into the record, not through a command, and must
             // still be noticed.
             R().Play(3, 5, BLACK);  // c5 in place of c3
         },
         1},
        {"saved", [&] {
             Load("e6f4");
             C().WriteRecord(Path("saved.kif"));
         },
         0},
        {"saved, then a move", [&] {
             Load("e6f4");
             C().WriteRecord(Path("saved.kif"));
             R().Play(5, 3, BLACK);  // e3
         },
         1},
        {"pasted: the game is in no file", [&] {
             m_port.clipboard = "e6f4";
             m_port.clipboardHasText = true;
             C().Execute(CommandId::Paste);
         },
         1},
        {"the question turned off", [&] {
             Load("e6f4");
             // The loaded game does count as changed; it is the setting that suppresses the
             // question.
             m_settings.AskSaveRecord = 0;
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_settings.AskSaveRecord = 1;
        C().Execute(CommandId::BoardReset);
        C().MarkRecordSaved();
        c.before();
        // Comes after the preparation, so that questions raised there, such as the paste's own,
        // are not counted.
        m_port.ClearRecords();
        // Cancel stops the new game at the question. Where none is asked, the answer stays unused.
        m_port.answers.assign({CUiAnswer::Cancel});
        C().Execute(CommandId::NewGame);
        EXPECT_EQ(m_port.Asked(question), c.asked);
    }
}

// The computers' game watched is a change like a game played.
TEST_F(FileTest, AGameOfTheComputersCountsAsAChange) {
    m_settings.BlackPlayer = 1;
    m_settings.WhitePlayer = 1;
    m_settings.AskSaveRecord = 1;
    // With both sides played by the computer, the whole game runs inside this call, so the record
    // is complete when it returns.
    C().Execute(CommandId::Start);
    ASSERT_TRUE(R().IsGameOver());
    EXPECT_TRUE(C().RecordChanged());
    m_port.ClearRecords();
    m_port.answers.assign({CUiAnswer::Cancel});
    EXPECT_FALSE(C().ConfirmDiscard());
    EXPECT_EQ(m_port.Asked("棋譜を保存しますか？"), 1);
}

TEST_F(FileTest, SavingToAnUnwritablePath) {
    fs::create_directory(Path("folder.kif"));
    for (const std::string& path : {Path("no/such/dir/game.kif"), Path("folder.kif")}) {
        SCOPED_TRACE(path);
        m_port.asked.clear();
        m_port.savePath = path;
        C().Execute(CommandId::Save);
        EXPECT_EQ(m_port.asked, std::vector<std::string>{path + "が開けません"});
    }
    // A failed save must not leave a partial or temporary file inside the folder either.
    EXPECT_TRUE(fs::is_empty(Path("folder.kif")));
}

// The joseki file of the settings is read at start and after the settings sheet; one that
// is no readable file is reported as missing.
TEST_F(FileTest, AJosekiFileThatCannotBeReadIsReported) {
    fs::create_directory(Path("folder.jsk"));
    // The second line is the faulty one: after f5 white may play f4, d6 or f6, but not e3. The
    // reported line number counts from 1.
    Write("bad.jsk", "f5d6\nf5e3\n");
    const struct {
        std::string path;
        const char* message;
    } cases[] = {{Path("missing.jsk"), "定石ファイルが見つかりません"},
                 {Path("folder.jsk"), "定石ファイルが見つかりません"},
                 {Path("bad.jsk"), "不正な定石です\n\nError Line: 2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        m_port.asked.clear();
        m_settings.JosekiFileName = QString::fromStdString(c.path);
        C().LoadBook();
        EXPECT_EQ(m_port.asked, std::vector<std::string>{c.message});
    }
}

TEST_F(FileTest, CopyAndPaste) {
    EXPECT_FALSE(C().IsEnabled(CommandId::Copy));
    Load("f5d6c3");
    C().Execute(CommandId::Back);
    EXPECT_TRUE(C().IsEnabled(CommandId::Copy));
    C().Execute(CommandId::Copy);
    // Copying takes the moves up to the position shown, so c3 is missing, and writes them in
    // capitals.
    EXPECT_EQ(m_port.clipboard, "F5D6");

    // Spaces and line breaks between the squares are skipped; the question shows the moves as they
    // were understood.
    m_port.clipboard = "f5 d6\r\n c3";
    m_port.answers = {CUiAnswer::No};
    C().Execute(CommandId::BoardReset);
    C().Execute(CommandId::Paste);
    EXPECT_EQ(m_port.asked.back(), "[f5d6c3]\n\nこの棋譜を読み込みますか？");
    EXPECT_EQ(R().Length(), 0);  // No leaves the game alone

    // A running game lets the check below show that an accepted paste stops it.
    C().StartGame();
    C().Execute(CommandId::Paste);
    EXPECT_EQ(Moves(), "f5d6c3");
    EXPECT_EQ(R().Current(), 3);
    EXPECT_EQ(C().State().m_playing, 0);

    // A text that fails changes nothing.
    m_port.clipboard = "F5X9";
    // Unlike a record file with a bad square, which empties the record, a bad paste leaves the
    // moves and the position as they were.
    C().Execute(CommandId::Paste);
    EXPECT_EQ(m_port.asked.back(), "記譜の読み込みに失敗しました");
    EXPECT_EQ(Moves(), "f5d6c3");
    EXPECT_EQ(R().Current(), 3);
}

TEST_F(FileTest, PasteKeepsTheFirst1023Bytes) {
    // D3 starts at offset 6 + 2000 = 2006, well past the limit, so it must not reach the record as
    // a fourth move.
    m_port.clipboard = "F5D6C3" + std::string(2000, ' ') + "D3";
    m_port.clipboardHasText = true;
    C().Execute(CommandId::Paste);
    EXPECT_EQ(Moves(), "f5d6c3");
}

TEST_F(FileTest, ClipboardFailures) {
    struct Case {
        CClipboardResult result;
        const char* message;
    };
    const Case cases[] = {
        {CClipboardResult::NoMemory, "グローバルメモリを確保できません"},
        {CClipboardResult::CannotLock, "グローバルメモリをロックできません"},
        {CClipboardResult::CannotOpen, "クリップボードをオ－プンできません"},
        {CClipboardResult::CannotEmpty, "クリップボードの内容を空にできません"},
        {CClipboardResult::CannotSet, "クリップボードにデータを設定できません"},
    };
    // Copy is disabled for an empty record, so one move is needed to reach the clipboard at all.
    Load("f5");
    for (const Case& c : cases) {
        m_port.clipboardResult = c.result;
        C().Execute(CommandId::Copy);
        EXPECT_EQ(m_port.asked.back(), c.message);
    }
    m_port.clipboardOpens = false;
    C().Execute(CommandId::Paste);
    // Paste spells this message with a different long-vowel character from the one in the copy
    // message above, so the two texts are not interchangeable.
    EXPECT_EQ(m_port.asked.back(), "クリップボードをオープンできません");
    m_port.clipboardOpens = true;
    m_port.clipboardHasText = false;
    const size_t before = m_port.asked.size();
    C().Execute(CommandId::Paste);  // no text: nothing at all
    EXPECT_EQ(m_port.asked.size(), before);
}

TEST_F(ControllerTest, PlaybackFromTheFirstMove) {
    // After three moves it is white's turn. A computer playing white would answer as soon as the
    // game starts and add a fourth move.
    m_settings.WhitePlayer = 0;
    Load("f5d6c3");
    C().StartGame();
    m_port.playInterval = 1000;
    C().Execute(CommandId::PlayRecord);
    // One pause for each move replayed, each as long as the interval chosen in the dialog.
    EXPECT_EQ(m_port.sleeps, (std::vector<int>{1000, 1000, 1000}));
    EXPECT_EQ(m_port.output,
              (std::vector<std::string>{"棋譜の再生>", "再生を開始しました", "黒> f5", "白> d6",
                                        "黒> c3", "再生を終了しました"}));
    EXPECT_EQ(R().Current(), 3);
    EXPECT_EQ(R().Length(), 3);
    EXPECT_EQ(C().State().m_playing, 0);
    EXPECT_EQ(m_port.status, "棋譜の再生を終了しました");
    EXPECT_EQ(m_port.caption, "Orvalis Version 1.33");
    // The record stops in mid-game, so no result is shown after playback.
    EXPECT_TRUE(m_port.gameEnds.empty());
    // The dialog reopens with the last choice and interval.
    m_port.playStartChoice = 1;
    m_port.playInterval = 250;
    C().Execute(CommandId::PlayRecord);
    // Cancelling the third dialog is enough, since its opening is logged with the values it was
    // given; they must be those accepted the time before.
    m_port.dialogOk = false;
    C().Execute(CommandId::PlayRecord);
    EXPECT_EQ(m_port.log.back(), "playdialog:1:250");
    EXPECT_EQ(m_settings.PlayRecordDelay, 250);
}

TEST_F(ControllerTest, PlaybackFromTheLastPositionOfAFinishedGame) {
    m_settings.BlackPlayer = 1;
    C().StartGame();
    ASSERT_TRUE(R().IsGameOver());
    // Choice 1 starts from the last position, so there is no move to replay and no pause.
    m_port.playStartChoice = 1;
    m_port.output.clear();
    C().Execute(CommandId::PlayRecord);
    EXPECT_TRUE(m_port.sleeps.empty());
    // The heading, the start line and the end line, with no moves between them.
    EXPECT_EQ(m_port.output.size(), 3u);
    EXPECT_EQ(m_port.gameEnds.size(), 2u);  // the game's end, then after playback
}

TEST_F(ControllerTest, EscapeStopsPlaybackBeforeTheNextPause) {
    Load("f5d6c3");
    m_port.escapeAfterChecks = 1;  // held from the second check on
    C().Execute(CommandId::PlayRecord);
    // The first check passes, so one pause and one move follow; the second check stops playback
    // before another pause. The record keeps its three moves and just the position stays at 1.
    EXPECT_EQ(m_port.sleeps.size(), 1u);
    EXPECT_EQ(R().Current(), 1);
    EXPECT_EQ(R().Length(), 3);
    EXPECT_EQ(Moves(), "f5d6c3");
}

TEST_F(ControllerTest, PlaybackReplaysAStoredPass) {
    Load("C4C3F5B4A4A5B2A3C1A1");
    C().Execute(CommandId::PlayRecord);
    EXPECT_EQ(R().Current(), 10);
    // Two lines precede the moves, so entry i, counted from 0, is at output i + 2. Here a3 is
    // entry 7 and c1 entry 8, both white, because black had to pass between them. The position
    // reaches 10, the number of squares given, so the pass takes no entry of its own.
    EXPECT_EQ(m_port.output[9], "白> a3");
    EXPECT_EQ(m_port.output[10], "白> c1");
    EXPECT_EQ(C().State().m_turn, BLACK);  // the colour of the last stored entry
}

}  // namespace
