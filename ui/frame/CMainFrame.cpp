// CMainFrame: building the window from the command table, routing commands, the idle update,
// the status bar, the tray icon, help, About and closing.
#include "ui/frame/CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <algorithm>

#include "controller/CGameController.h"
#include "controller/CStudyViewCommands.h"
#include "ui/CBoardWnd.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/frame/AccountName.h"
#include "ui/frame/CEvalGraph.h"
#include "ui/frame/CMoveList.h"
#include "ui/frame/CHelpWindow.h"
#include "ui/frame/COutputWindow.h"
#include "ui/frame/CStatusPanes.h"
#include "ui/frame/CommandIcons.h"
#include "ui/frame/CommandTable.h"
#include "ui/frame/UiLanguage.h"

namespace {

// The game controller as the target of its commands.
class CControllerTarget : public ICommandTarget {
public:
    explicit CControllerTarget(CGameController& controller) : m_controller(controller) {}
    bool IsEnabled(CommandId id) override { return m_controller.IsEnabled(id); }
    bool IsChecked(CommandId id) override { return m_controller.IsChecked(id); }
    void Execute(CommandId id) override { m_controller.Execute(id); }

private:
    CGameController& m_controller;
};

// Physical and free memory in bytes, from the kernel's table.
void MemoryStatus(qint64& total, qint64& available) {
    // Both stay 0 when the table cannot be opened or a line is absent, and the About box then
    // shows 0KB.
    total = available = 0;
    QFile file("/proc/meminfo");
    if (!file.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // simplified() joins the runs of spaces, so "MemTotal:    16384 kB" splits into the name,
        // 16384 and kB; 16384 * 1024 gives the bytes.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2) continue;
        if (fields[0] == "MemTotal:") total = fields[1].toLongLong() * 1024;
        if (fields[0] == "MemAvailable:") available = fields[1].toLongLong() * 1024;
    }
}

}  // namespace

// The order of the steps matters: menus and toolbars look up the actions made before them, the
// graph takes its folders from the board, and the final refresh reads the panes and docks.
CMainFrame::CMainFrame(CSettings& settings, const QString& programDir)
    : m_settings(settings), m_programDir(programDir) {
    setWindowTitle(kWindowTitle);
    setWindowIcon(ApplicationIcon());
    setMinimumSize(300, 340);
    m_output = new COutputWindow(this);
    m_board = new CBoardWnd(*this, settings, programDir, this);
    setCentralWidget(m_board);
    m_controllerTarget = std::make_unique<CControllerTarget>(m_board->Controller());
    // Commands of the controller go through m_target, which SetCommandTarget can point elsewhere;
    // m_controllerTarget stays as the one to return to.
    m_target = m_controllerTarget.get();
    // Read as the window is made, so a change on the settings sheet of the tray icon or the
    // toolbars' style counts from the next start.
    const CFrameSettings bars = LoadFrameSettings();
    CreateActions();
    CreateMenus();
    CreateToolbars(bars.OldToolBar != 0);
    CreateStatusBar();
    CreateGraph();
    CreateMoveList();
    if (bars.ShowSystemTray == 1) CreateTray();
    m_board->Initialise();
    m_mainToolbar->setVisible(bars.ToolBar != 0);
    statusBar()->setVisible(bars.StatusBar != 0);
    connect(m_output, &COutputWindow::closedByUser, this, [this] { RefreshCommandStates(); });
    m_idle = new QTimer(this);
    // The idle update, five times a second: it brings the states up to date whatever changed them,
    // and retries a request from another copy that had to wait.
    connect(m_idle, &QTimer::timeout, this, [this] {
        RefreshCommandStates();
        ServePendingRequest();
    });
    m_idle->start(200);
    RefreshCommandStates();
}

CMainFrame::~CMainFrame() = default;

// Makes one action per row of the command table and notes its owner in m_owners, which Execute and
// RefreshCommandStates switch on. Menus, toolbars and shortcuts share the action, so its state is
// the same in each place.
void CMainFrame::CreateActions() {
    for (const CCommandInfo& info : CommandTable()) {
        auto* action = new QAction(CommandIcon(info.id), MenuText(info), this);
        action->setIconVisibleInMenu(true);
        // A click flips a checkable action's mark by itself; the refresh at the end of Execute
        // sets it to the real state again.
        action->setCheckable(info.checkable);
        // The id travels with the action, so that every menu and bar showing it can be traced
        // back to its row.
        action->setData(static_cast<int>(info.id));
        if (*info.prompt) action->setStatusTip(CommandText(info.prompt, info.context));
        if (*info.tooltip) action->setToolTip(CommandText(info.tooltip, info.context));
        const QList<QKeySequence> keys = CommandKeys(info);
        if (!keys.isEmpty()) {
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        const CommandId id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        m_actions.insert(id, action);
        m_owners.insert(id, info.owner);
        // Adding the action to the window keeps its shortcut working when no visible menu or
        // toolbar shows it.
        addAction(action);
    }
}

void CMainFrame::CreateMenus() {
    // Entries side by side with one submenu title go into one submenu.
    const auto fill = [this](QMenu* menu, const CMenuPopup& popup) {
        QMenu* submenu = nullptr;
        const char* submenuTitle = nullptr;
        for (const CMenuEntry& entry : popup.items) {
            // An entry without a submenu, a separator included, ends the group, so the same title
            // after it opens a second submenu. Entries titled A, A, B give two submenus, the first
            // with two items.
            if (!entry.submenu) submenu = nullptr;
            if (entry.id == kSeparator) {
                menu->addSeparator();
            } else if (entry.submenu) {
                if (!submenu || qstrcmp(submenuTitle, entry.submenu) != 0) {
                    submenu = menu->addMenu(CommandText(entry.submenu, popup.context));
                    submenuTitle = entry.submenu;
                }
                // The id must have a row in the command table: operator[] would add a null action
                // for an unknown id, and RefreshCommandStates uses each entry without a null test.
                submenu->addAction(m_actions[entry.id]);
            } else {
                menu->addAction(m_actions[entry.id]);
            }
        }
    };
    for (const CMenuPopup& popup : MenuBar())
        fill(menuBar()->addMenu(CommandText(popup.title, popup.context)), popup);
    m_statusMenu = new QMenu(this);
    fill(m_statusMenu, StatusMenu());
    // The board's right-click menu outside a game: its own labels, the commands' actions.
    m_boardMenu = new QMenu(this);
    for (const CContextItem& item : BoardContextMenuItems()) {
        if (item.id == kSeparator) {
            m_boardMenu->addSeparator();
            continue;
        }
        QAction* source = m_actions[item.id];
        // A separate action carries the menu's own label. Triggering it triggers the command's
        // action, so the choice goes through Execute like one from the menu bar.
        QAction* action = m_boardMenu->addAction(source->icon(), CommandText(item.text));
        action->setData(static_cast<int>(item.id));
        connect(action, &QAction::triggered, source, &QAction::trigger);
    }
    // These copies are not in m_actions and get no refresh, so their enabled state is taken over
    // just before the menu opens, by the id stored in data().
    connect(m_boardMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : m_boardMenu->actions())
            if (!a->isSeparator())
                a->setEnabled(m_actions[static_cast<CommandId>(a->data().toInt())]->isEnabled());
    });
}

// oldStyle fixes the bars in place and keeps their buttons raised. The raising comes after the
// buttons are added, since findChildren finds only those that exist.
void CMainFrame::CreateToolbars(bool oldStyle) {
    auto fill = [this, oldStyle](QToolBar* bar, const QList<CommandId>& buttons) {
        bar->setIconSize(QSize(16, 16));
        bar->setFloatable(true);
        bar->setMovable(!oldStyle);
        for (CommandId id : buttons) {
            if (id == kSeparator)
                bar->addSeparator();
            else
                bar->addAction(m_actions[id]);
        }
        // A tool bar's buttons are flat until the pointer is over them; the old style's are
        // raised all the time.
        if (oldStyle)
            for (QToolButton* button : bar->findChildren<QToolButton*>()) button->setAutoRaise(false);
    };
    m_mainToolbar = new QToolBar(QCoreApplication::translate("CMainFrame", "ツールバー"), this);
    m_mainToolbar->setObjectName("MainToolbar");
    fill(m_mainToolbar, MainToolbarButtons());
    addToolBar(Qt::TopToolBarArea, m_mainToolbar);
    m_setupToolbar = new QToolBar(QCoreApplication::translate("CMainFrame", "ボード設定"), this);
    m_setupToolbar->setObjectName("SetupToolbar");
    fill(m_setupToolbar, SetupToolbarButtons());
    addToolBar(Qt::LeftToolBarArea, m_setupToolbar);
    m_setupToolbar->hide();
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    // One widget lays out the icon and all six panes, so that a narrow window cuts them
    // instead of drawing them over each other.
    m_panes = new CStatusPanes(bar);
    m_panes->SetIcon(IdleIcon().pixmap(16, 16));
    bar->addWidget(m_panes, 1);
    // The study view's long work; shown only while it runs.
    m_progress = new QProgressBar(bar);
    m_progress->setMaximumWidth(160);
    m_progress->setMaximumHeight(16);
    m_progress->hide();
    bar->addPermanentWidget(m_progress);
    bar->installEventFilter(this);
    SetStatusText(QString());
}

void CMainFrame::CreateGraph() {
    m_graphDock = new QDockWidget(QCoreApplication::translate("CMainFrame", "評価グラフ"), this);
    m_graphDock->setObjectName("EvalGraphDock");
    m_graph = new CEvalGraph(m_graphDock);
    // The graph keeps a pointer into the board, so the board has to be made before this and stay
    // as long as the graph uses it.
    m_graph->SetFolders(&m_board->RecentFolders());
    m_graphDock->setWidget(m_graph);
    addDockWidget(Qt::BottomDockWidgetArea, m_graphDock);
    m_graphDock->hide();
    connect(m_graph, &CEvalGraph::moveClicked, this,
            [this](int move) { m_board->Controller().StudyView().GoToMove(move); });
    // Also fires when the user closes the dock by its own button, so the study view and the check
    // mark follow without a menu command.
    connect(m_graphDock, &QDockWidget::visibilityChanged, this, [this] {
        m_board->Controller().StudyView().GraphShownChanged();
        RefreshCommandStates();
    });
}

void CMainFrame::CreateMoveList() {
    m_moveListDock = new QDockWidget(QCoreApplication::translate("CMainFrame", "棋譜"), this);
    m_moveListDock->setObjectName("MoveListDock");
    m_moveList = new CMoveList(m_moveListDock);
    m_moveListDock->setWidget(m_moveList);
    addDockWidget(Qt::RightDockWidgetArea, m_moveListDock);
    m_moveListDock->hide();
    // As a click on the graph: the board shows the position after that move.
    connect(m_moveList, &CMoveList::moveClicked, this, [this](int move) {
        m_board->Controller().StudyView().GoToMove(move);
        RefreshCommandStates();
    });
    connect(m_moveListDock, &QDockWidget::visibilityChanged, this,
            [this] { RefreshCommandStates(); });
}

void CMainFrame::ToggleMoveList() {
    m_moveListDock->setVisible(!m_moveListDock->isVisible());
}

bool CMainFrame::MoveListShown() const {
    return m_moveListDock && m_moveListDock->isVisible();
}

void CMainFrame::ShowGraph(const CUiGraph& graph) {
    m_graph->SetGraph(graph);
}

bool CMainFrame::GraphShown() const {
    return m_graphDock && m_graphDock->isVisible();
}

void CMainFrame::SetProgress(int done, int total) {
    if (total <= 0) {
        m_progress->hide();
        return;
    }
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_progress->show();
}

void CMainFrame::CreateTray() {
    // Without a tray m_tray stays unset, which closeEvent tests for.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    m_tray = new QSystemTrayIcon(ApplicationIcon(), this);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        // A plain click brings the window back, also from minimised; a right click minimises it
        // instead of opening a menu.
        if (r == QSystemTrayIcon::Trigger) {
            showNormal();
            raise();
            activateWindow();
        } else if (r == QSystemTrayIcon::Context) {
            showMinimized();
        }
    });
    m_tray->show();
}

// Prompts of menu items and toolbar buttons go to the first pane (the status bar's own message
// would hide the icon and the pane); an empty one brings back the status text.
bool CMainFrame::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        // The prompt is kept so that a status text arriving meanwhile is only stored and does not
        // overwrite it; the last status comes back once the tip is empty.
        m_prompt = static_cast<QStatusTipEvent*>(event)->tip();
        if (m_prompt.isEmpty())
            SetStatusText(m_lastStatus);
        else
            m_panes->SetText(0, m_prompt);
        return true;
    }
    return QMainWindow::event(event);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == statusBar() && event->type() == QEvent::ContextMenu) {
        ShowStatusMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ShowStatusMenu(const QPoint& global) {
    // The check marks as they are now, whatever changed them since the last refresh.
    RefreshCommandStates();
    m_statusMenu->exec(global);
}

void CMainFrame::HideStatusBar() {
    statusBar()->hide();
}

QString CMainFrame::PaneText(int pane) const {
    return m_panes->Text(pane);
}

// Remembers the text in any case but shows it only while no prompt stands in the pane. An empty
// text shows the F1 hint while m_lastStatus stays empty, so the hint also returns after a prompt.
void CMainFrame::SetStatusText(const QString& text) {
    m_lastStatus = text;
    if (m_prompt.isEmpty())
        m_panes->SetText(0, text.isEmpty() ? QCoreApplication::translate(
                                                 "CMainFrame", "F1 キーを押すとヘルプを表示します")
                                           : text);
}

void CMainFrame::SetBusyIcon(bool busy) {
    m_panes->SetIcon((busy ? BusyIcon() : IdleIcon()).pixmap(16, 16));
}

void CMainFrame::ShowSetupToolbar(bool shown) {
    m_setupToolbar->setVisible(shown);
}

void CMainFrame::AppendOutput(const QString& line) {
    m_output->AppendOutput(line);
}

void CMainFrame::ShowOutput() {
    if (m_output->isVisible()) return;
    // Centred over the main window the first time, where the user left it afterwards.
    if (!m_output->property("placed").toBool()) {
        m_output->move(geometry().center() - m_output->rect().center());
        m_output->setProperty("placed", true);
    }
    m_output->show();
}

// Brings the actions, the panes and the move list into line with the program's state. It runs on
// each idle tick and after each command, so what it calls has to stay cheap.
void CMainFrame::RefreshCommandStates() {
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        QAction* action = it.value();
        switch (m_owners.value(it.key())) {
            case CCommandOwner::Controller:
                action->setEnabled(m_target->IsEnabled(it.key()));
                // setChecked sends toggled but not triggered, so setting a mark here does not run
                // the command.
                if (action->isCheckable()) action->setChecked(m_target->IsChecked(it.key()));
                break;
            case CCommandOwner::None:
                action->setEnabled(false);
                break;
            case CCommandOwner::Frame:
                // Frame commands keep their enabled state; only the mark is read, and only where a
                // check function exists.
                if (const CFrameCommand* own = FrameCommand(it.key()); own && own->checked)
                    action->setChecked((this->*own->checked)());
                break;
        }
    }
    const auto texts = StatusPaneTexts(m_board->Controller(), m_settings);
    // Pane 0 belongs to the status text and the prompts, so the five texts go to panes 1 to 5.
    for (int i = 0; i < 5; ++i) m_panes->SetText(i + 1, texts[i]);
    // The move list follows the record at each idle update (cheap when nothing changed).
    if (MoveListShown()) m_moveList->SetRecord(m_board->Controller().Record());
}

// Null goes back to the controller. The target is not owned and must stay alive until it is
// replaced, since the idle timer keeps calling it.
void CMainFrame::SetCommandTarget(ICommandTarget* target) {
    m_target = target ? target : m_controllerTarget.get();
    RefreshCommandStates();
}

void CMainFrame::Execute(CommandId id) {
    // An id without a row in the table counts as None and does nothing.
    switch (m_owners.value(id, CCommandOwner::None)) {
        case CCommandOwner::Controller:
            // Asked again here because the action's own state may date from the last idle tick.
            if (m_target->IsEnabled(id)) m_target->Execute(id);
            break;
        case CCommandOwner::Frame:
            if (const CFrameCommand* own = FrameCommand(id)) (this->*own->execute)();
            break;
        case CCommandOwner::None:
            break;
    }
    RefreshCommandStates();
}

// Binds each command of the frame to its member functions. An entry without a third value has no
// check function and thus no mark. The list is built on first use and stays constant, so
// FrameCommand can hand out pointers into it.
const QList<CMainFrame::CFrameCommand>& CMainFrame::FrameCommands() {
    using enum CommandId;
    static const QList<CFrameCommand> commands = {
        {Exit, &CMainFrame::CloseWindow},
        {ViewToolbar, &CMainFrame::ToggleToolbar, &CMainFrame::ToolbarShown},
        {ViewStatusBar, &CMainFrame::ToggleStatusBar, &CMainFrame::StatusBarShown},
        {ViewOutput, &CMainFrame::ToggleOutput, &CMainFrame::OutputShown},
        {ViewGraph, &CMainFrame::ToggleGraph, &CMainFrame::GraphShown},
        {ViewMoveList, &CMainFrame::ToggleMoveList, &CMainFrame::MoveListShown},
        {Help, &CMainFrame::ShowHelpIndex},
        {HelpUsing, &CMainFrame::ShowHelpUsing},
        {WebHome, &CMainFrame::OpenHomePage},
        {About, &CMainFrame::ShowAbout},
        {StatusShowValue, &CMainFrame::ToggleValueShown, &CMainFrame::ValueShown},
        {StatusEmptySquares, &CMainFrame::ShowEmptySquares, &CMainFrame::EmptySquaresShown},
        {StatusMoveNumber, &CMainFrame::ShowMoveNumber, &CMainFrame::MoveNumberShown},
        {StatusHide, &CMainFrame::HideStatusBar},
    };
    return commands;
}

// Null for an id the frame does not carry out; callers test for it.
const CMainFrame::CFrameCommand* CMainFrame::FrameCommand(CommandId id) {
    for (const CFrameCommand& command : FrameCommands())
        if (command.id == id) return &command;
    return nullptr;
}

// Tells whether a table row has code behind it. A controller row must be handled by the
// controller, with a check mark if it is checkable, and must not be in the frame's list as well; a
// frame row needs its execute function, and a check function if checkable.
bool CMainFrame::Wired(CommandId id) const {
    const CCommandInfo* row = CommandRow(id);
    if (!row) return false;
    switch (row->owner) {
        case CCommandOwner::Controller:
            return m_board->Controller().Handles(id) &&
                   (!row->checkable || m_board->Controller().HasCheckMark(id)) && !FrameCommand(id);
        case CCommandOwner::Frame: {
            const CFrameCommand* own = FrameCommand(id);
            return own && own->execute && (!row->checkable || own->checked);
        }
        case CCommandOwner::None:
            // A placeholder row: shown, never carried out.
            return false;
    }
    return false;
}

void CMainFrame::ToggleToolbar() {
    m_mainToolbar->setVisible(!m_mainToolbar->isVisible());
}

void CMainFrame::ToggleStatusBar() {
    statusBar()->setVisible(!statusBar()->isVisible());
}

void CMainFrame::ToggleOutput() {
    if (m_output->isVisible())
        m_output->hide();
    else
        ShowOutput();
}

// Remembers in m_graphGrowth how much the window grew for the graph, so that hiding it can give
// the same height back.
void CMainFrame::ToggleGraph() {
    const bool shown = !m_graphDock->isVisible();
    // Read before the dock changes. A maximised, full-screen or minimised window keeps its size,
    // and the growth is forgotten so that a later hide does not shrink it.
    const bool sized = !isMaximized() && !isFullScreen() && !isMinimized();
    m_graphDock->setVisible(shown);
    if (!sized) {
        m_graphGrowth = 0;
        return;
    }
    if (shown) {
        // The graph gets room of its own below the board, as far as the screen allows; the
        // board keeps its size.
        const QScreen* on = screen();
        // frameGeometry includes the title bar and borders, so this is the room below the whole
        // window. It is negative when the window hangs over the screen's lower edge; max() below
        // then keeps the clamp's bounds in order.
        const int room = on ? on->availableGeometry().bottom() - frameGeometry().bottom() : 0;
        // With a hint of 190 and room for 120, the window grows by 120, and the same 120 go when
        // the graph is hidden.
        m_graphGrowth = std::clamp(m_graphDock->sizeHint().height(), 0, std::max(room, 0));
        if (m_graphGrowth > 0) resize(width(), height() + m_graphGrowth);
    } else if (m_graphGrowth > 0) {
        resize(width(), std::max(minimumHeight(), height() - m_graphGrowth));
        m_graphGrowth = 0;
    }
}

bool CMainFrame::ToolbarShown() const {
    return m_mainToolbar->isVisible();
}

bool CMainFrame::StatusBarShown() const {
    return statusBar()->isVisible();
}

bool CMainFrame::OutputShown() const {
    return m_output->isVisible();
}

void CMainFrame::OpenCommandLine(const QString& path) {
    if (!path.isEmpty()) m_board->Controller().ReadRecord(path.toStdString());
    m_board->Redraw();
}

void CMainFrame::TakeInstanceRequest(const CInstanceRequest& request) {
    // One slot only: a newer request replaces one still waiting. If it cannot be served now, the
    // idle timer tries again every 200 ms.
    m_pendingRequest = request;
    ServePendingRequest();
}

void CMainFrame::ServePendingRequest() {
    if (!m_pendingRequest) return;
    // Never inside a box, a menu or long work, whose loops this may be running in.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
        m_board->InLongWork())
        return;
    const CInstanceRequest request = *m_pendingRequest;
    // Cleared before the work below, hence the copy, so that an idle tick in a nested loop does
    // not serve the same request twice.
    m_pendingRequest.reset();
    // showNormal is kept for a minimised window, because it would also undo a maximised one.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    if (!request.path.isEmpty()) OpenCommandLine(request.path);
    RefreshCommandStates();
}

// Works from the screen's free area: first the board's side from the height, then a width that
// fits the toolbar and that side. On a screen 1366 pixels wide the width is capped at 1366 - 16 =
// 1350.
QSize CMainFrame::DefaultSize() const {
    // Room the window manager takes for the frame and the title bar.
    constexpr int kDecorationWidth = 16;
    constexpr int kDecorationHeight = 48;
    constexpr int kPreferredBoardSide = 8 * 50 + 2 * kBoardMargin;
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect free = shown ? shown->availableGeometry() : QRect(0, 0, 1366, 768);
    const int bars = menuBar()->sizeHint().height() + m_mainToolbar->sizeHint().height() +
                     statusBar()->sizeHint().height();
    // The board gets the height left by the decoration and the bars, within its two limits. With
    // 700 free and bars of 90, that is 700 - 48 - 90 = 562 before the clamp.
    const int side =
        std::clamp(free.height() - kDecorationHeight - bars, kMinBoardSide, kPreferredBoardSide);
    // The toolbar's own hint, with a little room for its layout's margins.
    const int width =
        std::min(std::max({kDefaultWindowWidth, m_mainToolbar->sizeHint().width() + 8, side}),
                 std::max(free.width() - kDecorationWidth, minimumWidth()));
    return {width, std::max(kDefaultWindowHeight, bars + side)};
}

void CMainFrame::ShowAbout() {
    qint64 total = 0, available = 0;
    MemoryStatus(total, available);
    QMessageBox box(QMessageBox::NoIcon,
                    QCoreApplication::translate("CMainFrame", "バージョン情報"), QString(),
                    QMessageBox::Ok, this);
    box.setIconPixmap(ApplicationIcon().pixmap(48, 48));
    box.setText(QString("%1\nOrvalis Professional Edition").arg(kWindowTitle));
    // The name goes in last: arg() replaces the lowest marker left, so a name holding "%1"
    // inserted earlier would take a number meant for another place.
    box.setInformativeText(
        QCoreApplication::translate("CMainFrame",
                                    "物理メモリ: %1KB\n空き物理メモリ: %2KB\nユーザー名: %3")
            .arg(total / 1000)
            .arg(available / 1000)
            .arg(AccountUserName()));
    // The user name is the account's, whatever characters it holds.
    UsePlainText(box);
    FitMessageBox(box);
    box.exec();
}

void CMainFrame::ShowHelp(const QString& page) {
    if (!m_help) m_help = new CHelpWindow(HelpDirectory(m_programDir), this);
    m_help->ShowPage(page);
}

void CMainFrame::OpenHomePage() {
    // There is no public home page: the installed help index stands in for it.
    const QString index = QDir(HelpDirectory(m_programDir)).filePath("index.html");
    if (!QFile::exists(index) || !QDesktopServices::openUrl(QUrl::fromLocalFile(index))) {
        QMessageBox box(QMessageBox::Critical, kMessageBoxCaption,
                        QCoreApplication::translate("CMainFrame", "ブラウザの起動に失敗しました"),
                        QMessageBox::Ok, this);
        UsePlainText(box);
        FitMessageBox(box);
        box.exec();
    }
}

// The question about the record comes before the steps that save and shut down, so a Cancel leaves
// the window working as before.
void CMainFrame::closeEvent(QCloseEvent* event) {
    // A changed record is offered for saving first; Cancel keeps the program running.
    if (!m_board->Controller().ConfirmDiscard()) {
        event->ignore();
        return;
    }
    CFrameSettings bars;
    // Read while the window is still up: isVisible() is false for a bar whose window is hidden,
    // and both bars would be saved as off.
    bars.ToolBar = m_mainToolbar->isVisible() ? 1 : 0;
    bars.StatusBar = statusBar()->isVisible() ? 1 : 0;
    const bool barsSaved = SaveFrameSettings(bars);
    // Runs even when the bars could not be saved, since both results are kept and tested together
    // afterwards.
    const bool settingsSaved = m_board->SaveAndShutdown();
    // A store that could not be written (a full disk) keeps the settings of the last exit;
    // the user is told before the window goes, once for both writes.
    if (!barsSaved || !settingsSaved)
        m_messageBox(this, QMessageBox::Critical, QString::fromUtf8(kMessageBoxCaption),
                     QCoreApplication::translate("CMainFrame", "レジストリへの登録に失敗しました"));
    m_output->hide();
    if (m_tray) m_tray->hide();
    event->accept();
}
