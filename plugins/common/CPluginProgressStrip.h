// CPluginProgressStrip: the strip a reversi routine shows while it thinks, a borderless window
// 2 pixels below the host window and as wide as it, holding one read-only line (object name
// "1002") that shows what the search is doing. Each routine gives its height and its edit.
#pragma once

#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

// How one routine's strip looks.
struct CProgressStripShape {
    int m_height;        // Nimbo's is 24 pixels high, Pelko's 20
    int m_editInset;     // the edit is this much narrower and lower than the strip (Pelko: 2)
    const char* m_name;  // object name of the strip's window, for finding it
};

class CPluginProgressStrip {
public:
    static constexpr int kGap = 2;
    // The longest wait for the window system to map a strip shown on the GUI thread.
    static constexpr int kMapWaitMs = 250;

    explicit CPluginProgressStrip(const CProgressStripShape& shape) : m_shape(shape) {}
    CPluginProgressStrip(const CPluginProgressStrip&) = delete;
    CPluginProgressStrip& operator=(const CPluginProgressStrip&) = delete;
    ~CPluginProgressStrip();

    // Creates the strip under `host`'s window unless one exists; it is shown, without taking
    // the focus, only when `visible`. Without a host or a QApplication nothing is created.
    void Open(QWidget* host, bool visible);
    // Replaces the whole text, puts the cursor at 255 (or the end of a shorter text) and
    // repaints at once, so the text shows while the search keeps the thread busy.
    void Show(const QString& text);
    void Close();

    // The strip's window, for the tests; null when none exists.
    QWidget* Window() const { return m_window; }

private:
    // Widgets belong to the GUI thread: a call from another thread is queued to it, in order.
    // The work is told whether it runs directly (true) or from the queue (false).
    template <typename Work>
    void OnGuiThread(Work work);

    const CProgressStripShape m_shape;
    // Set by the thread of the request between Open and Close: without a strip, texts are
    // dropped at once instead of being queued to a GUI thread that may never run them.
    bool m_opened = false;
    QPointer<QWidget> m_window;
    QLineEdit* m_edit = nullptr;
};
