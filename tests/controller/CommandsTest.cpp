// Record commands: navigation, back to the previous own move, reset, first colour, board-setup
// mode with its edits and transforms, enabling and check rules.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <thread>
#include <vector>

#include "model/BoardTransforms.h"
#include "model/SquareText.h"
#include "tests/controller/ControllerTestSupport.h"

namespace {

TEST_F(ControllerTest, NavigationStopsAGameAndDerivesTheTurn) {
    m_settings.WhitePlayer = 0;  // two humans: nothing moves by itself
    Load("f5d6c3d3c4");
    C().StartGame();
    ASSERT_EQ(C().State().m_playing, 1);
    struct Step {
        CommandId id;
        int current;
        int turn;
    };
    const Step steps[] = {
        {CommandId::Back, 4, BLACK},
        {CommandId::First, 0, BLACK},
        {CommandId::Forward, 1, WHITE},
        {CommandId::Last, 5, WHITE},
    };
    for (const Step& s : steps) {
        C().Execute(s.id);
        EXPECT_EQ(R().Current(), s.current);
        EXPECT_EQ(C().State().m_turn, s.turn);
        EXPECT_EQ(C().State().m_playing, 0);
    }
    EXPECT_FALSE(C().IsEnabled(CommandId::Forward));
    EXPECT_FALSE(C().IsEnabled(CommandId::Last));
    EXPECT_TRUE(C().IsEnabled(CommandId::Back));
    C().Execute(CommandId::First);
    EXPECT_FALSE(C().IsEnabled(CommandId::First));
    EXPECT_FALSE(C().IsEnabled(CommandId::Undo));
    C().Execute(CommandId::Back);  // at the start: nothing happens
    EXPECT_EQ(R().Current(), 0);
}

TEST_F(ControllerTest, BackToThePreviousOwnMove) {
    C().StartGame();
    Click(6, 5);  // f5, white answers d6
    Click(3, 3);  // c3, white answers
    ASSERT_EQ(R().Length(), 4);
    ASSERT_EQ(C().State().m_turn, BLACK);
    C().Execute(CommandId::Undo);
    EXPECT_EQ(R().Current(), 2);  // white's reply and black's c3 taken back
    EXPECT_EQ(C().State().m_turn, BLACK);
    EXPECT_EQ(C().State().m_playing, 1);  // the game goes on
    EXPECT_EQ(R().Length(), 4);           // and the moves can still be stepped forward
}

TEST_F(ControllerTest, BackToThePreviousOwnMoveAfterAPass) {
    // After black's f7 white cannot move, so black is to move again: only f7 is taken back.
    const char* prefix =
        "d3c5b6e3f4b5c6a7a4c7f5c3f2a5b2g1d7d6b8g6b4c8d2a3h7g5h6e1d1c2b3c4d8g4g3h5e6b1e2h4f3h8"
        "b7e7a8g2e8c1h3g7a1f6g8f8h1a2f1h2";
    Load((std::string(prefix) + "f7").c_str());
    const int length = R().Length();
    ASSERT_EQ(R().Move(length - 1).color, BLACK);
    ASSERT_EQ(R().HasMove(WHITE), 0);
    ASSERT_EQ(SideToMove(R(), BLACK), BLACK);
    C().Execute(CommandId::Undo);
    EXPECT_EQ(R().Current(), length - 1);
    EXPECT_EQ(C().State().m_turn, BLACK);
}

TEST_F(ControllerTest, BoardResetAndNewGame) {
    Load("f5d6c3");
    C().SetFirstColor(WHITE);
    C().Execute(CommandId::BoardReset);
    EXPECT_EQ(R().Length(), 0);
    EXPECT_EQ(R().IsStandardStart(), 1);
    EXPECT_EQ(C().State().m_playing, 0);
    EXPECT_EQ(C().State().m_firstColor, WHITE);  // not part of the game's reset
    Load("f5d6c3");
    C().Execute(CommandId::NewGame);
    EXPECT_EQ(R().Length(), 0);
    EXPECT_EQ(C().State().m_playing, 1);
}

TEST_F(ControllerTest, SetupModeClicksAndDrags) {
    C().Execute(CommandId::SetupMode);
    EXPECT_TRUE(C().IsChecked(CommandId::SetupMode));
    EXPECT_EQ(m_port.log.back(), "setupbar:on");
    // Three left clicks on an empty square: black, empty, black.
    const int expectedLeft[] = {BLACK, EMPTY, BLACK};
    for (int v : expectedLeft) {
        Click(1, 1);
        EXPECT_EQ(R().Get(1, 1), v);
    }
    // Right clicks on a black square: white, empty, white.
    const int expectedRight[] = {WHITE, EMPTY, WHITE};
    for (int v : expectedRight) {
        RightClick(1, 1);
        EXPECT_EQ(R().Get(1, 1), v);
    }
    // Shift + left drag paints black across row 8; releasing stops painting.
    C().OnLeftButtonDown(Px(1), Px(8), false, true);
    for (int x = 2; x <= 8; ++x) C().OnMouseMove(Px(x), Px(8));
    C().OnLeftButtonUp();
    C().OnMouseMove(Px(1), Px(7));
    for (int x = 1; x <= 8; ++x) EXPECT_EQ(R().Get(x, 8), BLACK);
    EXPECT_EQ(R().Get(1, 7), EMPTY);
    // Ctrl + right drag erases; Shift + right paints white.
    C().OnRightButtonDown(Px(1), Px(8), true, false);
    C().OnMouseMove(Px(2), Px(8));
    C().OnRightButtonUp();
    EXPECT_EQ(R().Get(1, 8), EMPTY);
    EXPECT_EQ(R().Get(2, 8), EMPTY);
    EXPECT_EQ(R().Get(3, 8), BLACK);
    C().OnRightButtonDown(Px(3), Px(8), false, true);
    C().OnRightButtonUp();
    EXPECT_EQ(R().Get(3, 8), WHITE);
}

TEST_F(ControllerTest, LeavingSetupModeAsksOnlyAfterAChange) {
    Load("f5d6");
    C().Execute(CommandId::SetupMode);
    C().Execute(CommandId::SetupMode);
    EXPECT_TRUE(m_port.asked.empty());
    EXPECT_EQ(R().Length(), 2);

    const std::string question = "ボードの設定を有効にしますか？";
    const CBoard before(R().Live());
    C().Execute(CommandId::SetupMode);
    Click(1, 1);
    m_port.answers = {CUiAnswer::Cancel};
    C().Execute(CommandId::SetupMode);
    EXPECT_EQ(C().State().m_setupMode, 1);
    m_port.answers = {CUiAnswer::No};
    C().Execute(CommandId::SetupMode);
    EXPECT_EQ(C().State().m_setupMode, 0);
    EXPECT_TRUE(R().Live().Equals(before));
    EXPECT_EQ(R().Length(), 2);
    EXPECT_EQ(m_port.log.back(), "setupbar:off");

    C().Execute(CommandId::SetupMode);
    Click(1, 1);
    m_port.answers = {CUiAnswer::Yes};
    C().Execute(CommandId::SetupMode);
    EXPECT_EQ(m_port.Asked(question), 3);
    EXPECT_EQ(R().Length(), 0);
    EXPECT_EQ(R().IsStandardStart(), 0);
    EXPECT_EQ(R().Start().Get(1, 1), BLACK);
    EXPECT_EQ(C().State().m_turn, BLACK);
}

// Entering and leaving the mode draw the board again, so the next-move mark of a record that
// is stepped back goes with the mode and comes back after it.
TEST_F(ControllerTest, SetupModeRedrawsTheBoardWhenItChanges) {
    Load("f5d6c3");
    C().Execute(CommandId::Back);
    std::vector<int> drawnModes;
    m_port.onRedraw = [&] { drawnModes.push_back(C().State().m_setupMode); };
    struct Step {
        const char* name;
        bool edit;         // a square is changed first, so leaving asks
        CUiAnswer answer;  // to the question, when it is asked
        int mode;          // the mode afterwards
    };
    const Step steps[] = {
        {"entered while stepped back", false, CUiAnswer::Ok, 1},
        {"left unchanged", false, CUiAnswer::Ok, 0},
        {"entered again", false, CUiAnswer::Ok, 1},
        {"left with No", true, CUiAnswer::No, 0},
        {"entered once more", false, CUiAnswer::Ok, 1},
        {"left with Yes", true, CUiAnswer::Yes, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.edit) Click(1, 1);
        drawnModes.clear();
        m_port.answers = {step.answer};
        C().Execute(CommandId::SetupMode);
        EXPECT_EQ(C().State().m_setupMode, step.mode);
        ASSERT_FALSE(drawnModes.empty());
        EXPECT_EQ(drawnModes.back(), step.mode);
    }
    m_port.onRedraw = nullptr;
}

TEST_F(ControllerTest, TransformsWorkOnlyInSetupMode) {
    const CBoard start(R().Live());
    C().Execute(CommandId::SwapColors);
    EXPECT_TRUE(R().Live().Equals(start));
    EXPECT_FALSE(C().IsEnabled(CommandId::RotateLeft));
    C().Execute(CommandId::SetupMode);
    EXPECT_TRUE(C().IsEnabled(CommandId::RotateLeft));
    Click(1, 1);
    C().Execute(CommandId::RotateRight);
    EXPECT_EQ(R().Get(8, 1), BLACK);
    C().Execute(CommandId::RotateLeft);
    EXPECT_EQ(R().Get(1, 1), BLACK);
    C().Execute(CommandId::FlipTopBottom);
    EXPECT_EQ(R().Get(1, 8), BLACK);
    C().Execute(CommandId::FlipLeftRight);
    EXPECT_EQ(R().Get(8, 8), BLACK);
    C().Execute(CommandId::SwapColors);
    EXPECT_EQ(R().Get(8, 8), WHITE);
    C().Execute(CommandId::RemoveAll);
    EXPECT_EQ(R().Count(EMPTY), 64);
}

TEST_F(ControllerTest, SetupModeDisablesTheGameCommands) {
    Load("f5d6");
    C().Execute(CommandId::SetupMode);
    const CommandId disabled[] = {CommandId::First,      CommandId::Back,      CommandId::Undo,
                                  CommandId::BoardReset, CommandId::NewGame,   CommandId::Start,
                                  CommandId::Open,       CommandId::Save,      CommandId::Copy,
                                  CommandId::Paste,      CommandId::PlayRecord};
    m_port.clipboardHasText = true;
    for (CommandId id : disabled) EXPECT_FALSE(C().IsEnabled(id)) << static_cast<int>(id);
    EXPECT_TRUE(C().IsEnabled(CommandId::SetupMode));
}

// Every id of the board window, outside setup mode with a stepped-back record and text on the
// clipboard: each of the controller's commands answers from its family, and the frame's own
// commands (help, settings) are none of the controller's.
TEST_F(ControllerTest, EveryCommandAnswersFromItsFamily) {
    Load("f5d6c3");
    C().Execute(CommandId::Back);
    m_port.clipboardHasText = true;
    const struct {
        CommandId id;
        bool enabled;
    } cases[] = {
        {CommandId::NewGame, true},        {CommandId::Open, true},
        {CommandId::Save, true},           {CommandId::Copy, true},
        {CommandId::Paste, true},          {CommandId::Undo, true},
        {CommandId::Help, false},          {CommandId::Start, true},
        {CommandId::Stop, false},          {CommandId::Forward, true},
        {CommandId::Back, true},           {CommandId::First, true},
        {CommandId::Last, true},           {CommandId::BoardReset, true},
        {CommandId::SetupMode, true},      {CommandId::Settings, true},
        {CommandId::PlayerSettings, true}, {CommandId::BlackFirst, false},
        {CommandId::WhiteFirst, false},    {CommandId::SwapColors, false},
        {CommandId::RemoveAll, false},     {CommandId::FlipLeftRight, false},
        {CommandId::FlipTopBottom, false}, {CommandId::RotateLeft, false},
        {CommandId::RotateRight, false},   {CommandId::PlayRecord, true},
    };
    for (const auto& c : cases) EXPECT_EQ(C().IsEnabled(c.id), c.enabled) << static_cast<int>(c.id);
    // Executing a command that is not the controller's changes nothing.
    C().Execute(CommandId::Help);
    EXPECT_EQ(R().Current(), 2);
    EXPECT_EQ(C().State().m_playing, 0);
}

// Every binding of the controller: one per id, each with an enabling rule and something to do. An
// id nothing binds (the frame's own) is disabled, unchecked and not the controller's.
TEST_F(ControllerTest, EveryBindingHasAnEnablingRuleAndAnAction) {
    std::set<int> seen;
    for (const CCommandBinding& binding : C().Commands()) {
        SCOPED_TRACE(static_cast<int>(binding.id));
        EXPECT_TRUE(seen.insert(static_cast<int>(binding.id)).second);
        EXPECT_TRUE(binding.enabled);
        EXPECT_TRUE(binding.execute);
        EXPECT_TRUE(C().Handles(binding.id));
        EXPECT_EQ(C().HasCheckMark(binding.id), static_cast<bool>(binding.checked));
    }
    EXPECT_FALSE(seen.empty());
    for (CommandId id : {CommandId::Help, CommandId::StatusShowValue, CommandId::ViewToolbar}) {
        EXPECT_FALSE(C().Handles(id));
        EXPECT_FALSE(C().IsEnabled(id));
        EXPECT_FALSE(C().IsChecked(id));
    }
}

TEST_F(ControllerTest, FirstColorFromASetUpPosition) {
    // Standard start, not in setup: only "black first" carries the mark, neither is enabled.
    EXPECT_TRUE(C().IsChecked(CommandId::BlackFirst));
    EXPECT_FALSE(C().IsChecked(CommandId::WhiteFirst));
    EXPECT_FALSE(C().IsEnabled(CommandId::WhiteFirst));
    C().Execute(CommandId::SetupMode);
    EXPECT_TRUE(C().IsEnabled(CommandId::WhiteFirst));
    C().Execute(CommandId::WhiteFirst);
    EXPECT_TRUE(C().IsChecked(CommandId::WhiteFirst));
    EXPECT_FALSE(C().IsChecked(CommandId::BlackFirst));
    Click(1, 1);  // any change: a set-up start
    m_port.answers = {CUiAnswer::Yes};
    C().Execute(CommandId::SetupMode);
    EXPECT_TRUE(C().IsEnabled(CommandId::BlackFirst));
    EXPECT_TRUE(C().IsChecked(CommandId::WhiteFirst));
    C().StartGame();  // white moves first from the set-up start
    ASSERT_GE(R().Length(), 1);
    EXPECT_EQ(R().Move(0).color, WHITE);
    EXPECT_FALSE(C().IsEnabled(CommandId::WhiteFirst));  // a game is running
}

TEST_F(ControllerTest, HintsAndTheContextMenu) {
    RightClick(4, 4);
    EXPECT_EQ(m_port.log.back(), "contextmenu");
    C().StartGame();
    C().OnRightButtonDown(Px(1), Px(1), false, false);
    EXPECT_TRUE(C().HintShown());
    EXPECT_EQ(m_port.log.back(), "hints:0");
    Click(6, 5);  // ignored while the hints are up
    EXPECT_EQ(R().Length(), 0);
    C().OnRightButtonUp();
    EXPECT_FALSE(C().HintShown());
}

TEST_F(ControllerTest, KeyboardCursor) {
    m_settings.KeyCursor = 1;
    C().StartGame();
    C().OnKeyDown(CBoardKey::Left);
    EXPECT_EQ(C().KeyX(), 8);
    C().OnKeyDown(CBoardKey::Up);
    EXPECT_EQ(C().KeyY(), 8);
    C().OnKeyDown(CBoardKey::Right);
    C().OnKeyDown(CBoardKey::Down);
    EXPECT_EQ(C().KeyX(), 1);
    EXPECT_EQ(C().KeyY(), 1);
    // To f5 and Enter: black plays there, white answers, the cursor is on white's disc.
    for (int i = 0; i < 5; ++i) C().OnKeyDown(CBoardKey::Right);
    for (int i = 0; i < 4; ++i) C().OnKeyDown(CBoardKey::Down);
    C().OnKeyDown(CBoardKey::Enter);
    ASSERT_EQ(R().Length(), 2);
    EXPECT_EQ(SquareText(R().Move(0).x, R().Move(0).y), "f5");
    EXPECT_EQ(C().KeyX(), R().Move(1).x);
    // Tab shows the hints until it is released.
    C().OnKeyDown(CBoardKey::Tab);
    EXPECT_TRUE(C().HintShown());
    C().OnKeyUp(CBoardKey::Tab);
    EXPECT_FALSE(C().HintShown());
    // With the cursor off, or a computer to move, the keys do nothing.
    m_settings.KeyCursor = 0;
    C().OnKeyDown(CBoardKey::Left);
    EXPECT_EQ(C().KeyX(), R().Move(1).x);
}

// The wheel and the arrows step through the record outside a game; the keyboard cursor keeps
// the arrows, and a running game is not stopped by a slip.
TEST_F(ControllerTest, SteppingThroughTheRecord) {
    const struct {
        const char* name;
        bool keyCursor, playing;
        std::function<void()> step;
        int current;  // from 3 of 5 moves
    } cases[] = {
        {"wheel forward", false, false, [&] { C().StepRecord(1); }, 4},
        {"wheel back two", false, false, [&] { C().StepRecord(-2); }, 1},
        {"wheel past the end stops there", false, false, [&] { C().StepRecord(9); }, 5},
        {"wheel past the start stops there", false, false, [&] { C().StepRecord(-9); }, 0},
        {"left arrow", false, false, [&] { C().OnKeyDown(CBoardKey::Left); }, 2},
        {"right arrow", false, false, [&] { C().OnKeyDown(CBoardKey::Right); }, 4},
        {"up arrow does not step", false, false, [&] { C().OnKeyDown(CBoardKey::Up); }, 3},
        {"the keyboard cursor keeps the arrows", true, false,
         [&] { C().OnKeyDown(CBoardKey::Left); }, 3},
        {"the wheel with the keyboard cursor", true, false, [&] { C().StepRecord(-1); }, 2},
        {"not in a game", false, true, [&] { C().StepRecord(-1); }, 3},
        {"no arrows in a game", false, true, [&] { C().OnKeyDown(CBoardKey::Left); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        C().StopGame();
        Load("f5d6c3d3c4");
        R().GoTo(3);
        C().UpdateTurn();
        m_settings.KeyCursor = c.keyCursor;
        if (c.playing) {
            m_settings.WhitePlayer = 0;  // a human to move, so the game waits
            C().StartGame();
        }
        c.step();
        EXPECT_EQ(R().Current(), c.current);
        EXPECT_EQ(C().State().m_playing != 0, c.playing);
        m_settings.WhitePlayer = 1;
    }
}

// 新しい対局 writes the colour and the opponent as the player dialog does and starts a new game;
// a cancel, of the dialog or of the save question, changes nothing.
TEST_F(ControllerTest, TheNewGameDialogSetsThePlayersAndStarts) {
    const struct {
        const char* name;
        bool dialogOk;
        bool saveCancelled;
        int color;
        int blackPlayer, whitePlayer;  // afterwards
        int length;                    // moves of the record afterwards
    } cases[] = {
        {"black against the standard routine", true, false, BLACK, 0, 1, 0},
        // The standard routine opens as black at once.
        {"white against the standard routine", true, false, WHITE, 1, 0, 1},
        {"cancelled", false, false, WHITE, 0, 1, 3},
        {"the save question cancelled", true, true, WHITE, 0, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_settings.BlackPlayer = 0;
        m_settings.WhitePlayer = 1;
        m_settings.WhiteComConnect = 0;
        m_settings.AskSaveRecord = c.saveCancelled;
        C().StopGame();
        Load("f5d6c3");
        m_port.ClearRecords();
        m_port.answers.assign({CUiAnswer::Cancel});
        m_port.newGameOk = c.dialogOk;
        m_port.newGameColor = c.color;
        m_port.newGameConnect = 0;
        ASSERT_TRUE(C().IsEnabled(CommandId::NewGameDialog));
        C().Execute(CommandId::NewGameDialog);
        // The dialog opens on a person playing black against white's opponent.
        EXPECT_EQ(m_port.log.front(), "newgamedialog:" + std::to_string(BLACK) + ":0:");
        EXPECT_EQ(m_settings.BlackPlayer, c.blackPlayer);
        EXPECT_EQ(m_settings.WhitePlayer, c.whitePlayer);
        EXPECT_EQ(R().Length(), c.length);
        if (c.length == 3) {
            EXPECT_EQ(C().State().m_playing, 0);
        } else {
            EXPECT_EQ(C().State().m_playing, 1);
            EXPECT_TRUE(R().IsStandardStart());
        }
    }
    m_settings.AskSaveRecord = 0;
}

// The clock adds up the milliseconds of each tick: ticks under a second each still make time.
TEST_F(ControllerTest, TicksUnderASecondAddUp) {
    C().StartGame();
    C().OnTimer();  // starts the human's clock
    for (int i = 0; i < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        C().OnTimer();
    }
    EXPECT_GE(C().State().m_blackTime, 0.15);
    EXPECT_EQ(C().State().m_whiteTime, 0);
}

TEST_F(ControllerTest, TimerClocks) {
    C().OnTimer();
    EXPECT_EQ(C().State().m_blackTime, 0);
    C().StartGame();
    C().OnTimer();  // starts the human's clock
    C().OnTimer();
    EXPECT_GE(C().State().m_blackTime, 0);
    EXPECT_EQ(C().State().m_whiteTime, 0);
    C().Execute(CommandId::BoardReset);
    EXPECT_EQ(C().State().m_blackTime, 0);
}

}  // namespace
