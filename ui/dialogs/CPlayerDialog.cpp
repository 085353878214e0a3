// The player dialog: its lists, the selection rules and the plug-in settings.
#include "ui/dialogs/CPlayerDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "encoding/Cp932.h"
#include "players/CPlayer.h"
#include "ui/dialogs/CSearchDirDialog.h"

namespace {

// Both lists use one row layout: the person, the standard routine, then the catalog entries. A row
// number therefore means the same in either list, which is what lets OnSwap exchange bare numbers.
// OnInitDialog has to add its items in this order.
constexpr int kHumanRow = 0;
constexpr int kStandardRow = 1;
// Row of catalog entry i is i + kFirstPluginRow.
constexpr int kFirstPluginRow = 2;

// Reads the selection, not the current row: Qt tracks the two separately, and a list can have a
// current item with nothing selected. The result is -1 when no row is selected.
int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

// Any row outside the list, including the -1 of SelectedRow, clears the selection instead of being
// an error. An empty selection can thus be handed from one list to the other.
void SelectRow(QListWidget* list, int row) {
    if (row < 0 || row >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    list->setCurrentRow(row);
    list->scrollToItem(list->item(row));
}

QListWidget* MakePlayerList(const char* name) {
    auto* list = new QListWidget;
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(170, 150);
    return list;
}

}  // namespace

void CPlayerDialog::CSetupMessages::ShowInformation(const std::string& text,
                                                    const std::string& caption) {
    // The box function is looked up in the dialog at each call, so replacing m_messageBox takes
    // effect for later messages too.
    m_dialog.m_messageBox(&m_dialog, QMessageBox::Information, QString::fromStdString(caption),
                          QString::fromStdString(text));
}

void CPlayerDialog::CSetupMessages::ShowMessage(const std::string& text) {
    m_dialog.m_messageBox(&m_dialog, QMessageBox::NoIcon, QString::fromUtf8(kMessageBoxCaption),
                          QString::fromStdString(text));
}

// Only builds and connects the controls. The lists stay empty until the first show, so the public
// members can be set between construction and exec() and still decide the selected rows.
// m_setupMessages merely stores the reference to the unfinished dialog here.
CPlayerDialog::CPlayerDialog(std::string programDir, QWidget* parent)
    : QDialog(parent),
      m_programDir(std::move(programDir)),
      m_setupMessages(*this),
      m_whiteList(MakePlayerList("whiteList")),
      m_blackList(MakePlayerList("blackList")) {
    setWindowTitle(QCoreApplication::translate("CPlayerDialog", "対局者設定"));

    auto* blackLabel = new QLabel(QCoreApplication::translate("CPlayerDialog", "先手(&B):"));
    auto* whiteLabel = new QLabel(QCoreApplication::translate("CPlayerDialog", "後手(&W):"));
    // The buddy makes the label's Alt key move the focus to its list.
    blackLabel->setBuddy(m_blackList);
    whiteLabel->setBuddy(m_whiteList);
    auto* blackSettings =
        new QPushButton(QCoreApplication::translate("CPlayerDialog", "設定(&F)..."));
    auto* whiteSettings =
        new QPushButton(QCoreApplication::translate("CPlayerDialog", "設定(&A)..."));
    blackSettings->setObjectName(QStringLiteral("blackSettingsButton"));
    whiteSettings->setObjectName(QStringLiteral("whiteSettingsButton"));

    auto* players = new QGroupBox(QCoreApplication::translate("CPlayerDialog", "対局者"));
    auto* grid = new QGridLayout(players);
    grid->addWidget(blackLabel, 0, 0);
    grid->addWidget(whiteLabel, 0, 1);
    grid->addWidget(m_blackList, 1, 0);
    grid->addWidget(m_whiteList, 1, 1);
    grid->addWidget(blackSettings, 2, 0, Qt::AlignRight);
    grid->addWidget(whiteSettings, 2, 1, Qt::AlignRight);
    // Row 1 holds the lists, so they take the extra height when the dialog grows.
    grid->setRowStretch(1, 1);

    auto* directory =
        new QPushButton(QCoreApplication::translate("CPlayerDialog", "ディレクトリ(&D)"));
    auto* swap = new QPushButton(QCoreApplication::translate("CPlayerDialog", "黒白交代(&C)"));
    directory->setObjectName(QStringLiteral("directoryButton"));
    swap->setObjectName(QStringLiteral("swapButton"));
    // Enter belongs to OK, whichever of the other buttons was pressed last.
    for (QPushButton* button : {blackSettings, whiteSettings, directory, swap})
        button->setAutoDefault(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("CPlayerDialog", "キャンセル"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(directory);
    bottom->addWidget(swap);
    bottom->addStretch(1);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(players, 1);
    layout->addLayout(bottom);
    // Each list is followed by its own settings button.
    setTabOrder(m_blackList, blackSettings);
    setTabOrder(blackSettings, m_whiteList);
    setTabOrder(m_whiteList, whiteSettings);
    setTabOrder(whiteSettings, directory);

    // Black() and White() are called at the click, and the temporary CSide lives until OnSettings
    // returns. Its references point at this dialog's members, so OnSettings can write to them.
    connect(blackSettings, &QPushButton::clicked, this, [this] { OnSettings(Black()); });
    connect(whiteSettings, &QPushButton::clicked, this, [this] { OnSettings(White()); });
    connect(m_blackList, &QListWidget::itemDoubleClicked, this, [this] { OnSettings(Black()); });
    connect(m_whiteList, &QListWidget::itemDoubleClicked, this, [this] { OnSettings(White()); });
    connect(swap, &QPushButton::clicked, this, &CPlayerDialog::OnSwap);
    connect(directory, &QPushButton::clicked, this, &CPlayerDialog::OnDirectory);
    connect(buttons, &QDialogButtonBox::accepted, this, &CPlayerDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPlayerDialog::reject);
}

void CPlayerDialog::showEvent(QShowEvent* event) {
    // A spontaneous show is the window coming back from the task bar, not a new run.
    if (!event->spontaneous()) OnInitDialog();
    QDialog::showEvent(event);
}

void CPlayerDialog::OnInitDialog() {
    // The scan comes before the lists are filled because rows are later turned back into indexes
    // of m_catalog. List and catalog must always come from the same scan.
    ScanPlugins(m_catalog, m_programDir);
    for (QListWidget* list : {m_blackList, m_whiteList}) {
        list->clear();
        list->addItem(QCoreApplication::translate("CPlayerDialog", "あなた"));
        list->addItem(QCoreApplication::translate("CPlayerDialog", "入門用"));
        for (const std::string& name : m_catalog.names)
            list->addItem(QString::fromStdString(Cp932ToUtf8(name)));
    }
    // Selections come from the members, so a row picked in a list but not yet confirmed with OK is
    // replaced when this runs again.
    for (const CSide& side : {Black(), White()}) SelectRow(side.list, InitialRow(side));
}

// The side is const, but its fields are references, so the plug-in flag can still be changed
// through it. Example: a saved path equal to catalog entry 3 gives row 3 + 2 = 5.
int CPlayerDialog::InitialRow(const CSide& side) {
    if (side.computer == 0) return kHumanRow;
    if (side.plugin == 1) {
        const QString saved = QString::fromStdString(side.path);
        int row = -1;
        // The last equal one, should two paths differ only in case.
        for (std::size_t i = 0; i < m_catalog.paths.size(); ++i)
            if (QString::compare(saved, QString::fromStdString(m_catalog.paths[i]),
                                 Qt::CaseInsensitive) == 0)
                row = static_cast<int>(i) + kFirstPluginRow;
        if (row >= 0) return row;
    }
    // Reached for the standard routine and for a plug-in that was not found. Only the flag is
    // cleared; the saved path stays in its member.
    side.plugin = 0;
    return kStandardRow;
}

void CPlayerDialog::accept() {
    // Both sides are written before QDialog::accept ends exec(), so the caller reads finished
    // values.
    for (const CSide& side : {Black(), White()}) ApplySelection(side);
    QDialog::accept();
}

// With no row selected, -1 matches none of the branches and the side's members keep their values.
void CPlayerDialog::ApplySelection(const CSide& side) {
    const int row = SelectedRow(side.list);
    if (row == kHumanRow) {
        // The plug-in choice is kept for the next time this colour is a computer.
        side.computer = 0;
    } else if (row == kStandardRow) {
        side.computer = 1;
        side.plugin = 0;
    } else if (row >= kFirstPluginRow &&
               static_cast<std::size_t>(row - kFirstPluginRow) < m_catalog.paths.size()) {
        side.computer = 1;
        side.plugin = 1;
        // Undoes the row offset: row 4 is catalog entry 2. The bound was checked in the condition
        // above.
        side.path = m_catalog.paths[static_cast<std::size_t>(row - kFirstPluginRow)];
    }
}

void CPlayerDialog::OnSettings(const CSide& side) {
    const int row = SelectedRow(side.list);
    if (row < kFirstPluginRow ||
        static_cast<std::size_t>(row - kFirstPluginRow) >= m_catalog.paths.size()) {
        // Covers the two fixed rows as well as an empty selection. Double-clicking a fixed row
        // also ends here.
        m_setupMessages.ShowInformation(
            QCoreApplication::translate("CPlayerDialog", "設定する項目がありません").toStdString(),
            QCoreApplication::translate("CPlayerDialog", "確認").toStdString());
        return;
    }
    // The path is stored at once, without waiting for OK, while the computer and plug-in flags are
    // left to ApplySelection. On cancel the change goes no further, since RunPlayerDialog then
    // copies nothing back.
    side.path = m_catalog.paths[static_cast<std::size_t>(row - kFirstPluginRow)];
    // A player of its own, so that the plug-in is loaded only for the settings and the
    // dialog it opens is owned by this one.
    CPlayer player(static_cast<OrvalisWindow>(static_cast<QWidget*>(this)), nullptr,
                   &m_setupMessages);
    if (!player.Setup(side.path))
        m_setupMessages.ShowMessage(
            side.path +
            QCoreApplication::translate("CPlayerDialog", "の接続に失敗しました").toStdString());
}

void CPlayerDialog::OnSwap() {
    // Both rows are read before either list changes, otherwise the second call would see the row
    // just set. With black on row 0 and white on row 3, black ends on 3 and white on 0. The
    // members follow only on OK.
    const int blackRow = SelectedRow(m_blackList);
    const int whiteRow = SelectedRow(m_whiteList);
    SelectRow(m_blackList, whiteRow);
    SelectRow(m_whiteList, blackRow);
}

void CPlayerDialog::OnDirectory() {
    CSearchDirDialog dialog(this);
    // The new directories may hold other plug-ins: scan again and select from the members.
    if (dialog.exec() == QDialog::Accepted) OnInitDialog();
}

bool RunPlayerDialog(const std::string& programDir, QWidget* parent, int& blackPlayer,
                     int& whitePlayer, int& blackConnect, int& whiteConnect, std::string& blackName,
                     std::string& whiteName) {
    CPlayerDialog dialog(programDir, parent);
    dialog.m_blackComputer = blackPlayer;
    dialog.m_whiteComputer = whitePlayer;
    dialog.m_blackPlugin = blackConnect;
    dialog.m_whitePlugin = whiteConnect;
    dialog.m_blackPath = blackName;
    dialog.m_whitePath = whiteName;
    // The caller's variables have only been read up to here, so returning now leaves all six
    // untouched.
    if (dialog.exec() != QDialog::Accepted) return false;
    blackPlayer = dialog.m_blackComputer;
    whitePlayer = dialog.m_whiteComputer;
    blackConnect = dialog.m_blackPlugin;
    whiteConnect = dialog.m_whitePlugin;
    blackName = dialog.m_blackPath;
    whiteName = dialog.m_whitePath;
    return true;
}
