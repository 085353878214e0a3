// CMainFrame: the main window around the board: menus, toolbars and status bar built from the
// command table, the output window, the tray icon, help, About and the closing sequence.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <array>
#include <memory>
#include <optional>

#include "settings/CSettings.h"
#include "ui/IFrameView.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/frame/CInstanceLink.h"
#include "ui/frame/CommandTable.h"
#include "ui/frame/ICommandTarget.h"

class CBoardWnd;
class CEvalGraph;
class CMoveList;
class CHelpWindow;
class COutputWindow;
class CStatusPanes;
class QAction;
class QDockWidget;
class QMenu;
class QProgressBar;
class QSystemTrayIcon;
class QTimer;
class QToolBar;

class CMainFrame : public QMainWindow, public IFrameView {
    Q_OBJECT
public:
    // programDir: where the program, its plug-ins, DEFAULT.JSK and the help pages are.
    CMainFrame(CSettings& settings, const QString& programDir);
    ~CMainFrame() override;

    CBoardWnd& Board() { return *m_board; }
    QAction* Action(CommandId id) const { return m_actions.value(id); }
    COutputWindow& Output() { return *m_output; }
    CEvalGraph& Graph() { return *m_graph; }
    QDockWidget* GraphDock() const { return m_graphDock; }
    CMoveList& MoveList() { return *m_moveList; }
    QDockWidget* MoveListDock() const { return m_moveListDock; }
    QProgressBar* Progress() const { return m_progress; }
    QToolBar* SetupToolbar() const { return m_setupToolbar; }
    QToolBar* MainToolbar() const { return m_mainToolbar; }
    QString PaneText(int pane) const;
    // Opens a record file named on the command line.
    void OpenCommandLine(const QString& path);
    // A second copy's request: raise the window and open the path, if it names one. Served at
    // once, or at the next idle update when a dialog or long work is in the way (a later
    // request replaces one still waiting).
    void TakeInstanceRequest(const CInstanceRequest& request);
    // The window's size when no size is remembered: wide enough for the main toolbar's buttons
    // in one row, tall enough for the menus, the toolbar, a board of 50-pixel squares and the
    // status bar; within the screen's free area, where the board gets smaller first.
    QSize DefaultSize() const;

    // IFrameView
    void SetStatusText(const QString& text) override;
    void SetBusyIcon(bool busy) override;
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    void ShowSetupToolbar(bool shown) override;
    void AppendOutput(const QString& line) override;
    void ShowOutput() override;
    void RefreshCommandStates() override;
    QMenu* BoardContextMenu() override { return m_boardMenu; }
    void ShowGraph(const CUiGraph& graph) override;
    bool GraphShown() const override;
    void SetProgress(int done, int total) override;

    void Execute(CommandId id);
    // The command has something to carry it out (the controller's family or the frame's own
    // binding) and, if its row gives it a check mark, something that says whether it is on.
    bool Wired(CommandId id) const;
    // The status bar's right-click menu, made once from the command table.
    QMenu* StatusBarMenu() const { return m_statusMenu; }
    // Routes the controller-owned commands, their enabling and check marks to `target` instead of
    // the game controller; null routes them back. For the tests that check the routing.
    void SetCommandTarget(ICommandTarget* target);

    // The box that says, when the window closes, that the settings could not be stored.
    CMessageBoxFunction m_messageBox = ShowMessageBox;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    // The old style (OldToolBar 1) has raised buttons and bars that cannot be dragged (no
    // handle); the new one flat buttons and a handle to move each bar by.
    void CreateToolbars(bool oldStyle);
    void CreateStatusBar();
    void CreateTray();
    void CreateGraph();
    // The commands the frame carries out itself: one row each, with what it does and, for a
    // command with a check mark, whether it is on.
    struct CFrameCommand {
        CommandId id;
        void (CMainFrame::*execute)();
        bool (CMainFrame::*checked)() const = nullptr;
    };
    static const QList<CFrameCommand>& FrameCommands();
    static const CFrameCommand* FrameCommand(CommandId id);
    void CloseWindow() { close(); }
    void ServePendingRequest();
    void ToggleToolbar();
    void ToggleStatusBar();
    void ToggleOutput();
    void ToggleGraph();
    void ToggleMoveList();
    bool MoveListShown() const;
    void CreateMoveList();
    bool ToolbarShown() const;
    bool StatusBarShown() const;
    bool OutputShown() const;
    void ShowAbout();
    void ShowHelpIndex() { ShowHelp("index.html"); }
    void ShowHelpUsing() { ShowHelp("using-help.html"); }
    void ShowHelp(const QString& page);
    void OpenHomePage();
    // The status bar's menu.
    void ShowStatusMenu(const QPoint& global);
    void ToggleValueShown() { m_settings.ShowState = m_settings.ShowState ? 0 : 1; }
    void ShowEmptySquares() { m_settings.ShowStatusSpace = 1; }
    void ShowMoveNumber() { m_settings.ShowStatusSpace = 0; }
    void HideStatusBar();
    bool ValueShown() const { return m_settings.ShowState != 0; }
    bool EmptySquaresShown() const { return m_settings.ShowStatusSpace != 0; }
    bool MoveNumberShown() const { return m_settings.ShowStatusSpace == 0; }

    CSettings& m_settings;
    QString m_programDir;
    CBoardWnd* m_board;
    COutputWindow* m_output;
    // The evaluation graph, docked below the board; hidden at start.
    QDockWidget* m_graphDock = nullptr;
    CEvalGraph* m_graph = nullptr;
    // How much taller the window was made when the graph was shown, taken back when it goes.
    int m_graphGrowth = 0;
    // The record's moves, docked beside the board; hidden at start.
    QDockWidget* m_moveListDock = nullptr;
    CMoveList* m_moveList = nullptr;
    QProgressBar* m_progress = nullptr;
    // Made on the first help command.
    CHelpWindow* m_help = nullptr;
    QMap<CommandId, QAction*> m_actions;
    QMap<CommandId, CCommandOwner> m_owners;
    // The game controller behind the controller-owned commands, unless a test routes them.
    std::unique_ptr<ICommandTarget> m_controllerTarget;
    ICommandTarget* m_target = nullptr;
    QToolBar* m_mainToolbar = nullptr;
    QToolBar* m_setupToolbar = nullptr;
    CStatusPanes* m_panes = nullptr;
    QMenu* m_boardMenu = nullptr;
    QMenu* m_statusMenu = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QTimer* m_idle = nullptr;
    QString m_lastStatus;
    QString m_prompt;  // of the menu item or toolbar button pointed at, shown over the status
    std::optional<CInstanceRequest> m_pendingRequest;
};

// The main window's title.
inline constexpr char kWindowTitle[] = "Orvalis Version 1.33";
