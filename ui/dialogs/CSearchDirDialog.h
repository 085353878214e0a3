// CSearchDirDialog: the user's plug-in search directories as kept in the settings store, and
// BrowseForFolder, the folder picker it asks for a directory.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "ui/dialogs/DialogMessageBox.h"

class QListWidget;
class QShowEvent;

// Asks for a folder over `owner`, starting at initialFolder when it is not empty. true with
// `path` set when a folder was chosen; `path` is left alone otherwise.
using CFolderPicker =
    std::function<bool(QWidget* owner, const QString& initialFolder, QString& path)>;

// The real picker: Qt's own QFileDialog::getExistingDirectory titled
// "外部リバーシルーチンを読み込むフォルダを選択して下さい".
bool BrowseForFolder(QWidget* owner, const QString& initialFolder, QString& path);
// Whether the picker's answer is a usable directory, and its stored form in `path`: an empty
// answer (cancelled, or an item without a file-system path) and a path longer than a stored
// text can hold are refused, so a cut path never reaches the store.
bool AcceptPickedFolder(const QString& picked, QString& path);

class CSearchDirDialog : public QDialog {
    Q_OBJECT
public:
    explicit CSearchDirDialog(QWidget* parent = nullptr);

    // Fills the list from the store; runs each time the dialog is shown.
    void OnInitDialog();
    // OK: stores the rows in list order (through SaveSearchDirectories), then closes; a store
    // that could not be written is reported first.
    void accept() override;

    // The rows in list order.
    QStringList Directories() const;

    // The folder picker used by "追加" and "変更".
    CFolderPicker m_browseForFolder = BrowseForFolder;
    CMessageBoxFunction m_messageBox = ShowMessageBox;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Inserts in the list's order: alphabetical without regard to case.
    void AddDirectory(const QString& directory);
    int SelectedRow() const;
    void OnAdd();
    void OnDelete();
    void OnChange();

    QListWidget* m_list;
};
