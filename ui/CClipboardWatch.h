// CClipboardWatch: whether the clipboard holds text, kept from the clipboard's change signal so
// that the idle refresh of 貼り付け (every 200 ms) never has to ask the window system.
// User-interface thread only.
#pragma once

#include <QObject>

class QClipboard;

class CClipboardWatch : public QObject {
    Q_OBJECT
public:
    // Asks the clipboard once now and again at each of its changes. A null clipboard never
    // holds text.
    explicit CClipboardWatch(QClipboard* clipboard, QObject* parent = nullptr);

    bool HasText() const { return m_hasText; }
    // How many times the clipboard has been asked so far.
    int Queries() const { return m_queries; }

private:
    void Update();

    QClipboard* m_clipboard;
    bool m_hasText = false;
    int m_queries = 0;
};
