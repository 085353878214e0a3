// Other programs' texts through the controller: GGF files opened and saved, GGF games, board
// texts and transcripts pasted, the position copied as a board text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "records/GgfFile.h"
#include "tests/controller/ControllerTestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string kGame =
    "(;GM[Othello]PC[GGS/os]DT[2003.10.23_09:12:47.GMT]PB[alice]PW[bob]TI[05:00//02:00]"
    "TY[8]RE[+18.000]BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- "
    "-------- *]B[F5//1.02]W[D6/-1.50/2.3]B[C3/0.5/0.01];)\n";
const std::string kStart = std::string(27, '-') + "OX------XO" + std::string(27, '-');
const char* const kQuestion = "\n\nこの棋譜を読み込みますか？";
// The position after f5 d6, black to move.
const std::string kAfterF5D6 =
    std::string(24, '-') + "---OX------OXX-----O----" + std::string(16, '-');

class ExchangeTest : public ControllerFileTest {
protected:
    // The port holds the text and the flag that there is text as separate fields, so both are set
    // before the command runs.
    void Paste(const std::string& text) {
        m_port.clipboard = text;
        m_port.clipboardHasText = true;
        C().Execute(CommandId::Paste);
    }
    // One letter per move in the record. Moves() gives squares only, so this is what reveals a
    // pass: the same letter twice in a row.
    std::string Colors() {
        std::string s;
        for (int i = 0; i < R().Length(); ++i) s += R().Move(i).color == BLACK ? 'B' : 'W';
        return s;
    }
};

TEST_F(ExchangeTest, PasteTakesGgfBoardTextsAndTranscripts) {
    struct Case {
        const char* name;
        std::string text;
        std::string question;
        const char* moves;
        bool standardStart;
        int turn;
        std::vector<std::string> output;
    };
    const Case cases[] = {
        {"GGF game",
         kGame,
         "[GGF: 黒 alice, 白 bob, 結果 +18.000, 3手]" + std::string(kQuestion),
         "f5d6c3",
         true,
         WHITE,
         {"棋譜情報> 黒 alice, 白 bob, 結果 +18.000"}},
        {"numbered GGF game",
         "1. " + kGame,
         "[GGF: 黒 alice, 白 bob, 結果 +18.000, 3手]" + std::string(kQuestion),
         "f5d6c3",
         true,
         WHITE,
         {"棋譜情報> 黒 alice, 白 bob, 結果 +18.000"}},
        {"GGF game in a server client's lines",
         "/os: end .12 alice 1800 bob 1700\n|(;GM[Othello]PB[alice]PW[bob]\n|B[F5]W[D6]\n|B[C3];)\n",
         "[GGF: 黒 alice, 白 bob, 3手]" + std::string(kQuestion),
         "f5d6c3",
         true,
         WHITE,
         {"棋譜情報> 黒 alice, 白 bob"}},
        {"GGF board value with its size",
         "8 " + std::string(27, '-') + "O*------***" + std::string(26, '-') + " O",
         "[" + std::string(27, '-') + "OX------XXX" + std::string(26, '-') +
             " O]\n\nこの局面を読み込みますか？",
         "",
         false,
         WHITE,
         {}},
        {"board text, white to move",
         "\n" + std::string(27, '-') + "OX------XXX" + std::string(26, '-') + " O\n",
         "[" + std::string(27, '-') + "OX------XXX" + std::string(26, '-') +
             " O]\n\nこの局面を読み込みますか？",
         "",
         false,
         WHITE,
         {}},
        {"numbered transcript",
         "1. f5 d6 2. c3",
         "[F5D6C3]" + std::string(kQuestion),
         "f5d6c3",
         true,
         WHITE,
         {}},
        {"transcript with commas",
         "F5, D6, C3",
         "[F5D6C3]" + std::string(kQuestion),
         "f5d6c3",
         true,
         WHITE,
         {}},
        {"OBF line",
         kAfterF5D6 + " X;",
         "[" + kAfterF5D6 + " X]\n\nこの局面を読み込みますか？",
         "",
         false,
         BLACK,
         {}},
        {"OBF line with rated moves",
         kAfterF5D6 + " X; C3:+0; E6:-2;\n",
         "[" + kAfterF5D6 + " X]\n\nこの局面を読み込みますか？",
         "",
         false,
         BLACK,
         {}},
        {"FFO board and side line",
         "\xEF\xBB\xBF" + kAfterF5D6.substr(0, 32) + "\r\n" + kAfterF5D6.substr(32) +
             "\r\nWhite to move\r\n",
         "[" + kAfterF5D6 + " O]\n\nこの局面を読み込みますか？",
         "",
         false,
         WHITE,
         {}},
        {"board with 黒番",
         kAfterF5D6 + "\n黒番",
         "[" + kAfterF5D6 + " X]\n\nこの局面を読み込みますか？",
         "",
         false,
         BLACK,
         {}},
        {"full-width transcript",
         "１．Ｆ５　Ｄ６　２．Ｃ３",
         "[F5D6C3]" + std::string(kQuestion),
         "f5d6c3",
         true,
         WHITE,
         {}},
        {"transcript with dashes, a pass and a score",
         "d3-c3-b3-b2-f5-a3-a1-c1-PA-e3 3-8",
         "[D3C3B3B2F5A3A1C1E3]" + std::string(kQuestion),
         "d3c3b3b2f5a3a1c1e3",
         true,
         BLACK,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("e6f4");
        C().StartGame();
        m_port.ClearRecords();
        m_port.answers = {CUiAnswer::No};
        Paste(c.text);
        EXPECT_EQ(m_port.asked, std::vector<std::string>{c.question});
        EXPECT_EQ(Moves(), "e6f4");  // No leaves the game alone
        EXPECT_EQ(C().State().m_playing, 1);

        m_port.ClearRecords();
        Paste(c.text);
        EXPECT_EQ(m_port.asked, std::vector<std::string>{c.question});
        EXPECT_EQ(Moves(), c.moves);
        EXPECT_EQ(R().Current(), R().Length());
        EXPECT_EQ(R().IsStandardStart() != 0, c.standardStart);
        EXPECT_EQ(C().State().m_turn, c.turn);
        EXPECT_EQ(C().State().m_playing, 0);
        EXPECT_EQ(m_port.output, c.output);
    }
}

// Several GGF games pasted at once open the chooser; cancelling it leaves the game alone.
TEST_F(ExchangeTest, PastingSeveralGgfGamesOpensTheChooser) {
    // The second game names no white player and no result, so its question shows just black and
    // the number of moves.
    const std::string two = kGame + "(;GM[Othello]PB[carol]B[E6];)";
    Load("f5");
    // A choice of -1 cancels the chooser. The question would come after the choice, so nothing is
    // asked here.
    m_port.gameChoice = -1;
    Paste(two);
    EXPECT_EQ(m_port.gameRows.size(), 2u);
    EXPECT_TRUE(m_port.asked.empty());
    EXPECT_EQ(Moves(), "f5");

    // Choices count from 0, so 1 takes carol's game.
    m_port.gameChoice = 1;
    Paste(two);
    EXPECT_EQ(m_port.asked,
              std::vector<std::string>{"[GGF: 黒 carol, 1手]" + std::string(kQuestion)});
    EXPECT_EQ(Moves(), "e6");
}

// The same game as GGF, as a transcript and as a bare move list gives one record.
TEST_F(ExchangeTest, OneGameInThreeTextsGivesOneRecord) {
    const char* moves = "d3 c3 b3 b2 f5 a3 a1 c1 e3";  // black passes before e3
    // The pass is written B[PA] in the GGF text, "--" in the transcript and not at all in the move
    // list. It is no move of the record, so nine moves remain and the colours end in WW, for c1
    // and e3.
    const std::string texts[] = {
        "(;GM[Othello]B[D3]W[C3]B[B3]W[B2]B[F5]W[A3]B[A1]W[C1]B[PA]W[E3];)",
        "1. d3 c3 2. b3 b2 3. f5 a3 4. a1 c1 5. -- e3",
        moves,
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Without the reset, a text that was refused could leave the previous text's record in
        // place and still pass.
        C().Execute(CommandId::BoardReset);
        Paste(text);
        EXPECT_EQ(Moves(), "d3c3b3b2f5a3a1c1e3");
        EXPECT_EQ(Colors(), "BWBWBWBWW");
        EXPECT_TRUE(R().IsStandardStart());
    }
}

TEST_F(ExchangeTest, UnreadableTextsAreReportedAndChangeNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const std::string failed = "記譜の読み込みに失敗しました\n\n";
    const Case cases[] = {
        {"illegal GGF move", "(;GM[Othello]B[F5]W[A1];)", failed + "2手目 W[A1] は打てない手です"},
        {"other game", "(;GM[Chess];)", failed + "オセロの棋譜 (GM[Othello]) ではありません"},
        {"10 x 10", "(;GM[Othello]BO[10 " + std::string(100, '-') + " *];)",
         failed + "8×8 の盤の棋譜ではありません: 10"},
        {"open GGF", "(;GM[Othello]B[F5]", failed + "棋譜が途中で終わっています"},
        {"anti GGF", "1. (;GM[Othello]TY[8a]B[F5];)",
         failed + "石の少ない方が勝つ対局 (アンチ) の棋譜は読めません: 8a"},
        {"GGF board of another size", "BO[10 " + std::string(100, '-') + " *]",
         failed + "8×8 の盤の棋譜ではありません: 10"},
        {"illegal transcript move", "1. f5 f5", failed + "2手目 f5 は打てない手です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("e6f4");
        C().StartGame();
        m_port.ClearRecords();
        Paste(c.text);
        EXPECT_EQ(m_port.asked, std::vector<std::string>{c.message});
        EXPECT_EQ(Moves(), "e6f4");
        EXPECT_EQ(C().State().m_playing, 1);
    }
}

// Texts the new readers do not take keep the move-list reading, its question and its message.
TEST_F(ExchangeTest, OtherTextsAreStillMoveLists) {
    const struct {
        const char* text;
        const char* shown;
        const char* moves;
        bool failed;
    } cases[] = {
        {"F5D6C3x", "F5D6C3x", "f5d6c3", false},
        {"F5 D6\r\nC3", "F5D6C3", "f5d6c3", false},
        {"f5 d6 resign", "f5d6resign", "f5d6c3", true},
        {"(f5)", "(f5)", "f5d6c3", true},
        {"hello", "hello", "f5d6c3", true},
        {"f5 d6 pas", "f5d6pas", "f5d6c3", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        m_port.ClearRecords();
        Paste(c.text);
        ASSERT_FALSE(m_port.asked.empty());
        EXPECT_EQ(m_port.asked.front(), "[" + std::string(c.shown) + "]" + kQuestion);
        EXPECT_EQ(m_port.Asked("記譜の読み込みに失敗しました"), c.failed ? 1 : 0);
        EXPECT_EQ(Moves(), c.moves);
    }
}

// A text no reader takes, answered Yes, reports the failure and leaves the game as it was: the
// moves, the position shown, the side to move and the running game.
TEST_F(ExchangeTest, AFailedPasteLeavesAFiveMoveGameAsItWas) {
    const char* const failed = "記譜の読み込みに失敗しました";
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"words", "f5 d6 resign", failed},
        {"not a square", "F5X9", failed},
        {"illegal for both sides", "F5A1", failed},
        {"good moves then a bad one", "F5D6C3D3C4F4F6F3E6E7A1", failed},
        {"board text with a stray square", std::string(30, '-') + "?" + std::string(33, '-') + " X",
         failed},
        {"board text of 63 squares", std::string(63, '-') + " X", failed},
        {"illegal transcript move", "1. f5 d6 2. a1",
         std::string(failed) + "\n\n3手目 a1 は打てない手です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_settings.WhitePlayer = 0;  // two people: starting the game plays nothing
        Load("f5d6c3d3c4");
        C().Execute(CommandId::Back);
        C().Execute(CommandId::Back);
        C().StartGame();
        ASSERT_EQ(C().State().m_playing, 1);
        CBoard shown;
        shown.CopyFrom(R().Live());
        const int turn = C().State().m_turn;
        m_port.ClearRecords();
        Paste(c.text);
        ASSERT_FALSE(m_port.asked.empty());
        EXPECT_EQ(m_port.asked.back(), c.message);
        EXPECT_EQ(Moves(), "f5d6c3d3c4");
        EXPECT_EQ(Colors(), "BWBWB");
        EXPECT_EQ(R().Current(), 3);
        EXPECT_TRUE(R().Live().Equals(shown));
        EXPECT_TRUE(R().IsStandardStart());
        EXPECT_EQ(C().State().m_turn, turn);
        EXPECT_EQ(C().State().m_playing, 1);
    }
}

TEST_F(ExchangeTest, OpeningGgfFiles) {
    m_settings.WhitePlayer = 0;  // two people: starting a game plays nothing
    m_port.ClearRecords();
    Write("one.GGF", kGame);
    Write("three.ggf", kGame + "(;GM[Othello]PB[x]B[F5]W[A1];)\n" +
                           "(;GM[Othello]PB[carol]PW[dave]RE[-2.000:r]B[E6];)\n" + kGame);
    Write("bad.ggf", "(;GM[Othello]BO[6 ------ *];)");
    fs::create_directory(Path("folder.ggf"));

    m_port.openPath = Path("one.GGF");
    C().Execute(CommandId::Open);
    EXPECT_TRUE(m_port.asked.empty());
    EXPECT_EQ(Moves(), "f5d6c3");
    EXPECT_EQ(m_port.output, std::vector<std::string>{"棋譜情報> 黒 alice, 白 bob, 結果 +18.000"});
    EXPECT_EQ(m_port.gameRows.size(), 0u);

    // Several games: the chooser lists the ones that read, and says how many did not.
    m_port.gameChoice = 1;
    C().ReadRecord(Path("three.ggf"));
    EXPECT_EQ(m_port.gameRows,
              (std::vector<std::string>{"alice|bob|+18.000|2003.10.23_09:12:47.GMT|3",
                                        "carol|dave|-2.000:r||1",
                                        "alice|bob|+18.000|2003.10.23_09:12:47.GMT|3"}));
    EXPECT_EQ(m_port.refusedGames, 1);
    EXPECT_EQ(m_port.unreadGames, 0);
    EXPECT_EQ(Moves(), "e6");

    // Cancel, failures: the game stays.
    m_port.gameChoice = -1;
    m_port.ClearRecords();
    C().StartGame();
    C().ReadRecord(Path("three.ggf"));
    for (const std::string& path : {Path("bad.ggf"), Path("folder.ggf"), Path("missing.ggf")})
        C().ReadRecord(path);
    EXPECT_EQ(m_port.asked,
              (std::vector<std::string>{
                  "記譜の読み込みに失敗しました\n\n8×8 の盤の棋譜ではありません: 6",
                  Path("folder.ggf") + "が開けません", Path("missing.ggf") + "が開けません"}));
    EXPECT_EQ(Moves(), "e6");
    EXPECT_EQ(C().State().m_playing, 1);
}

TEST_F(ExchangeTest, SavingAsGgfKeepsTheInformationOfTheGameItCameWith) {
    Write("in.ggf", kGame);
    C().ReadRecord(Path("in.ggf"));
    C().Execute(CommandId::Back);
    m_port.savePath = Path("out.ggf");
    C().Execute(CommandId::SaveGgf);
    EXPECT_EQ(m_port.log.back().rfind("ggfsavedialog:", 0), 0u);
    EXPECT_EQ(m_port.log.back().substr(m_port.log.back().size() - 4), ".ggf");
    EXPECT_EQ(Read("out.ggf"), kGame);

    // Opened again it is the same game.
    C().Execute(CommandId::BoardReset);
    C().ReadRecord(Path("out.ggf"));
    EXPECT_EQ(Moves(), "f5d6c3");

    // A game with another first move has none of it, nor has the same game read from a
    // record file or pasted as a move list.
    C().WriteRecord(Path("same.kif"));
    Load("e6f4");
    m_port.savePath = Path("own.ggf");
    C().Execute(CommandId::SaveGgf);
    std::string own = Read("own.ggf");
    EXPECT_EQ(own.find("alice"), std::string::npos) << own;
    EXPECT_NE(own.find("B[E6]W[F4];)"), std::string::npos) << own;
    C().ReadRecord(Path("out.ggf"));
    C().ReadRecord(Path("same.kif"));
    C().Execute(CommandId::SaveGgf);
    own = Read("own.ggf");
    EXPECT_EQ(own.find("alice"), std::string::npos) << own;
    EXPECT_NE(own.find("B[F5]W[D6]B[C3];)"), std::string::npos) << own;
    // Nor the same moves pasted as a move list.
    C().ReadRecord(Path("out.ggf"));
    Paste("F5D6C3");
    C().Execute(CommandId::SaveGgf);
    own = Read("own.ggf");
    EXPECT_EQ(own.find("alice"), std::string::npos) << own;

    m_port.ClearRecords();
    fs::create_directory(Path("folder.ggf"));
    m_port.savePath = Path("folder.ggf");
    C().Execute(CommandId::SaveGgf);
    EXPECT_EQ(m_port.asked, std::vector<std::string>{Path("folder.ggf") + "が開けません"});
}

// A server game of another type, with ratings, clocks, komi and each move's value and time.
const std::string kStandardBoard =
    "BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]";
const std::string kTypedGame =
    "(;GM[Othello]PC[GGS/os]DT[1198508400]PB[alice]PW[bob]RB[2010.5]RW[1890.0]"
    "TI[05:00//02:00]TB[05:00//02:00]TW[04:00//01:00]TY[s8r19]KM[0.5]KB[C4/2.5]KW[C4/-1.5]"
    "RE[+8.500]" +
    kStandardBoard + "B[d3//0.01]W[c3/-1.50/2.3]B[b3/0.5/1.25]W[b2//0.02];)\n";

// An unchanged game is saved byte for byte as it was read; a finished one without a result
// gets it.
TEST_F(ExchangeTest, SavingAnOpenedGameAgainLosesNothing) {
    const std::string passBoard =
        "BO[8 *O------ -------- -------- -------- -------- -------- -------- *O------ *]";
    const struct {
        std::string read;
        std::string saved;
    } cases[] = {
        {kTypedGame, kTypedGame},
        // From the standard position with white to move.
        {"(;GM[Othello]PC[GGS/os]TY[8]BO[8 -------- -------- -------- ---O*--- ---*O--- "
         "-------- -------- -------- O]W[D6//0.5]B[C6];)\n",
         ""},
        // Its passes written; black wipes white out with six discs.
        {"(;GM[Othello]TY[8]" + passBoard + "B[C1/3/1]W[PA//0.01]B[C8];)\n",
         "(;GM[Othello]TY[8]RE[+6.000]" + passBoard + "B[C1/3/1]W[PA//0.01]B[C8];)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.read);
        Write("in.ggf", c.read);
        C().ReadRecord(Path("in.ggf"));
        ASSERT_TRUE(m_port.asked.empty()) << m_port.asked.front();
        C().Execute(CommandId::Back);  // the position shown is not saved
        m_port.savePath = Path("out.ggf");
        C().Execute(CommandId::SaveGgf);
        EXPECT_EQ(Read("out.ggf"), c.saved.empty() ? c.read : c.saved);
    }
}

// Going back and playing another line keeps what still holds of the game read: its
// properties and the fields of the moves before the new line, not its result.
TEST_F(ExchangeTest, AnotherLineKeepsTheFieldsOfTheMovesBeforeIt) {
    Write("in.ggf", kTypedGame);
    C().ReadRecord(Path("in.ggf"));
    R().GoTo(2);
    ASSERT_TRUE(R().Play(5, 6, BLACK));  // e6 instead of b3
    m_port.savePath = Path("out.ggf");
    C().Execute(CommandId::SaveGgf);
    EXPECT_EQ(Read("out.ggf"),
              "(;GM[Othello]PC[GGS/os]DT[1198508400]PB[alice]PW[bob]RB[2010.5]RW[1890.0]"
              "TI[05:00//02:00]TB[05:00//02:00]TW[04:00//01:00]TY[s8r19]KM[0.5]KB[C4/2.5]"
              "KW[C4/-1.5]" +
                  kStandardBoard + "B[d3//0.01]W[c3/-1.50/2.3]B[E6];)\n");
}

// A game played here names its players and, once it is over, its result under the rule of
// the settings; its start is the true one.
TEST_F(ExchangeTest, AGamePlayedHereIsSavedWithItsPlayersAndResult) {
    const char* const wipeout = "c4c3c2b4a5f4g4c5d6";  // black 13, white none
    const struct {
        int rule;
        const char* result;
    } rules[] = {{0, "+64.000"}, {1, "+13.000"}, {2, "+64.000"}};
    for (const auto& r : rules) {
        SCOPED_TRACE(r.rule);
        m_settings.Rule = r.rule;
        Load(wipeout);
        R().GoTo(3);
        m_port.savePath = Path("own.ggf");
        C().Execute(CommandId::SaveGgf);
        const std::string own = Read("own.ggf");
        EXPECT_EQ(own.rfind("(;GM[Othello]PC[Orvalis]DT[", 0), 0u) << own;
        EXPECT_NE(own.find("]PB[あなた]PW[入門用]TY[8]RE[" + std::string(r.result) + "]" +
                           kStandardBoard + "B[C4]W[C3]B[C2]W[B4]B[A5]W[F4]B[G4]W[C5]B[D6];)\n"),
                  std::string::npos)
            << own;
    }

    // Unfinished: no result. A plug-in names its player.
    ASSERT_TRUE(C().Player(WHITE).Connect(ORVALIS_FIXTURE_DIR "/good.btl"));
    ASSERT_FALSE(C().Player(WHITE).Name().empty());
    m_settings.BlackPlayer = 1;
    Load("f5d6");
    C().Execute(CommandId::SaveGgf);
    const std::string own = Read("own.ggf");
    EXPECT_NE(own.find("]PB[入門用]PW[" + C().Player(WHITE).Name() + "]TY[8]" + kStandardBoard +
                       "B[F5]W[D6];)\n"),
              std::string::npos)
        << own;
}

// The colour that moves first is the one of the first move, also on the standard board.
TEST_F(ExchangeTest, AWhiteFirstMoveOnTheStandardBoardIsWrittenAsSuch) {
    Write("in.ggf",
          "(;GM[Othello]PB[x]BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- "
          "-------- O]W[D6]B[C6];)\n");
    C().ReadRecord(Path("in.ggf"));
    R().GoTo(1);
    ASSERT_TRUE(R().Play(5, 6, BLACK));  // e6 instead of c6
    m_port.savePath = Path("out.ggf");
    C().Execute(CommandId::SaveGgf);
    const std::string out = Read("out.ggf");
    EXPECT_NE(out.find(" O]W[D6]B[E6];)\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("[PA]"), std::string::npos) << out;
}

// Games scored the other way are refused with their type named; the chooser says how many
// games it read and how many it refused, and shows a date written in seconds as a date.
TEST_F(ExchangeTest, AntiGamesAreRefusedAndCounted) {
    const std::string anti = "(;GM[Othello]PB[x]TY[8a]B[F5];)\n";
    Write("anti.ggf", anti);
    Load("f5");
    C().ReadRecord(Path("anti.ggf"));
    EXPECT_EQ(m_port.asked,
              std::vector<std::string>{"記譜の読み込みに失敗しました\n\n"
                                       "石の少ない方が勝つ対局 (アンチ) の棋譜は読めません: 8a"});
    EXPECT_EQ(Moves(), "f5");

    m_port.ClearRecords();
    Write("seven.ggf", kGame + anti + kTypedGame + kGame + "(;GM[Othello]B[F5]W[A1];)\n" +
                           kGame + kGame);
    m_port.gameChoice = 1;
    C().ReadRecord(Path("seven.ggf"));
    EXPECT_EQ(m_port.refusedGames, 2);
    EXPECT_EQ(m_port.unreadGames, 0);
    ASSERT_EQ(m_port.gameRows.size(), 5u);
    EXPECT_EQ(m_port.gameRows[1], "alice|bob|+8.500|2007.12.24_15:00:00.GMT|4");
    EXPECT_EQ(Moves(), "d3c3b3b2");

    // One game read of three still says that two were refused, in a file and in a paste.
    m_port.ClearRecords();
    m_port.gameRows.clear();
    Write("three.ggf", anti + kGame + anti);
    m_port.gameChoice = 0;
    m_port.refusedGames = -1;
    C().ReadRecord(Path("three.ggf"));
    EXPECT_EQ(m_port.refusedGames, 2);
    ASSERT_EQ(m_port.gameRows.size(), 1u);
    EXPECT_EQ(Moves(), "f5d6c3");
    m_port.ClearRecords();
    m_port.gameRows.clear();
    m_port.gameChoice = -1;
    m_port.refusedGames = -1;
    Paste(anti + kTypedGame);
    EXPECT_EQ(m_port.refusedGames, 1);
    EXPECT_TRUE(m_port.asked.empty());
    EXPECT_EQ(Moves(), "f5d6c3");
}

TEST_F(ExchangeTest, CopyPositionGivesTheBoardTextOfTheShownPosition) {
    C().Execute(CommandId::CopyPosition);
    EXPECT_EQ(m_port.clipboard, kStart + " X");
    Load("f5d6");
    C().Execute(CommandId::Back);
    C().Execute(CommandId::CopyPosition);
    // Stepped back from d6, the shown position is the one after f5: e5 has turned to X, f5 is X,
    // and white is to move.
    EXPECT_EQ(m_port.clipboard, std::string(27, '-') + "OX------XXX" + std::string(26, '-') + " O");

    // Pasted back, it is that position with that side to move.
    Paste(m_port.clipboard);
    // The pasted position becomes the start of a new record, so black's disc on f5 is there
    // without any move.
    EXPECT_EQ(R().Length(), 0);
    EXPECT_EQ(R().Get(6, 5), BLACK);
    EXPECT_EQ(C().State().m_turn, WHITE);

    m_port.clipboardResult = CClipboardResult::CannotOpen;
    C().Execute(CommandId::CopyPosition);
    EXPECT_EQ(m_port.asked.back(), "クリップボードをオ－プンできません");

    // Nothing is edited before the mode is left again, so leaving it asks no question and both
    // commands come back.
    C().Execute(CommandId::SetupMode);
    EXPECT_FALSE(C().IsEnabled(CommandId::CopyPosition));
    EXPECT_FALSE(C().IsEnabled(CommandId::SaveGgf));
    C().Execute(CommandId::SetupMode);
    EXPECT_TRUE(C().IsEnabled(CommandId::CopyPosition));
    EXPECT_TRUE(C().IsEnabled(CommandId::SaveGgf));
}

}  // namespace
