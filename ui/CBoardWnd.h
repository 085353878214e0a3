// CBoardWnd: the board window. It owns the game controller and its live board, draws the board
// into a back buffer, passes mouse, keys, the clock timer and dropped files on to the
// controller, and is the controller's UI port on Qt. User-interface thread only, except
// WakeWaiter.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "controller/CGameController.h"
#include "controller/IUiPort.h"
#include "plugins/nimbo/core/CNimboEvaluator.h"
#include "ui/CClipboardWatch.h"
#include "ui/board/CBoardPainter.h"
#include "ui/board/IBoardPresenter.h"
#include "ui/board/PutSound.h"
#include "ui/dialogs/CSetupPropertyPage.h"
#include "ui/dialogs/FileDialogs.h"

class IFrameView;
class QEventLoop;

class CBoardWnd : public QWidget, public IUiPort, public IBoardPresenter {
    Q_OBJECT
public:
    CBoardWnd(IFrameView& frame, CSettings& settings, const QString& programDir, QWidget* parent);
    ~CBoardWnd() override;

    // The creation steps after the settings are loaded: players, joseki file, timer.
    void Initialise();
    // Settings saved with the main window's placement, players disconnected; false when the
    // settings could not be stored (they stay as stored before).
    bool SaveAndShutdown();
    CGameController& Controller() { return *m_controller; }
    const CClipboardWatch& Clipboard() const { return m_clipboard; }
    // Rebuilds the three brushes from the colour settings.
    void RebuildBrushes() override;
    // Long work runs (a computer's move, a search, playback): the program is inside one of
    // its event loops, with input held back.
    bool InLongWork() const;
    // The folders the file dialogs start in, for every dialog that asks for a file.
    CRecentFolders& RecentFolders() { return m_folders; }

    // IUiPort. IMessagePort:
    CUiAnswer Ask(const std::string& text, CUiButtons buttons, CUiIcon icon) override;
    void ShowInformation(const std::string& text, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    void AppendOutput(const std::string& line) override;
    void ShowOutputWindow() override;
    void Beep() override;
    void PlaySoundFile(const std::string& path) override;
    // IStatusPort:
    void SetStatusText(const std::string& text) override;
    void SetBusyIcon(bool busy) override;
    void SetProgress(int done, int total) override;
    void SetWaitCursor(bool wait) override;
    void RefreshCursor() override;
    // IBoardPort (and RebuildBrushes above):
    std::string SwapCaption(const std::string& caption) override;
    void Redraw() override;
    void DrawHints(int color) override;
    void DrawMarks(const std::vector<CUiSquare>& squares, std::int32_t color) override;
    void DrawSquareNumbers(const std::vector<CUiSquareNumber>& numbers,
                           std::int32_t textColor) override;
    void ShowSetupToolbar(bool shown) override;
    void BringToForeground() override;
    void ShowContextMenu(int px, int py) override;
    int SquareSize() const override;
    // ILongWorkPort:
    void PumpEvents(CUiPump pump) override;
    void RunIdle() override;
    void WaitForWorker(const std::atomic<bool>& finished) override;
    void WakeWaiter() override;
    void WaitForWorkerOrEscape(const std::atomic<bool>& finished,
                               std::atomic<bool>& escape) override;
    bool IsEscapeHeld() override;
    void ForgetEscape() override;
    void Sleep(int milliseconds) override;
    void PostToUi(std::function<void()> task) override;
    // IFilePort:
    CClipboardResult SetClipboardText(const std::string& text) override;
    bool GetClipboardText(std::string& text, bool& hasText) override;
    bool ClipboardHasText() override;
    bool AskSavePath(const std::string& proposedName, std::string& path) override;
    bool AskOpenPath(std::string& path) override;
    bool AskSaveGgfPath(const std::string& proposedName, std::string& path) override;
    bool ChooseGame(const std::vector<CUiGameRow>& games, int refused, int notRead,
                    int& chosen) override;
    // IDialogPort:
    bool GameEndDialog(const std::string& caption, const std::string& text) override;
    bool PlayRecordDialog(int& startChoice, int& interval) override;
    bool EvaluationDialog(const std::vector<int>& squares, const std::vector<int>& values,
                          int& chosen) override;
    bool PlayerSettingsDialog(int& blackPlayer, int& whitePlayer, int& blackConnect,
                              int& whiteConnect, std::string& blackName,
                              std::string& whiteName) override;
    bool NewGameDialog(int& humanColor, int& opponentConnect, std::string& opponentName) override;
    bool SettingsSheet(CSettings& settings) override;
    // IHostPort:
    OrvalisWindow Window() override;
    std::string ProgramDirectory() override;
    // IStudyViewPort:
    void ShowMoveValues(const CUiMoveValues& values) override;
    void ShowGraph(const CUiGraph& graph) override;
    bool GraphShown() override;

    // IBoardPresenter
    void MoveKeyCursor(int x, int y) override;
    void RedrawBoard() override { Redraw(); }
    void AnimateFlip(int x, int y) override;
    void AnimateFlipAll(const CBoard& before, const CBoard& after) override;
    void DrawStoneNow(int x, int y) override;
    void PlayPutSound() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class CInputGate;
    CBoardScene Scene() const;
    // Runs `loop` with user input held back; an Escape press is passed to the controller.
    void RunGated(QEventLoop& loop);
    void ShowFrame(int delay);

    IFrameView& m_frame;
    CSettings& m_settings;
    QString m_programDir;
    // The study view's evaluation, handed to the controller: declared first, so that it
    // outlives the controller's searches.
    orvalis::nimbo::CNimboEvaluator m_evaluator;
    std::unique_ptr<CGameController> m_controller;
    std::unique_ptr<CInputGate> m_gate;
    CBoardBrushes m_brushes;
    CQtSoundOutput m_sound;
    CRecentFolders m_folders;
    // The colour dialog's custom colours, kept for the whole run.
    CCustomColors m_customColors;
    QImage m_image;
    QPointer<QEventLoop> m_waitLoop;
    int m_wheel = 0;  // wheel movement not yet a whole step
    CClipboardWatch m_clipboard;
    int m_timer = 0;
    int m_waitCursors = 0;
    // The study view's move values, drawn while they belong to the shown position.
    CUiMoveValues m_moveValues;
    bool m_noticingPosition = false;
    // The side to move of the last full drawing, kNoGameTurn outside a game.
    static constexpr int kNoGameTurn = -1;
    int m_drawnTurn = kNoGameTurn;
};
