// Turns, computer moves, passes, forced moves, the end of a game and the clocks.
#include <gtest/gtest.h>

#include "controller/CGameScore.h"
#include "controller/CNullUiPort.h"
#include "engine/CEndgameSolver.h"
#include "model/SquareText.h"
#include "tests/controller/ControllerTestSupport.h"

using orvalis::engine::CEndgameSolver;
using orvalis::engine::EndRuleOf;
using orvalis::engine::FinalDifference;

namespace {

TEST_F(ControllerTest, HumanAgainstTheStandardRoutine) {
    C().Execute(CommandId::Start);
    EXPECT_EQ(C().State().m_playing, 1);
    EXPECT_EQ(R().Length(), 0);  // nothing happens until black clicks
    Click(6, 5);                 // f5
    ASSERT_EQ(R().Length(), 2);
    ASSERT_EQ(m_port.output.size(), 2u);
    EXPECT_EQ(m_port.output[0], "USER(黒)> f5");
    // White's reply: f4, d6 and f6 are legal; the heaviest first by columns is d6 (8).
    EXPECT_EQ(m_port.output[1], "COM(白)> d6 = STANDARD REVERSI ROUTINE|8");
    EXPECT_EQ(m_port.status, "STANDARD REVERSI ROUTINE");
    EXPECT_FLOAT_EQ(C().State().m_evalValue, 8);
    EXPECT_EQ(C().State().m_turn, BLACK);
    EXPECT_EQ(m_port.caption, "Orvalis Version 1.33");  // restored after thinking
    EXPECT_EQ(C().KeyX(), 4);                           // the cursor follows the placed disc
    EXPECT_EQ(C().KeyY(), 6);
}

TEST_F(ControllerTest, ClicksOutsideAGameOrOnIllegalSquaresPlayNothing) {
    Click(6, 5);
    EXPECT_EQ(R().Length(), 0);
    C().StartGame();
    Click(1, 1);
    C().OnLeftButtonDown(5, 5, false, false);  // in the margin
    EXPECT_EQ(R().Length(), 0);
    EXPECT_TRUE(m_port.output.empty());
}

TEST_F(ControllerTest, ComputerAgainstComputerToTheEnd) {
    m_settings.BlackPlayer = 1;
    m_settings.StartWarn = 1;
    m_port.answers = {CUiAnswer::No};
    C().StartGame();
    EXPECT_EQ(C().State().m_playing, 0);
    EXPECT_EQ(R().Length(), 0);

    m_port.answers = {CUiAnswer::Yes};
    C().StartGame();
    EXPECT_EQ(
        m_port.Asked(
            "コンピュータ同士の対局です\n観戦しますか？\n\n中断するには [ESC] を押してください"),
        2);
    EXPECT_TRUE(R().IsGameOver());
    ASSERT_EQ(m_port.gameEnds.size(), 1u);
    EXPECT_EQ(C().State().m_playing, 0);
    const CGameScore score = ScoreGame(R().Count(BLACK), R().Count(WHITE), 1);
    EXPECT_EQ(m_port.gameEnds[0], score.caption + "|" + score.text);
    EXPECT_EQ(m_port.output.size(), static_cast<size_t>(R().Length()));
    EXPECT_NE(std::find(m_port.log.begin(), m_port.log.end(), "beep"), m_port.log.end());
}

TEST_F(ControllerTest, MultiThreadPlaysTheSameGame) {
    m_settings.BlackPlayer = 1;
    C().StartGame();
    const std::string single = Moves();
    const auto singleOutput = m_port.output;

    CFakePort port;
    CSettings settings = m_settings;
    settings.MultiThread = 1;
    CGameController threaded(port, settings, m_evaluator);
    threaded.Initialise();
    threaded.StartGame();
    std::string moves;
    for (int i = 0; i < threaded.Record().Length(); ++i)
        moves += SquareText(threaded.Record().Move(i).x, threaded.Record().Move(i).y);
    EXPECT_EQ(moves, single);
    EXPECT_EQ(port.output, singleOutput);
    EXPECT_EQ(std::count(port.log.begin(), port.log.end(), "waited"),
              static_cast<long>(port.output.size()));
}

TEST_F(ControllerTest, NewGameFromTheResultDialog) {
    m_settings.BlackPlayer = 1;
    m_port.newGameAnswers = {true, false};
    C().StartGame();
    EXPECT_EQ(m_port.gameEnds.size(), 2u);
    EXPECT_TRUE(R().IsGameOver());
}

TEST_F(ControllerTest, StartingAFinishedGameShowsTheResultAgain) {
    m_settings.BlackPlayer = 1;
    C().StartGame();
    const int moves = R().Length();
    C().StartGame();
    EXPECT_EQ(m_port.gameEnds.size(), 2u);
    EXPECT_EQ(R().Length(), moves);
}

TEST_F(ControllerTest, IllegalComputerMoveStopsTheGame) {
    // A think library that always answers h1.
    ASSERT_TRUE(C().Player(WHITE).Connect(ORVALIS_FIXTURE_DIR "/good.btl"));
    C().StartGame();
    Click(6, 5);
    EXPECT_EQ(C().State().m_playing, 0);
    EXPECT_EQ(R().Length(), 1);
    EXPECT_EQ(
        m_port.Asked("コンピュータが不正な位置に置こうとしました\n外部リバーシルーチンのエラーです"
                     "\n\n[8, 1] - 外部リバーシルーチンの指定した位置\n"),
        1);
    // A column of INT_MAX is off the board on the right, shown as the frame's column 9.
    ASSERT_TRUE(C().Player(WHITE).Connect(ORVALIS_FIXTURE_DIR "/farcolumn.btl"));
    C().Execute(CommandId::Back);
    C().StartGame();
    Click(6, 5);
    EXPECT_EQ(C().State().m_playing, 0);
    EXPECT_EQ(R().Length(), 1);
    EXPECT_EQ(
        m_port.Asked("コンピュータが不正な位置に置こうとしました\n外部リバーシルーチンのエラーです"
                     "\n\n[9, 1] - 外部リバーシルーチンの指定した位置\n"),
        1);
    // A null reply is the square (-1, -1).
    ASSERT_TRUE(C().Player(WHITE).Connect(ORVALIS_FIXTURE_DIR "/nullreply.rvs"));
    C().Execute(CommandId::Back);
    C().StartGame();
    Click(6, 5);
    EXPECT_EQ(m_port.output.back(), "COM(白)> _-1 = ERROR(null pointer returned)");
    EXPECT_EQ(
        m_port.Asked("コンピュータが不正な位置に置こうとしました\n外部リバーシルーチンのエラーです"
                     "\n\n[-1, -1] - 外部リバーシルーチンの指定した位置\n"),
        1);
}

TEST_F(ControllerTest, ThinkDelayPausesAfterAFastAnswer) {
    m_settings.ThinkDelay = 1000;
    C().StartGame();
    Click(6, 5);
    ASSERT_EQ(m_port.sleeps.size(), 1u);
    EXPECT_GT(m_port.sleeps[0], 900);
    EXPECT_LE(m_port.sleeps[0], 1000);
}

TEST_F(ControllerTest, EscapeDuringTheGameStops) {
    C().StartGame();
    C().OnKeyDown(CBoardKey::Escape);
    EXPECT_EQ(C().State().m_playing, 0);
}

TEST(GameScore, Rules) {
    struct Case {
        int black, white, rule;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {30, 31, RULE_JAPANESE, "終局 - 31 対 32", "白の 1 石勝ちです"},
        {30, 31, RULE_IOS, "終局 - 30 対 34", "白の 4 石勝ちです"},
        {30, 31, RULE_AMERICAN, "終局 - 30 対 31", "白の 1 石勝ちです"},
        {20, 0, RULE_JAPANESE, "終局 - 64 対 0", "黒の 64 石勝ちです"},
        {0, 13, RULE_JAPANESE, "終局 - 0 対 64", "白の 64 石勝ちです"},
        {31, 31, RULE_IOS, "終局 - 31 対 31", "引き分けです"},
        {40, 20, RULE_IOS, "終局 - 44 対 20", "黒の 24 石勝ちです"},
        {32, 32, 7, "終局 - 32 対 32", "引き分けです"},
    };
    for (const Case& c : cases) {
        const CGameScore s = ScoreGame(c.black, c.white, c.rule);
        EXPECT_EQ(s.caption, c.caption) << c.black << " " << c.white << " " << c.rule;
        EXPECT_EQ(s.text, c.text);
    }
}

// The exact solver's count of a finished game is the one the result dialog shows, for every
// count of discs and every value of the setting (an unknown one counts as American).
TEST(GameScore, TheSolversCountIsTheGamesEnd) {
    const int rules[] = {RULE_JAPANESE, RULE_AMERICAN, RULE_IOS, 7};
    for (const int rule : rules)
        for (int black = 0; black <= 64; ++black)
            for (int white = 0; black + white <= 64; ++white) {
                const CGameScore s = ScoreGame(black, white, rule);
                ASSERT_EQ(FinalDifference(black, white, EndRuleOf(rule)), s.black - s.white)
                    << black << " " << white << " " << rule;
                ASSERT_EQ(FinalDifference(white, black, EndRuleOf(rule)), s.white - s.black)
                    << black << " " << white << " " << rule;
            }
}

TEST(CMoveClock, ChoosesTicksUnlessTheWallClockDisagrees) {
    EXPECT_EQ(CMoveClock::ChooseElapsed(1234, 1000), 1234);
    EXPECT_EQ(CMoveClock::ChooseElapsed(6000, 1000), 6000);     // within five seconds
    EXPECT_EQ(CMoveClock::ChooseElapsed(-100000, 3000), 3000);  // a wrapped counter
    EXPECT_EQ(CMoveClock::ChooseElapsed(7300000, 7300000), 0);  // over two hours
}

// The null port declines every question, so nothing a question guards goes ahead: a game
// between computers is not watched, an edited setup is neither kept nor thrown away. Its wait
// for the worker thread is a real one, so a threaded game plays to the end.
TEST(CNullUiPort, DeclinesQuestionsAndWaitsForTheWorker) {
    CNullUiPort port;
    CSettings settings;
    settings.BlackPlayer = settings.WhitePlayer = 1;
    settings.StartWarn = 0;
    settings.MultiThread = 1;
    const orvalis::nimbo::CNimboEvaluator evaluator;
    CGameController controller(port, settings, evaluator);
    controller.Initialise();
    controller.Execute(CommandId::Start);
    EXPECT_TRUE(controller.Record().IsGameOver());
    EXPECT_EQ(controller.State().m_playing, 0);  // the result dialog is closed

    controller.Execute(CommandId::BoardReset);
    settings.StartWarn = 1;
    controller.Execute(CommandId::Start);
    EXPECT_EQ(controller.State().m_playing, 0);
    EXPECT_EQ(controller.Record().Length(), 0);

    controller.Execute(CommandId::SetupMode);
    controller.Execute(CommandId::RemoveAll);
    controller.Execute(CommandId::SetupMode);
    EXPECT_EQ(controller.State().m_setupMode, 1);
    EXPECT_EQ(controller.Record().Count(EMPTY), 64);
}

}  // namespace
