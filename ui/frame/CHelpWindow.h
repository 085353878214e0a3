// CHelpWindow: the help pages in a window of their own beside the main window, with back,
// forward and the help index on a toolbar and on the keys browsers use; Escape and Ctrl+W
// close it. User-interface thread only.
#pragma once

#include <QMainWindow>
#include <QString>

class QAction;
class QTextBrowser;

class CHelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // helpDir: the folder of the pages; its "index.html" is the home page.
    CHelpWindow(const QString& helpDir, QWidget* owner);

    // Shows `page` (a file in the help folder) and brings the window up; the first time over
    // the middle of its owner.
    void ShowPage(const QString& page);

    QTextBrowser* Browser() const { return m_browser; }

private:
    QAction* AddAction(const char* name, const QIcon& icon, const QString& text,
                       const QList<QKeySequence>& keys);

    QTextBrowser* m_browser;
    bool m_placed = false;
};
