// The progress strip of the reversi routines, under the host window.
#include "plugins/common/CPluginProgressStrip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "model/UiText.h"
#include "plugins/common/PluginWindow.h"

CPluginProgressStrip::~CPluginProgressStrip() {
    if (m_window && QThread::currentThread() == m_window->thread()) delete m_window.data();
}

template <typename Work>
void CPluginProgressStrip::OnGuiThread(Work work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return;
    if (QThread::currentThread() == app->thread())
        work(true);
    else
        QMetaObject::invokeMethod(
            app, [work] { work(false); }, Qt::QueuedConnection);
}

void CPluginProgressStrip::Open(QWidget* host, bool visible) {
    if (host == nullptr || !PluginHasWidgets()) return;
    // The engine's texts on the strip in the host's language: this module has its own copy of
    // the hook, and the host's translators serve every module of the process.
    SetUiTranslateHook([](const char* context, const char* source) {
        return QCoreApplication::translate(context, source).toStdString();
    });
    m_opened = true;
    QPointer<QWidget> owner = host->window();
    OnGuiThread([this, owner, visible](bool direct) {
        if (m_window || !owner) return;
        auto* strip =
            new QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        strip->setObjectName(QString::fromUtf8(m_shape.m_name));
        strip->setAttribute(Qt::WA_ShowWithoutActivating);
        auto* edit = new QLineEdit(strip);
        edit->setObjectName(QString::fromUtf8("1002"));
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        const QRect frame = owner->frameGeometry();
        strip->setGeometry(frame.x(), frame.y() + frame.height() + kGap, frame.width(),
                           m_shape.m_height);
        edit->setGeometry(strip->rect().adjusted(0, 0, -m_shape.m_editInset, -m_shape.m_editInset));
        m_window = strip;
        m_edit = edit;
        if (!visible) return;
        strip->show();
        // The search is about to keep this thread busy: let the window system map the strip
        // first (no input is taken meanwhile), or nothing it paints would reach the screen.
        // Called from the host's own loop (a request on a worker thread), it is mapped anyway.
        if (!direct) return;
        QElapsedTimer waited;
        waited.start();
        while (m_window && !(strip->windowHandle() && strip->windowHandle()->isExposed()) &&
               waited.elapsed() < kMapWaitMs)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    });
}

void CPluginProgressStrip::Show(const QString& text) {
    if (!m_opened) return;  // nothing to show it in, and nothing to queue
    OnGuiThread([this, text](bool) {
        if (!m_window) return;
        m_edit->setText(text);
        m_edit->setCursorPosition(std::min(255, static_cast<int>(text.size())));
        if (m_window->isVisible()) m_window->repaint();
    });
}

void CPluginProgressStrip::Close() {
    if (!m_opened) return;
    m_opened = false;
    OnGuiThread([this](bool) {
        delete m_window.data();
        m_window = nullptr;
        m_edit = nullptr;
    });
}
