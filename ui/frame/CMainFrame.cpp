// CMainFrame: building the window from the command table, routing commands, the idle update,
// the status bar, the tray icon, help, About and closing.
#include "CMainFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include "AccountName.h"
#include "CBoardWnd.h"
#include "CGameController.h"
#include "CHelpWindow.h"
#include "COutputWindow.h"
#include "CommandIcons.h"
#include "CommandTable.h"
#include "DialogMessageBox.h"
#include "StatusPanes.h"

namespace {

// The analysis tools and the settings sheet are not part of this build yet: their commands
// stay in the menus, disabled.
bool IsPending(int id) {
    switch (id) {
        case ID_JOSEKI_SEARCH:
        case ID_BEST_MOVE:
        case ID_LOOKAHEAD:
        case ID_EVALUATE:
        case ID_ENDGAME_ANALYSIS:
        case static_cast<int>(CommandId::Settings):
            return true;
        default:
            return false;
    }
}

bool IsControllerCommand(int id) {
    static const int ids[] = {57600, 57601, 57603, 57634, 57637, 57643, 32771, 32772,
                              32773, 32774, 32775, 32776, 32784, 32785, 32800, 32807,
                              32808, 32819, 32820, 32822, 32823, 32824, 32825, 32850};
    for (int known : ids)
        if (known == id) return true;
    return false;
}

// Physical and free memory in bytes, from the kernel's table.
void MemoryStatus(qint64& total, qint64& available) {
    total = available = 0;
    QFile file("/proc/meminfo");
    if (!file.open(QIODevice::ReadOnly)) return;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2) continue;
        if (fields[0] == "MemTotal:") total = fields[1].toLongLong() * 1024;
        if (fields[0] == "MemAvailable:") available = fields[1].toLongLong() * 1024;
    }
}

}  // namespace

CMainFrame::CMainFrame(CSettings& settings, const QString& programDir)
    : m_settings(settings), m_programDir(programDir) {
    setWindowTitle(kWindowTitle);
    setWindowIcon(ApplicationIcon());
    setMinimumSize(300, 340);
    m_output = new COutputWindow(this);
    m_board = new CBoardWnd(*this, settings, programDir, this);
    setCentralWidget(m_board);
    CreateActions();
    CreateMenus();
    CreateToolbars();
    CreateStatusBar();
    // The tray icon is read straight from the store, on when missing.
    if (QSettings(QSettings::NativeFormat, QSettings::UserScope, kSettingsOrganisation,
                  kSettingsApplication)
            .value("ShowSystemTray", 1)
            .toInt() == 1)
        CreateTray();
    m_board->Initialise();
    const CFrameSettings bars = LoadFrameSettings();
    m_mainToolbar->setVisible(bars.ToolBar != 0);
    statusBar()->setVisible(bars.StatusBar != 0);
    connect(m_output, &COutputWindow::closedByUser, this, [this] { RefreshCommandStates(); });
    m_idle = new QTimer(this);
    connect(m_idle, &QTimer::timeout, this, &CMainFrame::RefreshCommandStates);
    m_idle->start(200);
    RefreshCommandStates();
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateActions() {
    for (const CCommandInfo& info : CommandTable()) {
        auto* action = new QAction(CommandIcon(info.id), MenuText(info), this);
        action->setIconVisibleInMenu(true);
        action->setStatusTip(QString::fromUtf8(info.prompt));
        action->setToolTip(QString::fromUtf8(info.tooltip));
        const QList<QKeySequence> keys = CommandKeys(info);
        if (!keys.isEmpty()) {
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        const int id = info.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        m_actions.insert(id, action);
        addAction(action);
    }
    for (int id :
         {32785, 32807, 32808, int(ID_VIEW_TOOLBAR), int(ID_VIEW_STATUS_BAR), int(ID_VIEW_OUTPUT)})
        m_actions[id]->setCheckable(true);
}

void CMainFrame::CreateMenus() {
    for (const CMenuPopup& popup : MenuBar()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        for (int id : popup.items) {
            if (id == 0) {
                menu->addSeparator();
            } else if (id == -1) {
                QMenu* web = menu->addMenu("Web の表示(&W)");
                web->addAction(m_actions[ID_WEB_HOME]);
            } else {
                menu->addAction(m_actions[id]);
            }
        }
    }
    // The board's right-click menu outside a game.
    m_boardMenu = new QMenu(this);
    const struct {
        int id;
        const char* text;
    } items[] = {{32771, "開始(&A)\tSpace"},
                 {0, nullptr},
                 {32800, "対局者設定(&P)...\tF2"},
                 {32784, "ボード初期化(&C)\tDelete"},
                 {32785, "ボード設定(&B)\tCtrl-E"},
                 {32797, "環境設定(&E)...\tF10"},
                 {0, nullptr},
                 {57601, "棋譜を開く(&O)...\tCtrl-O"},
                 {57603, "棋譜を保存(&S)...\tCtrl-S"},
                 {0, nullptr},
                 {57670, "ヘルプ(&H)...\tF1"}};
    for (const auto& item : items) {
        if (!item.id) {
            m_boardMenu->addSeparator();
            continue;
        }
        QAction* source = m_actions[item.id];
        QAction* action = m_boardMenu->addAction(source->icon(), QString::fromUtf8(item.text));
        action->setData(item.id);
        connect(action, &QAction::triggered, source, &QAction::trigger);
    }
    connect(m_boardMenu, &QMenu::aboutToShow, this, [this] {
        for (QAction* a : m_boardMenu->actions())
            if (!a->isSeparator()) a->setEnabled(m_actions[a->data().toInt()]->isEnabled());
    });
}

void CMainFrame::CreateToolbars() {
    auto fill = [this](QToolBar* bar, const QList<int>& buttons) {
        bar->setIconSize(QSize(16, 16));
        bar->setFloatable(true);
        for (int id : buttons) {
            if (id == 0)
                bar->addSeparator();
            else
                bar->addAction(m_actions[id]);
        }
    };
    m_mainToolbar = new QToolBar("ツールバー", this);
    m_mainToolbar->setObjectName("MainToolbar");
    fill(m_mainToolbar, MainToolbarButtons());
    addToolBar(Qt::TopToolBarArea, m_mainToolbar);
    m_setupToolbar = new QToolBar("ボード設定", this);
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
    bar->installEventFilter(this);
    SetStatusText(QString());
}

void CMainFrame::CreateTray() {
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    m_tray = new QSystemTrayIcon(ApplicationIcon(), this);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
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
    QMenu menu(this);
    QAction* value = menu.addAction("評価値の表示(&V)");
    value->setCheckable(true);
    value->setChecked(m_settings.ShowState != 0);
    menu.addSeparator();
    QMenu* items = menu.addMenu("表示項目(&I)");
    QAction* empty = items->addAction("ボードの空きの数(&S)");
    empty->setCheckable(true);
    empty->setChecked(m_settings.ShowStatusSpace != 0);
    QAction* number = items->addAction("手数(&N)");
    number->setCheckable(true);
    number->setChecked(m_settings.ShowStatusSpace == 0);
    menu.addSeparator();
    QAction* hide = menu.addAction("ステータスバーを隠す(&S)");
    QAction* chosen = menu.exec(global);
    if (chosen == value) m_settings.ShowState = m_settings.ShowState ? 0 : 1;
    if (chosen == empty) m_settings.ShowStatusSpace = 1;
    if (chosen == number) m_settings.ShowStatusSpace = 0;
    if (chosen == hide) statusBar()->hide();
    RefreshCommandStates();
}

QString CMainFrame::PaneText(int pane) const {
    return m_panes->Text(pane);
}

void CMainFrame::SetStatusText(const QString& text) {
    m_lastStatus = text;
    if (m_prompt.isEmpty())
        m_panes->SetText(0, text.isEmpty() ? QString("F1 キーを押すとヘルプを表示します") : text);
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

void CMainFrame::RefreshCommandStates() {
    CGameController& c = m_board->Controller();
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        const int id = it.key();
        QAction* action = it.value();
        if (IsPending(id)) {
            action->setEnabled(false);
        } else if (IsControllerCommand(id)) {
            action->setEnabled(c.IsEnabled(static_cast<CommandId>(id)));
            if (action->isCheckable()) action->setChecked(c.IsChecked(static_cast<CommandId>(id)));
        }
    }
    m_actions[ID_VIEW_TOOLBAR]->setChecked(m_mainToolbar->isVisible());
    m_actions[ID_VIEW_STATUS_BAR]->setChecked(statusBar()->isVisible());
    m_actions[ID_VIEW_OUTPUT]->setChecked(m_output->isVisible());
    const auto texts = StatusPaneTexts(c, m_settings);
    for (int i = 0; i < 5; ++i) m_panes->SetText(i + 1, texts[i]);
}

void CMainFrame::Execute(int id) {
    switch (id) {
        case ID_APP_EXIT:
            close();
            break;
        case ID_VIEW_TOOLBAR:
            m_mainToolbar->setVisible(!m_mainToolbar->isVisible());
            break;
        case ID_VIEW_STATUS_BAR:
            statusBar()->setVisible(!statusBar()->isVisible());
            break;
        case ID_VIEW_OUTPUT:
            if (m_output->isVisible()) {
                m_output->hide();
            } else {
                if (!m_output->property("placed").toBool()) {
                    m_output->move(geometry().center() - m_output->rect().center());
                    m_output->setProperty("placed", true);
                }
                m_output->show();
            }
            break;
        case ID_APP_ABOUT:
            ShowAbout();
            break;
        case 57670:
            ShowHelp("index.html");
            break;
        case ID_HELP_USING:
            ShowHelp("using-help.html");
            break;
        case ID_WEB_HOME:
            OpenHomePage();
            break;
        default:
            if (IsControllerCommand(id) && !IsPending(id) &&
                m_board->Controller().IsEnabled(static_cast<CommandId>(id)))
                m_board->Controller().Execute(static_cast<CommandId>(id));
            break;
    }
    RefreshCommandStates();
}

void CMainFrame::OpenCommandLine(const QString& path) {
    if (!path.isEmpty()) m_board->Controller().ReadRecord(path.toStdString());
    m_board->Redraw();
}

void CMainFrame::ShowAbout() {
    qint64 total = 0, available = 0;
    MemoryStatus(total, available);
    QMessageBox box(QMessageBox::NoIcon, "バージョン情報", QString(), QMessageBox::Ok, this);
    box.setIconPixmap(ApplicationIcon().pixmap(48, 48));
    box.setText(QString("%1\nOrvalis Professional Edition").arg(kWindowTitle));
    box.setInformativeText(QString("物理メモリ: %1KB\n空き物理メモリ: %2KB\nユーザー名: %3")
                               .arg(total / 1000)
                               .arg(available / 1000)
                               .arg(AccountUserName()));
    // The user name is the account's, whatever characters it holds.
    UsePlainText(box);
    box.exec();
}

void CMainFrame::ShowHelp(const QString& page) {
    if (!m_help) m_help = new CHelpWindow(QDir(m_programDir).filePath("help"), this);
    m_help->ShowPage(page);
}

void CMainFrame::OpenHomePage() {
    // There is no public home page: the installed help index stands in for it.
    const QString index = QDir(m_programDir).filePath("help/index.html");
    if (!QFile::exists(index) || !QDesktopServices::openUrl(QUrl::fromLocalFile(index))) {
        QMessageBox box(QMessageBox::Critical, kMessageCaption, "ブラウザの起動に失敗しました",
                        QMessageBox::Ok, this);
        UsePlainText(box);
        box.exec();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    CFrameSettings bars;
    bars.ToolBar = m_mainToolbar->isVisible() ? 1 : 0;
    bars.StatusBar = statusBar()->isVisible() ? 1 : 0;
    SaveFrameSettings(bars);
    m_board->SaveAndShutdown();
    m_output->hide();
    if (m_tray) m_tray->hide();
    event->accept();
}
