// The command table against the menu numbers and keys, every entry of the real window's menus
// and bars traced back to its row, and every command of the table, row by row, in a menu, wired
// to what carries it out and routed there.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>
#include <QToolBar>
#include <ostream>
#include <vector>

#include "tests/ui/frame/MainFrameFixture.h"
#include "ui/frame/CommandIcons.h"
#include "ui/frame/CommandTable.h"

// Failure messages name a command by its number.
void PrintTo(CommandId id, std::ostream* os) {
    *os << static_cast<int>(id);
}

namespace {

const CCommandInfo* Row(CommandId id) {
    return CommandRow(id);
}

CommandId IdOf(const QAction* action) {
    return static_cast<CommandId>(action->data().toInt());
}

// Every command action of a menu and its submenus.
void CollectMenu(const QMenu* menu, std::vector<QAction*>& into) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
            CollectMenu(action->menu(), into);
        else
            into.push_back(action);
    }
}

std::vector<QAction*> MenuBarActions(CMainFrame& frame) {
    std::vector<QAction*> actions;
    for (QAction* popup : frame.menuBar()->actions())
        if (popup->menu()) CollectMenu(popup->menu(), actions);
    return actions;
}

// The menu bar's commands, then the status bar menu's.
std::vector<QAction*> AllMenuActions(CMainFrame& frame) {
    std::vector<QAction*> actions = MenuBarActions(frame);
    CollectMenu(frame.StatusBarMenu(), actions);
    return actions;
}

// The number, label and shown key of every command, as the menus have always had them.
TEST(CommandTable, KeepsTheMenuNumbersLabelsAndKeys) {
    const struct {
        int number;
        const char* label;
        const char* shown;
    } expected[] = {
        {32771, "開始(&S)", "Space"},
        {32772, "停止(&T)", "Escape"},
        {57600, "新規対局開始(&N)", "Ctrl+N"},
        {32800, "対局者設定(&P)...", "F2"},
        {57665, "アプリケーションの終了(&X)", "Ctrl+Q"},
        {57643, "直前の手まで戻す(&U)", "Ctrl+Z"},
        {32775, "先頭へ移動(&T)", "Home"},
        {32774, "１手戻す(&B)", "Roll down"},
        {32773, "１手進める(&N)", "Roll up"},
        {32776, "最後へ移動(&L)", "End"},
        {57634, "コピー(&C)", "Ctrl+C"},
        {57637, "貼り付け(&P)", "Ctrl+V"},
        {57601, "棋譜を開く(&O)...", "Ctrl+O"},
        {57603, "棋譜の保存(&S)...", "Ctrl+S"},
        {32850, "棋譜の再生(&R)...", "Ctrl+R"},
        {33011, "局面をコピー(&M)", ""},
        {33010, "GGF形式で保存(&G)...", ""},
        {32784, "ボード初期化(&I)", "Delete"},
        {32785, "ボード設定(&E)", "Ctrl+E"},
        {32807, "黒先手(&B)", ""},
        {32808, "白先手(&W)", ""},
        {32819, "白黒反転(&C)", ""},
        {32820, "全てを除去(&A)", ""},
        {32823, "上下反転(&V)", ""},
        {32822, "左右反転(&H)", ""},
        {32824, "左回転(&L)", ""},
        {32825, "右回転(&R)", ""},
        {32812, "定石探索(&J)", "Ctrl+J"},
        {32815, "最善手探索(&S)", "Ctrl+B"},
        {32847, "完全先読み(&C)", "F9"},
        {32851, "評価値算出(&V)", "F8"},
        {32845, "終盤解析(&F)", "Ctrl+F"},
        {33000, "候補手の評価値を表示(&E)", "F7"},
        {33002, "棋譜の悪手を調べる(&M)", "Ctrl+M"},
        {32797, "環境設定(&E)...", "Ctrl+K"},
        {59392, "ツールバーの表示(&T)", "Alt+0"},
        {59393, "ステータスバーの表示(&S)", "Alt+1"},
        {32841, "アウトプットの表示(&O)", "Alt+2"},
        {33001, "評価グラフの表示(&G)", "Alt+3"},
        {33020, "棋譜の表示(&L)", "Alt+4"},
        {33021, "新しい対局(&G)...", "Ctrl+Shift+N"},
        {57670, "ヘルプ(&H)...", "F1"},
        {32846, "ヘルプの使い方(&O)...", ""},
        {32862, "&Mossgrove", ""},
        {57664, "バージョン情報(&A)...", ""},
        {32860, "評価値の表示(&V)", ""},
        {32856, "ボードの空きの数(&S)", ""},
        {32857, "手数(&N)", ""},
        {32861, "ステータスバーを隠す(&S)", ""},
    };
    ASSERT_EQ(CommandTable().size(), static_cast<qsizetype>(std::size(expected)));
    for (const auto& e : expected) {
        SCOPED_TRACE(e.number);
        const CCommandInfo* row = Row(static_cast<CommandId>(e.number));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->label, e.label);
        EXPECT_STREQ(row->shown, e.shown);
    }
}

// Each entry of the menu bar, both toolbars and the board's menu is a command of the table with
// a prompt; a toolbar button also has an icon that draws something at 16 pixels.
TEST_F(MainFrame, EveryMenuAndToolbarEntryHasARowAPromptAndAnIcon) {
    QSet<int> ids;
    for (const CCommandInfo& info : CommandTable()) {
        EXPECT_FALSE(ids.contains(static_cast<int>(info.id))) << static_cast<int>(info.id);
        ids.insert(static_cast<int>(info.id));
    }
    const auto check = [](const QAction* action, bool needsIcon) {
        const CCommandInfo* row = Row(IdOf(action));
        ASSERT_NE(row, nullptr) << action->text().toStdString();
        SCOPED_TRACE(row->label);
        EXPECT_FALSE(QString::fromUtf8(row->prompt).isEmpty());
        if (!needsIcon) return;
        const QImage image = action->icon().pixmap(16, 16).toImage();
        ASSERT_FALSE(image.isNull());
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) != 0;
        EXPECT_TRUE(drawn);
    };
    const std::vector<QAction*> menuActions = MenuBarActions(*m_frame);
    std::vector<QAction*> statusActions;
    CollectMenu(m_frame->StatusBarMenu(), statusActions);
    EXPECT_EQ(menuActions.size() + statusActions.size(),
              static_cast<size_t>(CommandTable().size()));
    for (const QAction* action : statusActions) {
        ASSERT_NE(Row(IdOf(action)), nullptr) << action->text().toStdString();
        EXPECT_EQ(action, m_frame->Action(IdOf(action)));
    }
    for (const QAction* action : menuActions) {
        check(action, false);
        EXPECT_EQ(action, m_frame->Action(IdOf(action)));
        EXPECT_EQ(action->statusTip().toStdString(), Row(IdOf(action))->prompt);
    }
    for (QToolBar* bar :
         {m_frame->SetupToolbar(), m_frame->findChild<QToolBar*>(QStringLiteral("MainToolbar"))}) {
        ASSERT_NE(bar, nullptr);
        for (const QAction* action : bar->actions())
            if (!action->isSeparator()) check(action, true);
    }
    std::vector<QAction*> contextActions;
    CollectMenu(m_frame->BoardContextMenu(), contextActions);
    EXPECT_EQ(contextActions.size(), 8u);
    for (const QAction* action : contextActions) check(action, false);
}

// Stands in for the game controller: every command enabled, each one carried out noted.
class CRecordingTarget : public ICommandTarget {
public:
    bool IsEnabled(CommandId) override { return enabled; }
    bool IsChecked(CommandId) override { return false; }
    void Execute(CommandId id) override { executed.push_back(id); }
    bool enabled = true;
    std::vector<CommandId> executed;
};

// Each command the game controller carries out, chosen from the real window's menus, reaches
// the controller, and only those do.
TEST_F(MainFrame, EveryControllerCommandOfTheMenusReachesTheController) {
    using enum CommandId;
    // Every controller-owned row of the table.
    QSet<CommandId> controllers;
    for (const CCommandInfo& info : CommandTable())
        if (info.owner == CCommandOwner::Controller) controllers.insert(info.id);
    ASSERT_FALSE(controllers.isEmpty());
    CRecordingTarget target;
    m_frame->SetCommandTarget(&target);
    int reached = 0;
    for (QAction* action : MenuBarActions(*m_frame)) {
        const CommandId id = IdOf(action);
        SCOPED_TRACE(action->text().toStdString());
        if (controllers.contains(id)) {
            EXPECT_TRUE(action->isEnabled());
            target.executed.clear();
            action->trigger();
            EXPECT_EQ(target.executed, std::vector<CommandId>{id});
            ++reached;
        } else {
            // The frame's own commands never reach the controller (only checked, not run:
            // they open windows and end the program).
            const CCommandInfo* row = Row(id);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->owner, CCommandOwner::Frame);
        }
    }
    EXPECT_EQ(reached, controllers.size());
    // A disabled controller command is not carried out, whichever way it is asked for.
    target.enabled = false;
    m_frame->RefreshCommandStates();
    target.executed.clear();
    EXPECT_FALSE(m_frame->Action(PlayRecord)->isEnabled());
    m_frame->Action(PlayRecord)->trigger();
    m_frame->Execute(PlayRecord);
    EXPECT_TRUE(target.executed.empty());
    m_frame->SetCommandTarget(nullptr);
}

// Row by row, every command of the table: in exactly one place of the menu bar or the status
// bar's menu, bound to the action the frame made for it, and wired to what carries it out (the
// controller's family, or the frame's own binding with its check mark where the row has one).
TEST_F(MainFrame, EveryCommandOfTheTableIsInAMenuAndWired) {
    QMap<CommandId, int> placed;
    for (QAction* action : AllMenuActions(*m_frame)) ++placed[IdOf(action)];
    for (const CCommandInfo& info : CommandTable()) {
        SCOPED_TRACE(info.label);
        SCOPED_TRACE(static_cast<int>(info.id));
        EXPECT_EQ(placed.value(info.id), 1);
        ASSERT_NE(m_frame->Action(info.id), nullptr);
        EXPECT_EQ(m_frame->Action(info.id)->isCheckable(), info.checkable);
        EXPECT_TRUE(m_frame->Wired(info.id));
        // The controller knows its own commands and none of the frame's.
        EXPECT_EQ(Board().Controller().Handles(info.id), info.owner == CCommandOwner::Controller);
        if (info.owner == CCommandOwner::Controller) {
            EXPECT_EQ(Board().Controller().HasCheckMark(info.id), info.checkable);
        }
    }
}

// The status bar's menu, chosen from the menu the frame shows: each entry changes what it says
// and its check mark follows; hiding takes the bar away.
TEST_F(MainFrame, StatusBarMenuCommandsChangeTheBar) {
    using enum CommandId;
    m_settings.ShowState = 0;
    m_settings.ShowStatusSpace = 0;
    m_frame->RefreshCommandStates();
    const auto find = [this](CommandId id) -> QAction* {
        std::vector<QAction*> actions;
        CollectMenu(m_frame->StatusBarMenu(), actions);
        for (QAction* action : actions)
            if (IdOf(action) == id) return action;
        return nullptr;
    };
    const struct {
        CommandId id;
        int showState;
        int showStatusSpace;
    } steps[] = {
        {StatusShowValue, 1, 0},    {StatusShowValue, 0, 0},  {StatusEmptySquares, 0, 1},
        {StatusEmptySquares, 0, 1}, {StatusMoveNumber, 0, 0}, {StatusShowValue, 1, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.id));
        QAction* action = find(step.id);
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(m_settings.ShowState, step.showState);
        EXPECT_EQ(m_settings.ShowStatusSpace, step.showStatusSpace);
        EXPECT_EQ(find(StatusShowValue)->isChecked(), step.showState != 0);
        EXPECT_EQ(find(StatusEmptySquares)->isChecked(), step.showStatusSpace != 0);
        EXPECT_EQ(find(StatusMoveNumber)->isChecked(), step.showStatusSpace == 0);
    }
    ASSERT_TRUE(m_frame->statusBar()->isVisible());
    QAction* hide = find(StatusHide);
    ASSERT_NE(hide, nullptr);
    EXPECT_FALSE(hide->isCheckable());
    hide->trigger();
    EXPECT_FALSE(m_frame->statusBar()->isVisible());
    EXPECT_FALSE(m_frame->Action(ViewStatusBar)->isChecked());
    m_frame->Action(ViewStatusBar)->trigger();
    EXPECT_TRUE(m_frame->statusBar()->isVisible());
}

}  // namespace
