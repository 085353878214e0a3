// CBoardWnd: drawing, input, the clock timer, dropped files and the controller's UI port.
#include "ui/CBoardWnd.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QWheelEvent>

#include "controller/CStudyViewCommands.h"
#include "ui/IFrameView.h"
#include "ui/board/BoardCursors.h"
#include "ui/board/CQPainterCanvas.h"
#include "ui/board/CViewBoard.h"
#include "ui/dialogs/CEvalDialog.h"
#include "ui/dialogs/CGameChooserDialog.h"
#include "ui/dialogs/CGameEndDialog.h"
#include "ui/dialogs/CPlayRecordDialog.h"
#include "ui/dialogs/CNewGameDialog.h"
#include "ui/dialogs/CPlayerDialog.h"
#include "ui/dialogs/CSetupPropertySheet.h"
#include "ui/dialogs/DialogMessageBox.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/frame/UiLanguage.h"

// Sees Escape in every window of the program, so that long work can ask whether the key is
// held whatever has the focus (a box that has just closed, the output or help window); and
// while long work runs it holds back every mouse and key event of the application, passing an
// Escape press on to the controller, which stops a game before its next computer move.
class CBoardWnd::CInputGate : public QObject {
public:
    explicit CInputGate(CBoardWnd& wnd) : m_wnd(wnd) {}
    bool m_escapeDown = false;
    int m_depth = 0;  // nesting of long work's event loops; input is held back while above 0
    // Set at an Escape press while a worker that can be stopped runs (null otherwise).
    std::atomic<bool>* m_escape = nullptr;

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
            case QEvent::KeyPress:
            case QEvent::KeyRelease: {
                auto* key = static_cast<QKeyEvent*>(event);
                if (key->key() == Qt::Key_Escape) NoteEscape(event->type(), key->isAutoRepeat());
                return m_depth > 0;
            }
            case QEvent::ApplicationDeactivate:
                // The release may go to another program now; the key counts as held again at
                // its next (auto-repeated) press.
                m_escapeDown = false;
                return false;
            case QEvent::Hide:
                // A box, menu or window (the help) that Escape has just closed takes the key's
                // focus with it: without a window manager to hand the focus back, the release
                // goes to no window of the program and would never be seen. Tool tips and
                // other pop-ups never have the key's focus and leave it as it is.
                if (ClosesWithTheFocus(watched)) m_escapeDown = false;
                return false;
            case QEvent::Shortcut:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::Drop:
                return m_depth > 0;
            default:
                return false;
        }
    }

private:
    static bool ClosesWithTheFocus(QObject* watched) {
        if (qobject_cast<QMenu*>(watched)) return true;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) return false;
        const Qt::WindowType type = widget->windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
    }

    void NoteEscape(QEvent::Type type, bool autoRepeat) {
        // The shortcut override comes first and is all that is seen of a press that becomes
        // the "停止" shortcut. An auto-repeated release is followed by a press at once: the
        // key is still down.
        if (type == QEvent::KeyRelease) {
            if (!autoRepeat) m_escapeDown = false;
            return;
        }
        m_escapeDown = true;
        if (m_escape) *m_escape = true;
        // A press while the computer thinks or pauses is not lost: it stops the game before
        // the next computer move, as one pressed in the pump before that move does. Outside a
        // game this does nothing.
        if (m_depth > 0) m_wnd.Controller().OnKeyDown(CBoardKey::Escape);
    }

    CBoardWnd& m_wnd;
};

CBoardWnd::CBoardWnd(IFrameView& frame, CSettings& settings, const QString& programDir,
                     QWidget* parent)
    : QWidget(parent),
      m_frame(frame),
      m_settings(settings),
      m_programDir(programDir),
      m_gate(std::make_unique<CInputGate>(*this)),
      m_clipboard(QGuiApplication::clipboard()) {
    m_controller = std::make_unique<CGameController>(*this, settings, m_evaluator,
                                                     std::make_unique<CViewBoard>(*this, settings));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMouseTracking(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Never smaller than the smallest board drawn: a dock beside or below takes only the room
    // the board leaves, and the main window grows when there is not enough.
    setMinimumSize(kMinBoardSide, kMinBoardSide);
    RebuildBrushes();
    qApp->installEventFilter(m_gate.get());
}

CBoardWnd::~CBoardWnd() {
    qApp->removeEventFilter(m_gate.get());
    if (m_timer) killTimer(m_timer);
}

void CBoardWnd::Initialise() {
    m_controller->Initialise();
    m_timer = startTimer(200);
    RebuildBrushes();
    Redraw();
}

bool CBoardWnd::SaveAndShutdown() {
    // A search still running would keep the program alive, unseen, until it ends: stop it as
    // Escape would.
    if (m_gate->m_escape) *m_gate->m_escape = true;
    if (m_timer) killTimer(m_timer);
    m_timer = 0;
    QWidget* main = window();
    CWindowPlacement placement;
    const QRect normal =
        main->normalGeometry().isValid() ? main->normalGeometry() : main->geometry();
    placement.rect = {normal.left(), normal.top(), normal.right() + 1, normal.bottom() + 1};
    placement.zoomed = main->isMaximized();
    placement.iconic = main->isMinimized();
    const bool saved = m_settings.Save(placement);
    m_controller->Shutdown();
    return saved;
}

void CBoardWnd::RebuildBrushes() {
    m_brushes = ::RebuildBrushes(m_settings);
}

CBoardScene CBoardWnd::Scene() const {
    CBoardScene scene;
    scene.settings = &m_settings;
    scene.brushes = m_brushes;
    scene.clientWidth = width();
    scene.clientHeight = height();
    SetSceneRecord(scene, m_controller->Record());
    scene.setupMode = m_controller->State().m_setupMode;
    scene.playing = m_controller->State().m_playing;
    scene.turn = m_controller->State().m_turn;
    scene.keyX = m_controller->KeyX();
    scene.keyY = m_controller->KeyY();
    return scene;
}

void CBoardWnd::Redraw() {
    // Every change of the shown position ends in a redraw: the study view hears of it here.
    if (!m_noticingPosition) {
        m_noticingPosition = true;
        m_controller->PositionShown();
        m_noticingPosition = false;
    }
    if (width() <= 0 || height() <= 0) return;
    // The back buffer has the screen's own pixel density, so the board stays sharp on
    // high-density screens; the painter still works in the window's coordinates.
    const qreal ratio = devicePixelRatioF();
    if (m_image.deviceIndependentSize().toSize() != size() || m_image.devicePixelRatio() != ratio) {
        m_image = QImage(size() * ratio, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(ratio);
    }
    QPainter painter(&m_image);
    CQPainterCanvas canvas(painter);
    const CBoardScene scene = Scene();
    m_drawnTurn = scene.playing ? scene.turn : kNoGameTurn;
    const CBoardPainter board(scene);
    board.DrawBoard(canvas);
    // Values of another position (a move half drawn, a result on its way) are not drawn.
    if (!m_moveValues.values.empty() && m_controller->StudyView().IsCurrent(m_moveValues))
        for (const CUiMoveValue& v : m_moveValues.values)
            board.DrawMoveValue(canvas, v.x, v.y, v.text, v.exact, v.best);
    painter.end();
    repaint();
    RefreshCursor();
}

void CBoardWnd::ShowFrame(int delay) {
    repaint();
    if (delay > 0) QThread::msleep(static_cast<unsigned long>(delay));
}

void CBoardWnd::AnimateFlip(int x, int y) {
    // The mouse cursor is hidden while discs turn.
    QApplication::setOverrideCursor(Qt::BlankCursor);
    QPainter painter(&m_image);
    CQPainterCanvas canvas(painter);
    CBoardPainter(Scene()).AnimateFlip(canvas, x, y, [this](int delay) { ShowFrame(delay); });
    painter.end();
    repaint();
    QApplication::restoreOverrideCursor();
}

void CBoardWnd::AnimateFlipAll(const CBoard& before, const CBoard& after) {
    QApplication::setOverrideCursor(Qt::BlankCursor);
    QPainter painter(&m_image);
    CQPainterCanvas canvas(painter);
    CBoardPainter(Scene()).AnimateFlipAll(canvas, before, after,
                                          [this](int delay) { ShowFrame(delay); });
    painter.end();
    repaint();
    QApplication::restoreOverrideCursor();
}

void CBoardWnd::DrawStoneNow(int x, int y) {
    QPainter painter(&m_image);
    CQPainterCanvas canvas(painter);
    CBoardPainter(Scene()).DrawStone(canvas, x, y);
    painter.end();
    repaint();
}

void CBoardWnd::MoveKeyCursor(int x, int y) {
    m_controller->MoveKeyCursor(x, y);
}

void CBoardWnd::PlayPutSound() {
    ::PlayPutSound(m_settings, m_sound);
}

void CBoardWnd::DrawHints(int) {
    QPainter painter(&m_image);
    CQPainterCanvas canvas(painter);
    const int drawn = CBoardPainter(Scene()).DrawHints(canvas);
    painter.end();
    if (!drawn) m_controller->CancelHints();
    repaint();
}

void CBoardWnd::DrawMarks(const std::vector<CUiSquare>& squares, std::int32_t color) {
    QPainter painter(&m_image);
    CQPainterCanvas canvas(painter);
    const CBoardPainter board(Scene());
    for (const CUiSquare& square : squares) board.DrawDiscMark(canvas, square.x, square.y, color);
    painter.end();
    repaint();
}

void CBoardWnd::DrawSquareNumbers(const std::vector<CUiSquareNumber>& numbers,
                                  std::int32_t textColor) {
    QPainter painter(&m_image);
    CQPainterCanvas canvas(painter);
    const CBoardPainter board(Scene());
    for (const CUiSquareNumber& n : numbers)
        board.DrawSquareNumber(canvas, n.x, n.y, n.value, textColor);
    painter.end();
    repaint();
}

void CBoardWnd::ShowOutputWindow() {
    m_frame.ShowOutput();
    PumpEvents(CUiPump::PaintOnly);
}

void CBoardWnd::paintEvent(QPaintEvent*) {
    if (m_image.deviceIndependentSize().toSize() != size()) Redraw();
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void CBoardWnd::resizeEvent(QResizeEvent*) {
    Redraw();
}

void CBoardWnd::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    setFocus();
    if (event->button() == Qt::LeftButton)
        m_controller->OnLeftButtonDown(p.x(), p.y(), ctrl, shift);
    else if (event->button() == Qt::RightButton)
        m_controller->OnRightButtonDown(p.x(), p.y(), ctrl, shift);
    RefreshCursor();
    m_frame.RefreshCommandStates();
}

void CBoardWnd::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_controller->OnLeftButtonUp();
    else if (event->button() == Qt::RightButton)
        m_controller->OnRightButtonUp();
}

void CBoardWnd::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    m_controller->OnMouseMove(p.x(), p.y());
}

void CBoardWnd::keyPressEvent(QKeyEvent* event) {
    static const struct {
        int key;
        CBoardKey board;
    } keys[] = {{Qt::Key_Escape, CBoardKey::Escape}, {Qt::Key_Tab, CBoardKey::Tab},
                {Qt::Key_Return, CBoardKey::Enter},  {Qt::Key_Enter, CBoardKey::Enter},
                {Qt::Key_Left, CBoardKey::Left},     {Qt::Key_Right, CBoardKey::Right},
                {Qt::Key_Up, CBoardKey::Up},         {Qt::Key_Down, CBoardKey::Down}};
    for (const auto& k : keys)
        if (event->key() == k.key) {
            if (!event->isAutoRepeat() || k.board != CBoardKey::Tab)
                m_controller->OnKeyDown(k.board);
            m_frame.RefreshCommandStates();
            return;
        }
    QWidget::keyPressEvent(event);
}

void CBoardWnd::wheelEvent(QWheelEvent* event) {
    // A notch of the wheel is 120; a touchpad's finer deltas add up to whole steps. Rolled
    // away from the user (up) it steps back, toward the user forward, as the move list scrolls.
    m_wheel += event->angleDelta().y();
    const int steps = m_wheel / 120;
    m_wheel -= steps * 120;
    if (steps != 0) {
        m_controller->StepRecord(-steps);
        m_frame.RefreshCommandStates();
    }
    event->accept();
}

void CBoardWnd::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Tab && !event->isAutoRepeat())
        m_controller->OnKeyUp(CBoardKey::Tab);
    QWidget::keyReleaseEvent(event);
}

// Tab belongs to the hint display, not to focus changes.
bool CBoardWnd::focusNextPrevChild(bool) {
    return false;
}

void CBoardWnd::PostToUi(std::function<void()> task) {
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void CBoardWnd::ShowMoveValues(const CUiMoveValues& values) {
    if (values == m_moveValues) return;
    const bool drawn = !m_moveValues.values.empty();
    m_moveValues = values;
    if (drawn || !values.values.empty()) Redraw();
}

void CBoardWnd::ShowGraph(const CUiGraph& graph) {
    m_frame.ShowGraph(graph);
}

bool CBoardWnd::GraphShown() {
    return m_frame.GraphShown();
}

void CBoardWnd::SetProgress(int done, int total) {
    m_frame.SetProgress(done, total);
}

void CBoardWnd::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_timer) return;
    m_controller->OnTimer();
    // A side to move settled without a redraw still reaches the study view, and the legal-move
    // dots, when shown, move to the side now to move.
    m_controller->PositionShown();
    if (m_settings.ShowLegalMoves &&
        m_drawnTurn !=
            (m_controller->State().m_playing ? m_controller->State().m_turn : kNoGameTurn))
        Redraw();
}

// The right button is the board's own (setup painting, hints, its menu outside a game): the
// main window's toolbar menu must not open over it.
void CBoardWnd::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}

void CBoardWnd::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CBoardWnd::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first of several dropped files is read.
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        event->acceptProposedAction();
        m_controller->ReadRecord(urls.first().toLocalFile().toStdString());
        m_frame.RefreshCommandStates();
    }
}

CUiAnswer CBoardWnd::Ask(const std::string& text, CUiButtons buttons, CUiIcon icon) {
    const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                       QMessageBox::Question, QMessageBox::Warning,
                                       QMessageBox::Critical};
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == CUiButtons::YesNo) standard = QMessageBox::Yes | QMessageBox::No;
    if (buttons == CUiButtons::YesNoCancel)
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(icons[static_cast<int>(icon)], kMessageBoxCaption, QString::fromStdString(text),
                    standard, window());
    UsePlainText(box);
    FitMessageBox(box);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return CUiAnswer::Yes;
        case QMessageBox::No:
            return CUiAnswer::No;
        case QMessageBox::Cancel:
            return CUiAnswer::Cancel;
        default:
            return buttons == CUiButtons::Ok ? CUiAnswer::Ok : CUiAnswer::Cancel;
    }
}

void CBoardWnd::ShowInformation(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Information, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, window());
    UsePlainText(box);
    FitMessageBox(box);
    box.exec();
}

void CBoardWnd::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, kMessageBoxCaption, QString::fromStdString(text),
                    QMessageBox::Ok, window());
    UsePlainText(box);
    FitMessageBox(box);
    box.exec();
}

void CBoardWnd::AppendOutput(const std::string& line) {
    m_frame.AppendOutput(QString::fromStdString(line));
}

void CBoardWnd::SetStatusText(const std::string& text) {
    m_frame.SetStatusText(QString::fromStdString(text));
}

void CBoardWnd::SetBusyIcon(bool busy) {
    m_frame.SetBusyIcon(busy);
}

std::string CBoardWnd::SwapCaption(const std::string& caption) {
    const std::string old = m_frame.Caption().toStdString();
    m_frame.SetCaption(QString::fromStdString(caption));
    return old;
}

void CBoardWnd::ShowSetupToolbar(bool shown) {
    m_frame.ShowSetupToolbar(shown);
}

void CBoardWnd::SetWaitCursor(bool wait) {
    if (wait) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_waitCursors;
    } else if (m_waitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitCursors;
    }
}

void CBoardWnd::RefreshCursor() {
    const CBoardCursor cursor =
        ChooseBoardCursor(m_controller->State().m_setupMode, m_controller->State().m_playing,
                          m_controller->State().m_turn, m_settings.CursorType);
    if (cursor == CBoardCursor::Class)
        unsetCursor();
    else
        setCursor(MakeBoardCursor(cursor));
}

void CBoardWnd::BringToForeground() {
    window()->raise();
    window()->activateWindow();
}

void CBoardWnd::ShowContextMenu(int px, int py) {
    if (QMenu* menu = m_frame.BoardContextMenu()) menu->exec(mapToGlobal(QPoint(px, py)));
}

int CBoardWnd::SquareSize() const {
    return GetSquareSize(width(), height());
}

bool CBoardWnd::InLongWork() const {
    return m_gate->m_depth > 0;
}

void CBoardWnd::RunGated(QEventLoop& loop) {
    ++m_gate->m_depth;
    loop.exec();
    --m_gate->m_depth;
}

// Every kind of pump runs paint and timer events and holds back input; what the kinds differ
// in on Windows, the key-downs before a computer move, is Escape's alone here.
void CBoardWnd::PumpEvents(CUiPump) {
    ++m_gate->m_depth;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    --m_gate->m_depth;
    // Escape held since before the pump (pressed during the game and kept down) counts as a
    // press in it.
    if (m_gate->m_escapeDown) m_controller->OnKeyDown(CBoardKey::Escape);
}

void CBoardWnd::RunIdle() {
    m_frame.RefreshCommandStates();
}

void CBoardWnd::WaitForWorker(const std::atomic<bool>& finished) {
    QEventLoop loop;
    m_waitLoop = &loop;
    // A wake-up left over from an earlier wait can end the loop early: look again.
    while (!finished.load()) RunGated(loop);
    m_waitLoop = nullptr;
}

void CBoardWnd::WakeWaiter() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_waitLoop) m_waitLoop->quit();
        },
        Qt::QueuedConnection);
}

void CBoardWnd::WaitForWorkerOrEscape(const std::atomic<bool>& finished,
                                      std::atomic<bool>& escape) {
    // Held down since before the wait counts as pressed in it.
    if (m_gate->m_escapeDown) escape = true;
    m_gate->m_escape = &escape;
    WaitForWorker(finished);
    m_gate->m_escape = nullptr;
}

bool CBoardWnd::IsEscapeHeld() {
    PumpEvents(CUiPump::PaintOnly);
    return m_gate->m_escapeDown;
}

void CBoardWnd::ForgetEscape() {
    // Still held for real, the key soon repeats its press and counts again.
    m_gate->m_escapeDown = false;
}

void CBoardWnd::Sleep(int milliseconds) {
    if (milliseconds <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    RunGated(loop);
}

void CBoardWnd::Beep() {
    QApplication::beep();
}

void CBoardWnd::PlaySoundFile(const std::string& path) {
    m_sound.PlayWaveFile(QString::fromStdString(path));
}

CClipboardResult CBoardWnd::SetClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return CClipboardResult::CannotOpen;
    clipboard->setText(QString::fromStdString(text));
    return CClipboardResult::Ok;
}

bool CBoardWnd::GetClipboardText(std::string& text, bool& hasText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    const QMimeData* data = clipboard->mimeData();
    hasText = data && data->hasText();
    text = hasText ? clipboard->text().toStdString() : std::string();
    return true;
}

bool CBoardWnd::ClipboardHasText() {
    return m_clipboard.HasText();
}

bool CBoardWnd::AskSavePath(const std::string& proposedName, std::string& path) {
    QString chosen;
    if (!AskSaveFile(window(), m_folders, CFileKind::Record, QString::fromStdString(proposedName),
                     chosen))
        return false;
    path = chosen.toStdString();
    return true;
}

bool CBoardWnd::AskOpenPath(std::string& path) {
    QString chosen;
    if (!AskOpenRecordFile(window(), m_folders, chosen)) return false;
    path = chosen.toStdString();
    return true;
}

bool CBoardWnd::AskSaveGgfPath(const std::string& proposedName, std::string& path) {
    QString chosen;
    if (!AskSaveFile(window(), m_folders, CFileKind::GgfRecord,
                     QString::fromStdString(proposedName), chosen))
        return false;
    path = chosen.toStdString();
    return true;
}

bool CBoardWnd::ChooseGame(const std::vector<CUiGameRow>& games, int refused, int notRead,
                           int& chosen) {
    QList<CGameChoiceRow> rows;
    rows.reserve(static_cast<qsizetype>(games.size()));
    for (const CUiGameRow& g : games)
        rows.append({QString::fromStdString(g.black), QString::fromStdString(g.white),
                     QString::fromStdString(g.result), QString::fromStdString(g.date), g.moves});
    return RunGameChooserDialog(rows, refused, notRead, chosen, window());
}

// Like every dialog of the program, the result and playback dialogs belong to the main window,
// which makes them open centred over it rather than in the middle of the screen.
bool CBoardWnd::GameEndDialog(const std::string& caption, const std::string& text) {
    return RunGameEndDialog(caption, text, window());
}

bool CBoardWnd::PlayRecordDialog(int& startChoice, int& interval) {
    return RunPlayRecordDialog(startChoice, interval, window());
}

bool CBoardWnd::EvaluationDialog(const std::vector<int>& squares, const std::vector<int>& values,
                                 int& chosen) {
    return RunEvalDialog(squares, values, chosen, window());
}

bool CBoardWnd::PlayerSettingsDialog(int& blackPlayer, int& whitePlayer, int& blackConnect,
                                     int& whiteConnect, std::string& blackName,
                                     std::string& whiteName) {
    return RunPlayerDialog(m_programDir.toStdString(), window(), blackPlayer, whitePlayer,
                           blackConnect, whiteConnect, blackName, whiteName);
}

bool CBoardWnd::NewGameDialog(int& humanColor, int& opponentConnect, std::string& opponentName) {
    return RunNewGameDialog(m_programDir.toStdString(), window(), humanColor, opponentConnect,
                            opponentName);
}

bool CBoardWnd::SettingsSheet(CSettings& settings) {
    CSetupContext context;
    context.owner = window();
    context.folders = &m_folders;
    context.customColors = &m_customColors;
    context.playSound = [this](const QString& path) { m_sound.PlayWaveFile(path); };
    context.programDir = m_programDir.toStdString();
    context.runningLanguage = UiLanguageCode(CurrentUiLanguage());
    return RunSetupPropertySheet(settings, context, window());
}

OrvalisWindow CBoardWnd::Window() {
    return static_cast<QWidget*>(window());
}

std::string CBoardWnd::ProgramDirectory() {
    return m_programDir.toStdString();
}
