// CMainFrame: the main window around the board: menus, toolbars and status bar built from the
// command table, the output window, the tray icon, help, About and the closing sequence.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <array>

#include "CSettings.h"
#include "IFrameView.h"

class CBoardWnd;
class CHelpWindow;
class COutputWindow;
class CStatusPanes;
class QAction;
class QMenu;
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
    QAction* Action(int id) const { return m_actions.value(id); }
    COutputWindow& Output() { return *m_output; }
    QToolBar* MainToolbar() const { return m_mainToolbar; }
    QToolBar* SetupToolbar() const { return m_setupToolbar; }
    QString PaneText(int pane) const;
    // Opens a record file named on the command line.
    void OpenCommandLine(const QString& path);

    // IFrameView
    void SetStatusText(const QString& text) override;
    void SetBusyIcon(bool busy) override;
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override { setWindowTitle(caption); }
    void ShowSetupToolbar(bool shown) override;
    void AppendOutput(const QString& line) override;
    void RefreshCommandStates() override;
    QMenu* BoardContextMenu() override { return m_boardMenu; }

    void Execute(int id);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolbars();
    void CreateStatusBar();
    void CreateTray();
    void ShowAbout();
    void ShowHelp(const QString& page);
    void OpenHomePage();
    void ShowStatusMenu(const QPoint& global);

    CSettings& m_settings;
    QString m_programDir;
    CBoardWnd* m_board;
    COutputWindow* m_output;
    // Made on the first help command.
    CHelpWindow* m_help = nullptr;
    QMap<int, QAction*> m_actions;
    QToolBar* m_mainToolbar = nullptr;
    QToolBar* m_setupToolbar = nullptr;
    CStatusPanes* m_panes = nullptr;
    QMenu* m_boardMenu = nullptr;
    QSystemTrayIcon* m_tray = nullptr;
    QTimer* m_idle = nullptr;
    QString m_lastStatus;
    QString m_prompt;  // of the menu item or toolbar button pointed at, shown over the status
};

// The caption of every message box.
inline constexpr char kMessageCaption[] = "Orvalis Version 1.32";
// The main window's title.
inline constexpr char kWindowTitle[] = "Orvalis Version 1.33";
