// The search-directory dialog and the folder picker.
#include "ui/dialogs/CSearchDirDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "settings/CSettings.h"

// Lets the user edit the stored list of search directories. Showing the dialog loads the store
// into the list widget, the buttons then change only the widget's rows, and OK writes the rows
// back, so cancelling leaves the store as it was. Adding and changing both ask m_browseForFolder
// for a path and hand it to AddDirectory, which keeps the rows sorted. BrowseForFolder passes what
// the user picked through AcceptPickedFolder, so a refused path looks just like a cancelled one to
// the buttons.
bool AcceptPickedFolder(const QString& picked, QString& path) {
    if (picked.isEmpty()) return false;
    const QString native = QDir::toNativeSeparators(picked);
    if (CutSettingText(native) != native) return false;
    path = native;
    return true;
}

bool BrowseForFolder(QWidget* owner, const QString& initialFolder, QString& path) {
    // Qt's own dialog, as for the program's files.
    const QString picked = QFileDialog::getExistingDirectory(
        owner,
        QCoreApplication::translate("CSearchDirDialog",
                                    "外部リバーシルーチンを読み込むフォルダを選択して下さい"),
        initialFolder, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // A cancelled dialog returns an empty string, which becomes false here with path untouched.
    return AcceptPickedFolder(picked, path);
}

// Builds and connects the controls only; the rows come from OnInitDialog.
CSearchDirDialog::CSearchDirDialog(QWidget* parent) : QDialog(parent), m_list(new QListWidget) {
    setWindowTitle(QCoreApplication::translate("CSearchDirDialog", "検索ディレクトリの設定"));

    m_list->setObjectName(QStringLiteral("directoryList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole paths, scrolled sideways when they are wider than the list.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setWordWrap(false);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setMinimumSize(360, 160);

    auto* add = new QPushButton(QCoreApplication::translate("CSearchDirDialog", "追加(&A)"));
    auto* remove = new QPushButton(QCoreApplication::translate("CSearchDirDialog", "削除(&D)"));
    auto* change = new QPushButton(QCoreApplication::translate("CSearchDirDialog", "変更(&S)"));
    add->setObjectName(QStringLiteral("addButton"));
    remove->setObjectName(QStringLiteral("deleteButton"));
    change->setObjectName(QStringLiteral("changeButton"));
    // Enter belongs to OK, whichever of these was pressed last.
    for (QPushButton* button : {add, remove, change}) button->setAutoDefault(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("CSearchDirDialog", "キャンセル"));

    auto* side = new QVBoxLayout;
    side->addWidget(add);
    side->addWidget(remove);
    side->addWidget(change);
    side->addStretch(1);

    auto* middle = new QHBoxLayout;
    middle->addWidget(m_list, 1);
    middle->addLayout(side);

    // The controls were created without a parent. Nesting their layouts in the dialog's own layout
    // makes the dialog their parent, and so their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addWidget(buttons);

    connect(add, &QPushButton::clicked, this, &CSearchDirDialog::OnAdd);
    connect(remove, &QPushButton::clicked, this, &CSearchDirDialog::OnDelete);
    connect(change, &QPushButton::clicked, this, &CSearchDirDialog::OnChange);
    // OnChange takes no item and reads the selection, which the first click of the double click
    // has already set.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CSearchDirDialog::OnChange);
    // The button box only emits signals; these two connections are what closes the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &CSearchDirDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSearchDirDialog::reject);
}

void CSearchDirDialog::showEvent(QShowEvent* event) {
    // A spontaneous show is the window coming back from the task bar, not a new run.
    if (!event->spontaneous()) OnInitDialog();
    QDialog::showEvent(event);
}

void CSearchDirDialog::OnInitDialog() {
    // The same dialog can be shown again. Without this the stored rows would be appended to the
    // old ones, and edits dropped by a cancel would come back.
    m_list->clear();
    // The program's own directory is not among them: it is always searched last.
    for (const QString& directory : LoadSearchDirectories()) AddDirectory(directory);
}

void CSearchDirDialog::accept() {
    // The dialog closes with OK either way; the stored list then stays as it was.
    if (!SaveSearchDirectories(Directories()))
        m_messageBox(
            this, QMessageBox::Critical, QString::fromUtf8(kMessageBoxCaption),
            QCoreApplication::translate("CSearchDirDialog", "レジストリへの登録に失敗しました"));
    QDialog::accept();
}

QStringList CSearchDirDialog::Directories() const {
    QStringList directories;
    for (int row = 0; row < m_list->count(); ++row) directories.append(m_list->item(row)->text());
    return directories;
}

void CSearchDirDialog::AddDirectory(const QString& directory) {
    // After every row that is not greater, so equal names keep the order they came in.
    int row = 0;
    // Stops at the first greater row, which is right only while the rows are already sorted. With
    // rows "a" and "C", adding "b" passes "a", stops at "C" and goes in at row 1. With no greater
    // row it ends at count(), which appends.
    while (row < m_list->count() &&
           QString::compare(m_list->item(row)->text(), directory, Qt::CaseInsensitive) <= 0)
        ++row;
    m_list->insertItem(row, directory);
}

// Single selection means there is at most one selected item; -1 stands for none.
int CSearchDirDialog::SelectedRow() const {
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.first());
}

void CSearchDirDialog::OnAdd() {
    QString path;
    if (m_browseForFolder(this, QString(), path)) AddDirectory(path);
}

void CSearchDirDialog::OnDelete() {
    const int row = SelectedRow();
    if (row < 0) return;
    // takeItem gives up ownership of the item, so it has to be deleted here.
    delete m_list->takeItem(row);
    // No row is selected afterwards, so a second press deletes nothing by surprise.
    m_list->clearSelection();
}

void CSearchDirDialog::OnChange() {
    const int row = SelectedRow();
    if (row < 0) return;
    QString path;
    // The old row stays in the list until a new folder is accepted, so a cancelled picker changes
    // nothing.
    if (!m_browseForFolder(this, m_list->item(row)->text(), path)) return;
    delete m_list->takeItem(row);
    m_list->clearSelection();
    // Inserted anew instead of edited in place, because the new path may sort to another row.
    AddDirectory(path);
}
