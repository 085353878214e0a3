// CHelpWindow: the toolbar, the keys and the placement of the help window.
#include "ui/frame/CHelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace {
// Shows help pages in a text browser that fills the window. The constructor makes the actions
// through AddAction and ties them to the browser, which keeps the page history itself, so the
// window holds no list of pages. ShowPage loads a page by its bare file name, places the window
// over its owner once, then shows and focuses it. Closing only hides the window, so a later
// ShowPage continues with the same browser and history.
const char* const kIndexPage = "index.html";
}  // namespace

CHelpWindow::CHelpWindow(const QString& helpDir, QWidget* owner)
    : QMainWindow(owner), m_browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QCoreApplication::translate("CHelpWindow", "Orvalis ヘルプ"));
    m_browser->setOpenExternalLinks(true);
    // Pages are named without a folder, as in "index.html"; setSource finds them through this
    // path.
    m_browser->setSearchPaths({helpDir});
    setCentralWidget(m_browser);

    QStyle* look = style();
    QAction* back = AddAction(
        "helpBack",
        QIcon::fromTheme(QStringLiteral("go-previous"), look->standardIcon(QStyle::SP_ArrowBack)),
        QCoreApplication::translate("CHelpWindow", "戻る"),
        {QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Back)});
    QAction* forward = AddAction(
        "helpForward",
        QIcon::fromTheme(QStringLiteral("go-next"), look->standardIcon(QStyle::SP_ArrowForward)),
        QCoreApplication::translate("CHelpWindow", "進む"),
        {QKeySequence(Qt::ALT | Qt::Key_Right), QKeySequence(Qt::Key_Forward)});
    QAction* home = AddAction(
        "helpHome",
        QIcon::fromTheme(QStringLiteral("go-home"), look->standardIcon(QStyle::SP_DirHomeIcon)),
        QCoreApplication::translate("CHelpWindow", "目次"),
        {QKeySequence(Qt::ALT | Qt::Key_Home), QKeySequence(Qt::Key_HomePage)});
    // Not put on the toolbar: it works by its keys alone, which AddAction registers with the
    // window.
    QAction* close =
        AddAction("helpClose", QIcon(), QCoreApplication::translate("CHelpWindow", "閉じる"),
                  {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});

    auto* bar = new QToolBar(QCoreApplication::translate("CHelpWindow", "ヘルプ"), this);
    bar->setObjectName(QStringLiteral("HelpToolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // The context menu of a QMainWindow lists this action for hiding the bar; invisible, it is
    // left out.
    bar->toggleViewAction()->setVisible(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->addAction(back);
    bar->addAction(forward);
    bar->addAction(home);
    addToolBar(Qt::TopToolBarArea, bar);

    // The browser reports availability only when its history changes, so the state before the
    // first page is set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    // The index, not the first page of the history, which may be another one.
    connect(home, &QAction::triggered, this, [this] { m_browser->setSource(QUrl(kIndexPage)); });
    connect(close, &QAction::triggered, this, &QWidget::close);
    resize(640, 520);
}

QAction* CHelpWindow::AddAction(const char* name, const QIcon& icon, const QString& text,
                                const QList<QKeySequence>& keys) {
    auto* action = new QAction(icon, text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The tip names the first key only, so keys must hold at least one entry.
    action->setToolTip(
        QStringLiteral("%1 (%2)").arg(text, keys.first().toString(QKeySequence::NativeText)));
    // Shortcuts of a window's actions work whichever of its widgets has the focus.
    addAction(action);
    return action;
}

void CHelpWindow::ShowPage(const QString& page) {
    m_browser->setSource(QUrl(page));
    // Without an owner the window system chooses the place.
    if (!m_placed && parentWidget()) {
        // Over the middle of the owner, but whole on its screen, the title bar above all.
        const QWidget* owner = parentWidget()->window();
        const QRect screen = owner->screen()->availableGeometry();
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(owner->frameGeometry().center());
        // Right and bottom are limited first, left and top last, so the top left corner wins when
        // the window is larger than the screen. On a screen spanning 0 to 1919, a 640 wide window
        // whose right edge falls at 2120 moves to 1280 to 1919.
        placed.moveRight(std::min(placed.right(), screen.right()));
        placed.moveBottom(std::min(placed.bottom(), screen.bottom()));
        placed.moveLeft(std::max(placed.left(), screen.left()));
        placed.moveTop(std::max(placed.top(), screen.top()));
        move(placed.topLeft());
        m_placed = true;
    }
    // show() alone does not bring an already open window forward, hence the two calls after it.
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}
