// The complete lookahead, the endgame analysis and the evaluation values through the fake port:
// enabling, every text, caption, cursor and beep, the numbers over the board, Escape, the
// library found by bare name (fixtures, and the built Nimbo when it is there) and the chosen
// move played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "book/BookBoard.h"
#include "controller/StudyThreads.h"
#include "tests/controller/ControllerTestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kPosStr = 0x00AA11;

// White to move: a1 takes b1 (then black must pass and white takes b4 with c4: white wins by 3);
// c4 takes b4 (then black's only move d1 takes c1 back, and nobody can move: black wins by 3).
// 55 squares stay empty either way.
const char* const kSmall =
    "-*0-----"
    "--------"
    "--------"
    "0*------"
    "--------"
    "--------"
    "--------"
    "-----***";

// 28 empty squares, black to move: far too deep to solve while a test waits.
const char* const kDeep =
    "--***0--"
    "-0**00--"
    "00***00-"
    "000*0*0-"
    "00*0**--"
    "00***---"
    "--0*----"
    "--------";

// One empty square, h8, that white fills taking g8.
const char* const kLastSquare =
    "********"
    "********"
    "********"
    "********"
    "********"
    "********"
    "********"
    "*****0*-";

class SolverCommandsTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        m_settings.PosStrColor = kPosStr;
        m_settings.Sound = 1;
        m_dir = fs::temp_directory_path() /
                ("orvalis-solver-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
        m_port.programDir = m_dir.string();
        m_port.ClearRecords();
    }
    void TearDown() override { fs::remove_all(m_dir); }
    // A record starting from `squares` ('*' black, '0' white), `first` to move, shown there.
    void StartFrom(const char* squares, int first) {
        CBoard board;
        ReadPositionSquares(squares, board);
        R().SetStart(board);
        C().SetFirstColor(first);
        C().UpdateTurn();
    }
    // The fixture library or the built routine, copied into the program's directory as `name`.
    void InstallNimbo(const fs::path& from, const char* name) {
        fs::copy_file(from, m_dir / name, fs::copy_options::overwrite_existing);
    }
    fs::path m_dir;
};

}  // namespace

TEST_F(SolverCommandsTest, EnablingOfTheThreeCommands) {
    using enum CommandId;
    struct Case {
        const char* what;
        const char* moves;  // played from the standard start, or null for kSmall
        const char* extra;  // played on kSmall, white first
        bool setup;
        bool lookahead, evaluation, analysis;
    };
    const Case cases[] = {
        {"start", "", nullptr, false, true, true, false},
        {"setup mode", "", nullptr, true, false, false, false},
        {"game under way", "f5d6", nullptr, false, true, true, false},
        // Set up as a finished position: nothing to look ahead, no move to analyse.
        {"ended without moves", nullptr, "", false, false, false, false},
        {"finished game", nullptr, "c4d1", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.moves) {
            R().SetStandardStart();
            Load(c.moves);
        } else {
            StartFrom(kSmall, WHITE);
            if (*c.extra == '\0') {
                // Black's f8-h8 alone: nobody can move.
                CBoard board;
                ReadPositionSquares(std::string(61, '-') + "***", board);
                R().SetStart(board);
            } else {
                ASSERT_EQ(R().Play(3, 4, WHITE), 1);
                ASSERT_EQ(R().Play(4, 1, BLACK), 1);
                ASSERT_TRUE(R().IsGameOver());
            }
        }
        C().UpdateTurn();
        if (c.setup) C().Execute(SetupMode);
        EXPECT_EQ(C().IsEnabled(Lookahead), c.lookahead);
        EXPECT_EQ(C().IsEnabled(EvaluationValues), c.evaluation);
        EXPECT_EQ(C().IsEnabled(EndgameAnalysis), c.analysis);
        if (c.setup) C().Execute(SetupMode);
    }
    // A full board: the game is over and the side to move has nothing to play.
    R().SetStandardStart();
    for (int i = 0; i < 64; ++i) R().Live().Set(i % 8 + 1, i / 8 + 1, i % 3 ? BLACK : WHITE);
    C().UpdateTurn();
    EXPECT_FALSE(C().IsEnabled(Lookahead));
    EXPECT_FALSE(C().IsEnabled(EvaluationValues));
}

// Values for the side to move (white here), a1..h8 column by column, then written into the
// squares over the unchanged picture.
TEST_F(SolverCommandsTest, LookaheadReportsEveryMoveForTheMoverAndDrawsTheNumbers) {
    StartFrom(kSmall, WHITE);
    m_port.ClearRecords();
    const std::string caption = m_port.caption;
    ASSERT_TRUE(C().IsEnabled(CommandId::Lookahead));
    C().Execute(CommandId::Lookahead);
    EXPECT_EQ(m_port.output,
              (std::vector<std::string>{"完全先読み>", "先読みを開始しました", "a1 = +3", "c4 = -3",
                                        "先読みを終了しました"}));
    EXPECT_EQ(m_port.statuses, (std::vector<std::string>{"a1 を調べています", "c4 を調べています",
                                                         "完全先読みを終了しました"}));
    EXPECT_EQ(m_port.captions, (std::vector<std::string>{"ESCで完全先読みを中止します", caption}));
    EXPECT_EQ(m_port.waitCursors, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_port.numbers, (std::vector<std::string>{"a1:+3", "c4:-3"}));
    EXPECT_EQ(m_port.numberColor, kPosStr);
    EXPECT_EQ(m_port.redraws, 0);
    // Busy first, the beep after the last line, the numbers last.
    ASSERT_GE(m_port.log.size(), 3u);
    EXPECT_EQ(m_port.log.front(), "busy");
    EXPECT_EQ(std::vector<std::string>(m_port.log.end() - 3, m_port.log.end()),
              (std::vector<std::string>{"out:先読みを終了しました", "beep", "numbers"}));
    EXPECT_EQ(R().Length(), 0);
    EXPECT_EQ(C().State().m_turn, WHITE);
    // The numbers go with the next full redraw.
    m_port.Redraw();
    EXPECT_TRUE(m_port.numbers.empty());
}

TEST_F(SolverCommandsTest, LookaheadWithoutSoundDoesNotBeep) {
    m_settings.Sound = 0;
    StartFrom(kSmall, WHITE);
    m_port.ClearRecords();
    C().Execute(CommandId::Lookahead);
    for (const std::string& entry : m_port.log) EXPECT_NE(entry, "beep");
    EXPECT_EQ(m_port.numbers.size(), 2u);
}

// Escape at the first move of a deep position: the search stops at once, the closing texts come
// as for a finished lookahead, and nothing is drawn.
TEST_F(SolverCommandsTest, EscapeStopsADeepLookahead) {
    StartFrom(kDeep, BLACK);
    m_port.ClearRecords();
    m_port.escapeAtWait = 1;
    const std::string caption = m_port.caption;
    C().Execute(CommandId::Lookahead);
    EXPECT_EQ(m_port.output, (std::vector<std::string>{"完全先読み>", "先読みを開始しました",
                                                       "先読みを中断しました"}));
    ASSERT_EQ(m_port.statuses.size(), 2u);
    EXPECT_EQ(m_port.statuses[1], "完全先読みを終了しました");
    EXPECT_EQ(m_port.caption, caption);
    EXPECT_EQ(m_port.waitCursors, (std::vector<bool>{true, false}));
    EXPECT_TRUE(m_port.numbers.empty());
    EXPECT_EQ(m_port.escapeWaits, 1);
    for (const std::string& entry : m_port.log) EXPECT_NE(entry, "beep");
}

// The game c4 (white), d1 (black) from kSmall ends with 55 empty squares, black 6 to 3: the
// last move was forced and best; c4 was not (a1 wins for white by 3).
TEST_F(SolverCommandsTest, EndgameAnalysisWalksBackFromTheLastMove) {
    StartFrom(kSmall, WHITE);
    ASSERT_EQ(R().Play(3, 4, WHITE), 1);
    ASSERT_EQ(R().Play(4, 1, BLACK), 1);
    m_port.ClearRecords();
    std::vector<int> shownAt;
    m_port.onRedraw = [&] { shownAt.push_back(R().Current()); };
    const std::string caption = m_port.caption;
    ASSERT_TRUE(C().IsEnabled(CommandId::EndgameAnalysis));
    C().Execute(CommandId::EndgameAnalysis);
    EXPECT_EQ(m_port.output,
              (std::vector<std::string>{
                  "終盤解析>", "解析を開始しました", "第2手 黒 d1： 最善手  黒3石勝ち",
                  "第1手 白 c4： a1 が最善手   白3石勝ち", "解析を終了しました"}));
    EXPECT_EQ(m_port.statuses, (std::vector<std::string>{
                                   "d1 から読み切りを開始します. ", "a1 から読み切りを開始します. ",
                                   "c4 を調べています. [+3 a1]", "終盤解析を終了しました"}));
    EXPECT_EQ(m_port.captions, (std::vector<std::string>{"ESCで終盤解析を終了します", caption}));
    // The output window first; the position before each move shown before it is solved; one
    // beep per move.
    EXPECT_EQ(m_port.log.front(), "showoutput");
    EXPECT_EQ(shownAt, (std::vector<int>{1, 0}));
    int beeps = 0;
    for (const std::string& entry : m_port.log) beeps += entry == "beep";
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(m_port.waitCursors, (std::vector<bool>{true, false, true, false, true, false}));
    // The record is at its start, its moves kept, white (the first move's colour) to move.
    EXPECT_EQ(R().Current(), 0);
    EXPECT_EQ(Moves(), "c4d1");
    EXPECT_EQ(C().State().m_turn, WHITE);
}

// A game won by white with its best moves: every move is best and the result is white's.
TEST_F(SolverCommandsTest, EndgameAnalysisOfBestMovesReportsTheFinalDifference) {
    StartFrom(kSmall, WHITE);
    ASSERT_EQ(R().Play(1, 1, WHITE), 1);
    ASSERT_EQ(R().Play(3, 4, WHITE), 1);  // black has passed
    ASSERT_TRUE(R().IsGameOver());
    m_port.ClearRecords();
    C().Execute(CommandId::EndgameAnalysis);
    EXPECT_EQ(m_port.output,
              (std::vector<std::string>{"終盤解析>", "解析を開始しました",
                                        "第2手 白 c4： 最善手  白3石勝ち",
                                        "第1手 白 a1： 最善手  白3石勝ち", "解析を終了しました"}));
}

// Escape during the first move's search: the analysis says it was interrupted, ends with its
// closing lines and leaves the record at the position before that move.
TEST_F(SolverCommandsTest, EscapeEndsTheEndgameAnalysisWhereItStands) {
    StartFrom(kSmall, WHITE);
    ASSERT_EQ(R().Play(3, 4, WHITE), 1);
    ASSERT_EQ(R().Play(4, 1, BLACK), 1);
    m_port.ClearRecords();
    m_port.escapeAtWait = 1;
    C().Execute(CommandId::EndgameAnalysis);
    EXPECT_EQ(m_port.output, (std::vector<std::string>{"終盤解析>", "解析を開始しました",
                                                       "解析を中断しました", "解析を終了しました"}));
    EXPECT_EQ(m_port.statuses.back(), "終盤解析を終了しました");
    EXPECT_EQ(R().Current(), 1);
    EXPECT_EQ(C().State().m_turn, BLACK);
}

// Escape pressed before the command and its release never seen (a box closed with it on a
// display without a window manager): each command forgets it at its start and runs to the end.
TEST_F(SolverCommandsTest, AnEscapeFromBeforeTheCommandIsForgotten) {
    const struct {
        const char* name;
        std::function<void()> prepare;
        CommandId command;
        std::vector<std::string> output;
    } cases[] = {
        {"lookahead of the last empty square",
         [&] {
             // White takes h8 and g8 with it: 3 discs to 61.
             StartFrom(kLastSquare, WHITE);
         },
         CommandId::Lookahead,
         {"完全先読み>", "先読みを開始しました", "h8 = -58", "先読みを終了しました"}},
        {"endgame analysis",
         [&] {
             StartFrom(kSmall, WHITE);
             ASSERT_EQ(R().Play(3, 4, WHITE), 1);
             ASSERT_EQ(R().Play(4, 1, BLACK), 1);
         },
         CommandId::EndgameAnalysis,
         {"終盤解析>", "解析を開始しました", "第2手 黒 d1： 最善手  黒3石勝ち",
          "第1手 白 c4： a1 が最善手   白3石勝ち", "解析を終了しました"}},
        {"playback",
         [&] {
             R().SetStandardStart();
             Load("f5d6c3");
         },
         CommandId::PlayRecord,
         {"棋譜の再生>", "再生を開始しました", "黒> f5", "白> d6", "黒> c3", "再生を終了しました"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        m_port.ClearRecords();
        m_port.escapeHeld = true;
        C().Execute(c.command);
        EXPECT_EQ(m_port.output, c.output);
    }
}

TEST_F(SolverCommandsTest, WithoutNimboTheNotFoundBoxAndNothingElse) {
    C().Execute(CommandId::EvaluationValues);
    EXPECT_EQ(m_port.log,
              std::vector<std::string>{"ask:必要な DLL ファイル \"Nimbo.rvs\" が見つかりません"});
    EXPECT_TRUE(m_port.statuses.empty());
    EXPECT_TRUE(m_port.captions.empty());
    EXPECT_TRUE(m_port.waitCursors.empty());
    EXPECT_TRUE(m_port.evaluationRows.empty());
}

// A library of that name (any letter case) without the export.
TEST_F(SolverCommandsTest, ANimboWithoutPosStateAsksForTheLatestVersion) {
    InstallNimbo(ORVALIS_FIXTURE_DIR "/good.rvs", "nimbo.rvs");
    C().Execute(CommandId::EvaluationValues);
    EXPECT_EQ(m_port.log,
              std::vector<std::string>{"ask:最新版の Nimbo.rvs をインストールして下さい"});
    EXPECT_TRUE(m_port.statuses.empty());
    EXPECT_TRUE(m_port.evaluationRows.empty());
}

// posstate.rvs values c4 -10, d3 -90, e6 +190, f5 +110 and spoils every board it is given.
TEST_F(SolverCommandsTest, EvaluationValuesListsTheMovesBestFirst) {
    InstallNimbo(ORVALIS_FIXTURE_DIR "/posstate.rvs", "NIMBO.RVS");
    const std::string caption = m_port.caption;
    ASSERT_TRUE(C().IsEnabled(CommandId::EvaluationValues));
    C().Execute(CommandId::EvaluationValues);
    EXPECT_EQ(m_port.output,
              (std::vector<std::string>{"評価値算出>", "算出を開始しました", "c4 = -10", "d3 = -90",
                                        "e6 = 190", "f5 = 110", "算出を終了しました"}));
    EXPECT_EQ(m_port.statuses,
              (std::vector<std::string>{"評価値算出中...", "c4 を調べています", "d3 を調べています",
                                        "e6 を調べています", "f5 を調べています",
                                        "評価値算出を終了しました"}));
    EXPECT_EQ(m_port.captions, (std::vector<std::string>{"少しお待ちください...", caption}));
    EXPECT_EQ(m_port.waitCursors, (std::vector<bool>{true, false}));
    EXPECT_EQ(m_port.evaluationRows,
              (std::vector<std::string>{"e6:+1.90", "f5:+1.10", "c4:-0.10", "d3:-0.90"}));
    EXPECT_TRUE(m_port.asked.empty());
    // Cancelled: nothing is played, and the live board is the start position still.
    EXPECT_EQ(R().Length(), 0);
    EXPECT_TRUE(R().Live().Equals(CBoard()));
}

TEST_F(SolverCommandsTest, TheChosenMoveIsPlayedAndNothingElseOutsideAGame) {
    InstallNimbo(ORVALIS_FIXTURE_DIR "/posstate.rvs", "Nimbo.rvs");
    m_port.evaluationChoice = BookSquare(5, 6);  // e6
    C().Execute(CommandId::EvaluationValues);
    EXPECT_EQ(Moves(), "e6");
    EXPECT_FALSE(C().State().m_playing);
    EXPECT_EQ(C().State().m_turn, WHITE);
    EXPECT_EQ(C().KeyX(), 5);
    EXPECT_EQ(C().KeyY(), 6);
}

// Human black against the standard routine: the chosen move is black's, and white answers.
TEST_F(SolverCommandsTest, TheChosenMoveDuringAGameLetsTheComputerAnswer) {
    InstallNimbo(ORVALIS_FIXTURE_DIR "/posstate.rvs", "Nimbo.rvs");
    C().Execute(CommandId::Start);
    ASSERT_TRUE(C().State().m_playing);
    ASSERT_EQ(R().Length(), 0);
    m_port.evaluationChoice = BookSquare(6, 5);  // f5
    C().Execute(CommandId::EvaluationValues);
    ASSERT_EQ(R().Length(), 2);
    EXPECT_EQ(Moves().substr(0, 2), "f5");
    EXPECT_EQ(R().Move(1).color, WHITE);
    EXPECT_TRUE(C().State().m_playing);
    EXPECT_EQ(C().State().m_turn, BLACK);
}

// The built routine, found in the program's directory by its bare name: the start position
// gives its four moves with equal values, in scan order.
TEST_F(SolverCommandsTest, TheBuiltNimboValuesTheStartPosition) {
    const fs::path built = fs::path(ORVALIS_PROGRAM_DIR) / "Nimbo.rvs";
    if (!fs::exists(built)) GTEST_SKIP() << "no built Nimbo.rvs in " << ORVALIS_PROGRAM_DIR;
    m_port.programDir = ORVALIS_PROGRAM_DIR;
    C().Execute(CommandId::EvaluationValues);
    EXPECT_TRUE(m_port.asked.empty());
    const std::vector<std::string>& rows = m_port.evaluationRows;
    ASSERT_EQ(rows.size(), 4u);
    const char* const squares[] = {"c4", "d3", "e6", "f5"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].substr(0, 3), std::string(squares[i]) + ":");
        // The four moves mirror each other, so their values are the same.
        EXPECT_EQ(rows[i].substr(2), rows[0].substr(2));
    }
}

// The complete lookahead and the endgame analysis count the empties left at the end for nobody
// whatever rule the settings hold: the game from kSmall ends with 55 of them, white 6 to 3 (61 to
// 3 with the empties to the winner).
TEST_F(SolverCommandsTest, LookaheadAndAnalysisCountTheEmptiesForNobodyUnderEveryRule) {
    for (const int rule : {0, 2}) {
        SCOPED_TRACE(rule);
        m_settings.Rule = rule;
        StartFrom(kSmall, WHITE);
        m_port.ClearRecords();
        C().Execute(CommandId::Lookahead);
        EXPECT_EQ(m_port.numbers, (std::vector<std::string>{"a1:+3", "c4:-3"}));
        ASSERT_EQ(R().Play(1, 1, WHITE), 1);
        ASSERT_EQ(R().Play(3, 4, WHITE), 1);
        m_port.ClearRecords();
        C().Execute(CommandId::EndgameAnalysis);
        ASSERT_EQ(m_port.output.size(), 5u);
        EXPECT_EQ(m_port.output[2], "第2手 白 c4： 最善手  白3石勝ち");
        EXPECT_EQ(m_port.output[3], "第1手 白 a1： 最善手  白3石勝ち");
    }
}

// 研究に使うコア数 decides the threads of the lookahead, the endgame analysis and the study view
// alike: 0 is every core but one, and no setting gives fewer than one or more than the machine's.
TEST(StudyThreadCount, FollowsTheSettingWithinTheMachine) {
    const struct {
        int setting, cores, threads;
    } cases[] = {
        {0, 8, 7}, {0, 1, 1}, {0, 0, 1}, {3, 8, 3}, {1, 8, 1}, {16, 8, 8}, {-2, 4, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.setting << " on " << c.cores);
        CSettings settings;
        settings.StudyThreads = c.setting;
        EXPECT_EQ(StudyThreadCount(settings, c.cores), c.threads);
    }
}
