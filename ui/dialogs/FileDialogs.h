// The program's file dialogs, one kind for each sort of file it reads or writes (records,
// joseki files, sounds); each kind starts in the folder last used for it during this run.
#pragma once

#include <QString>
#include <array>

class QWidget;

// GgfRecord files share the folder of the records; Picture is the graph's PNG files.
enum class CFileKind { Record, Joseki, Sound, GgfRecord, Picture };

// The folder last used for each kind of file. It lives in memory only, so every run starts
// again in the working directory.
class CRecentFolders {
public:
    // Empty until a file of the kind was chosen.
    QString Folder(CFileKind kind) const;
    // Notes the folder that holds `path`, a file chosen for the kind.
    void Remember(CFileKind kind, const QString& path);

private:
    std::array<QString, 4> m_folders;
};

// Both dialogs are Qt's own rather than the desktop's, so that the name box, the start folder
// and the filter are the same on every desktop. Each shows the kind's one filter
// ("棋譜ファイル(*.kif)", "定石ファイル(*.jsk)", "サウンドファイル(*.wav)", "PNG ファイル(*.png)")
// over `owner`, starts
// in the kind's last folder (the working directory before the first choice, or when that
// folder has gone) and, when a file is chosen, sets `path` to it and remembers its folder;
// false, with `path` and the folder left alone, on cancel.

// The open dialog: the name box holds the kind's pattern ("*.kif"); the file must exist.
bool AskOpenFile(QWidget* owner, CRecentFolders& folders, CFileKind kind, QString& path);
// The open dialog of records: the filter of the .kif records first, then "GGF棋譜ファイル(*.ggf)",
// so that either kind can be chosen; otherwise as AskOpenFile for the Record kind.
bool AskOpenRecordFile(QWidget* owner, CRecentFolders& folders, QString& path);
// The save dialog: proposes `proposedName`, adds the kind's extension to a name without one
// and asks before replacing a file. `title` is the dialog's caption (Qt's own when empty).
bool AskSaveFile(QWidget* owner, CRecentFolders& folders, CFileKind kind,
                 const QString& proposedName, QString& path, const QString& title = QString());
