// The file dialogs and the folders they remember.
#include "ui/dialogs/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <vector>

#include "records/RecordFormats.h"

namespace {

// Runs Qt's dialogs for opening and saving files and notes the folder of each choice. A dialog is
// built from the kind's row in a fixed table or, for records, from the list of record formats, and
// starts in the folder CRecentFolders gives for the kind. Choose then runs it; only an accepted
// choice changes the caller's path and the remembered folder. The caller owns the CRecentFolders
// object and so decides which dialogs share it.
struct CKindInfo {
    const char* filter;
    const char* pattern;
    const char* extension;
};

// The rows stand in the order of CFileKind, which indexes them directly: GgfRecord is 3 and gets
// the "ggf" row. A new kind needs its row at the same place.
const CKindInfo& Info(CFileKind kind) {
    static const CKindInfo kinds[] = {
        {QT_TRANSLATE_NOOP("FileDialogs", "棋譜ファイル(*.kif)"), "*.kif", "kif"},
        {QT_TRANSLATE_NOOP("FileDialogs", "定石ファイル(*.jsk)"), "*.jsk", "jsk"},
        {QT_TRANSLATE_NOOP("FileDialogs", "サウンドファイル(*.wav)"), "*.wav", "wav"},
        {QT_TRANSLATE_NOOP("FileDialogs", "GGF棋譜ファイル(*.ggf)"), "*.ggf", "ggf"},
        {QT_TRANSLATE_NOOP("FileDialogs", "PNG ファイル(*.png)"), "*.png", "png"},
    };
    return kinds[static_cast<int>(kind)];
}

QString StartFolder(const CRecentFolders& folders, CFileKind kind) {
    const QString folder = folders.Folder(kind);
    // The remembered folder is checked again at each use, because it may have been deleted since.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::currentPath();
}

// Runs `dialog` and takes its choice.
bool Choose(QFileDialog& dialog, CRecentFolders& folders, CFileKind kind, QString& path) {
    // On cancel the path and the folders stay untouched, since both are written only below this
    // line.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = dialog.selectedFiles().first();
    folders.Remember(kind, path);
    return true;
}

}  // namespace

namespace {
// Record and GgfRecord share slot 0, so the five kinds fit the four entries of m_folders. A slot
// returned here must stay below that array's size.
std::size_t FolderSlot(CFileKind kind) {
    switch (kind) {
        case CFileKind::Record:
        case CFileKind::GgfRecord:
            return 0;
        case CFileKind::Joseki:
            return 1;
        case CFileKind::Sound:
            return 2;
        case CFileKind::Picture:
            return 3;
    }
    return 0;
}
}  // namespace

QString CRecentFolders::Folder(CFileKind kind) const {
    return m_folders[FolderSlot(kind)];
}

void CRecentFolders::Remember(CFileKind kind, const QString& path) {
    // Keeps the folder, not the file: "/games/a.kif" leaves "/games". A relative path is resolved
    // against the working directory at this moment.
    m_folders[FolderSlot(kind)] = QFileInfo(path).absolutePath();
}

bool AskOpenFile(QWidget* owner, CRecentFolders& folders, CFileKind kind, QString& path) {
    const CKindInfo& info = Info(kind);
    QFileDialog dialog(owner, QString(), StartFolder(folders, kind),
                       QCoreApplication::translate("FileDialogs", info.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromLatin1(info.extension));
    dialog.selectFile(QString::fromLatin1(info.pattern));
    return Choose(dialog, folders, kind, path);
}

bool AskOpenRecordFile(QWidget* owner, CRecentFolders& folders, QString& path) {
    // One filter for each record format with files, in the order of the format table.
    struct CFilter {
        QString filter;
        QString pattern;
        QString extension;
    };
    std::vector<CFilter> kinds;
    QStringList filters;
    for (const IRecordFormat* format : RecordFormats()) {
        // A format without extensions has no files to choose, and front() below needs at least
        // one.
        if (format->Extensions().empty()) continue;
        const std::string filter(format->FileFilter());
        const QString extension = QString::fromLatin1(format->Extensions().front());
        kinds.push_back({QCoreApplication::translate("FileDialogs", filter.c_str()),
                         QStringLiteral("*.") + extension, extension});
        filters.push_back(kinds.back().filter);
    }
    // The list must not be empty here, so RecordFormats() has to hold at least one format with an
    // extension.
    const CFilter& first = kinds.front();
    QFileDialog dialog(owner, QString(), StartFolder(folders, CFileKind::Record), first.filter);
    dialog.setNameFilters(filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(first.extension);
    dialog.selectFile(first.pattern);
    // Choosing a filter puts its pattern in the name box, as the dialog opened with it.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, kinds, filters](const QString& filter) {
                         // filters and kinds were filled in step, so a filter's position also
                         // finds its pattern and extension.
                         const qsizetype i = filters.indexOf(filter);
                         if (i < 0) return;
                         const CFilter& k = kinds[static_cast<std::size_t>(i)];
                         dialog.setDefaultSuffix(k.extension);
                         dialog.selectFile(k.pattern);
                     });
    return Choose(dialog, folders, CFileKind::Record, path);
}

bool AskSaveFile(QWidget* owner, CRecentFolders& folders, CFileKind kind,
                 const QString& proposedName, QString& path, const QString& title) {
    const CKindInfo& info = Info(kind);
    QFileDialog dialog(owner, title, StartFolder(folders, kind),
                       QCoreApplication::translate("FileDialogs", info.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile lets the user type the name of a file that does not exist yet.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QString::fromLatin1(info.extension));
    dialog.selectFile(proposedName);
    return Choose(dialog, folders, kind, path);
}
