// CClipboardWatch.
#include "ui/CClipboardWatch.h"

#include <QClipboard>
#include <QMimeData>

CClipboardWatch::CClipboardWatch(QClipboard* clipboard, QObject* parent)
    : QObject(parent), m_clipboard(clipboard) {
    if (m_clipboard) connect(m_clipboard, &QClipboard::dataChanged, this, &CClipboardWatch::Update);
    Update();
}

void CClipboardWatch::Update() {
    if (!m_clipboard) return;
    // On X11 this asks the owner of the selection for its formats: once per change only.
    ++m_queries;
    const QMimeData* data = m_clipboard->mimeData();
    m_hasText = data && data->hasText();
}
