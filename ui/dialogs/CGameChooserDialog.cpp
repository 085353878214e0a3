// The game chooser: a report view of the games and the 開く and キャンセル buttons.
#include "ui/dialogs/CGameChooserDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

// Shows the games of a multi-game file and reports which one the user wants to open. The
// constructor builds the heading from the three counts, fills the list in the order of the games
// passed in, and stores each game's zero-based index in its row. Chosen() reads that index back
// from the selection; the open button, the double click and RunGameChooserDialog all rely on it,
// with -1 meaning no selection. The first game is selected before the selection signal is
// connected, so the button state is set once by hand.
CGameChooserDialog::CGameChooserDialog(const QList<CGameChoiceRow>& games, int refused,
                                       int notRead, QWidget* parent)
    : QDialog(parent),
      m_list(new QTreeWidget),
      m_heading(new QLabel),
      m_open(new QPushButton(QCoreApplication::translate("CGameChooserDialog", "開く"))) {
    setWindowTitle(QCoreApplication::translate("CGameChooserDialog", "棋譜の選択"));
    // The games of the file or text, those read and those refused, so that the numbers add up.
    const qsizetype total = games.size() + refused + notRead;
    // With 5 games listed, 2 refused and 3 not read, total is 10 and the longer sentence says that
    // 5 of 10 were read. If both other counts are zero, total equals the list size and the short
    // sentence is used.
    QString heading =
        total == games.size()
            ? QCoreApplication::translate("CGameChooserDialog",
                                          "%1 局の棋譜があります。開く棋譜を選んでください。")
                  .arg(total)
            : QCoreApplication::translate(
                  "CGameChooserDialog",
                  "%1 局の棋譜のうち %2 局を読みました。開く棋譜を選んでください。")
                  .arg(total)
                  .arg(games.size());
    if (refused > 0)
        heading += QCoreApplication::translate("CGameChooserDialog",
                                               "\n読めない棋譜 %1 局は一覧にありません。")
                       .arg(refused);
    // The position where reading stopped is the listed games plus the refused ones: 5 + 2 = 7, so
    // the line says that the 3 games after the 7th were not read.
    if (notRead > 0)
        heading += QCoreApplication::translate("CGameChooserDialog",
                                               "\n%1 局目より後の %2 局は読んでいません。")
                       .arg(games.size() + refused)
                       .arg(notRead);
    m_heading->setObjectName(QStringLiteral("heading"));
    // Plain text keeps the line breaks added to the heading above; rich text would fold them into
    // spaces.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setText(heading);

    m_list->setObjectName(QStringLiteral("gameList"));
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels({QCoreApplication::translate("CGameChooserDialog", "番号"),
                             QCoreApplication::translate("CGameChooserDialog", "黒"),
                             QCoreApplication::translate("CGameChooserDialog", "白"),
                             QCoreApplication::translate("CGameChooserDialog", "結果"),
                             QCoreApplication::translate("CGameChooserDialog", "日付"),
                             QCoreApplication::translate("CGameChooserDialog", "手数")});
    m_list->header()->setSectionsMovable(false);
    QList<QTreeWidgetItem*> items;
    items.reserve(games.size());
    for (qsizetype i = 0; i < games.size(); ++i) {
        const CGameChoiceRow& g = games[i];
        // Created without a parent; the tree takes ownership when addTopLevelItems receives the
        // whole batch below.
        auto* item = new QTreeWidgetItem(
            {QString::number(i + 1), g.black, g.white, g.result, g.date, QString::number(g.moves)});
        item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(5, Qt::AlignRight | Qt::AlignVCenter);
        // The visible number starts at 1 but the stored index at 0: the third game shows 3 and
        // holds 2, which indexes the caller's list directly.
        item->setData(0, Qt::UserRole, static_cast<int>(i));
        items.append(item);
    }
    m_list->addTopLevelItems(items);
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
    // Qt sizes a long list by its first rows: the numbers grow to the last one.
    const int numberWidth = m_list->fontMetrics().horizontalAdvance(QString::number(games.size())) +
                            2 * m_list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    // Widens the column when needed but never narrows it, so a heading wider than the largest
    // number stays readable.
    if (m_list->columnWidth(0) < numberWidth) m_list->setColumnWidth(0, numberWidth);
    m_list->setMinimumSize(560, 280);
    // An empty list has no first item to select, and the open button then starts disabled.
    if (!items.isEmpty()) m_list->setCurrentItem(items.first());

    m_open->setObjectName(QStringLiteral("openButton"));
    m_open->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CGameChooserDialog", "キャンセル"));
    cancel->setObjectName(QStringLiteral("cancelButton"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_open);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    // Shared by the initial call and the signal, so the button follows the same test as the double
    // click.
    const auto updateOpen = [this] { m_open->setEnabled(Chosen() >= 0); };
    updateOpen();
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, updateOpen);
    connect(m_open, &QPushButton::clicked, this, &CGameChooserDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CGameChooserDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (Chosen() >= 0) accept();
    });
    m_list->setFocus();
}

// Single selection means the first selected item is the sole one. The result comes from the stored
// index, not from the row's place in the view.
int CGameChooserDialog::Chosen() const {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->data(0, Qt::UserRole).toInt();
}

bool RunGameChooserDialog(const QList<CGameChoiceRow>& games, int refused, int notRead,
                          int& chosen, QWidget* parent) {
    CGameChooserDialog dialog(games, refused, notRead, parent);
    // The second test turns an acceptance without a selected game into false, so a caller that
    // sees true can use chosen as an index. On false, chosen is left untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen() < 0) return false;
    chosen = dialog.Chosen();
    return true;
}
