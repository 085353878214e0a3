// The file dialogs: each kind's filter and name box, the folder each kind starts in, what a
// cancel leaves alone, the extension added on saving and a remembered folder that has gone.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/FileDialogs.h"

namespace {

// What an open file dialog showed.
struct CSeenDialog {
    QString folder;
    QStringList filters;
    QString nameBox;
    bool qtOwn = false;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
};

// Notes the next file dialog, then types `name` into its name box and accepts, or cancels
// when `name` is empty.
void AnswerNextDialog(CSeenDialog& seen, const QString& name) {
    WhenModal([&seen, name](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        QLineEdit* box = Child<QLineEdit>(dialog, "fileNameEdit");
        ASSERT_NE(box, nullptr);
        seen = {dialog->directory().absolutePath(), dialog->nameFilters(), box->text(),
                dialog->testOption(QFileDialog::DontUseNativeDialog), dialog->acceptMode()};
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        box->setText(name);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as its button does
    });
}

class FileDialogs : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_root.isValid()); }
    // A folder under the test's root holding an empty file `name`; returns the file's path.
    QString File(const char* folder, const char* name) {
        const QString dir = m_root.filePath(QString::fromLatin1(folder));
        EXPECT_TRUE(QDir().mkpath(dir));
        QFile file(dir + '/' + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
    QTemporaryDir m_root;
    QWidget m_owner;
    CRecentFolders m_folders;
};

TEST_F(FileDialogs, EachKindStartsInTheFolderLastUsedForIt) {
    struct Kind {
        const char* name;
        CFileKind kind;
        QString filter, pattern, file;
    };
    const Kind kinds[] = {
        {"records", CFileKind::Record, QStringLiteral("棋譜ファイル(*.kif)"),
         QStringLiteral("*.kif"), File("records", "game.kif")},
        {"joseki files", CFileKind::Joseki, QStringLiteral("定石ファイル(*.jsk)"),
         QStringLiteral("*.jsk"), File("joseki", "lines.jsk")},
        {"sounds", CFileKind::Sound, QStringLiteral("サウンドファイル(*.wav)"),
         QStringLiteral("*.wav"), File("sounds", "put.wav")},
        {"graph pictures", CFileKind::Picture, QStringLiteral("PNG ファイル(*.png)"),
         QStringLiteral("*.png"), File("pictures", "graph.png")},
    };
    // The first dialog of each kind starts in the working directory, whatever was chosen for
    // the others before.
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        CSeenDialog seen;
        AnswerNextDialog(seen, k.file);
        QString path;
        EXPECT_TRUE(AskOpenFile(&m_owner, m_folders, k.kind, path));
        EXPECT_EQ(path, k.file);
        EXPECT_EQ(seen.folder, QDir::currentPath());
        EXPECT_EQ(seen.filters, QStringList{k.filter});
        EXPECT_EQ(seen.nameBox, k.pattern);
        EXPECT_TRUE(seen.qtOwn);
        EXPECT_EQ(seen.mode, QFileDialog::AcceptOpen);
    }
    // Then each starts in its own folder, and a cancel changes nothing.
    for (int pass = 0; pass < 2; ++pass)
        for (const Kind& k : kinds) {
            SCOPED_TRACE(k.name);
            CSeenDialog seen;
            AnswerNextDialog(seen, QString());
            QString path = QStringLiteral("untouched");
            EXPECT_FALSE(AskOpenFile(&m_owner, m_folders, k.kind, path));
            EXPECT_EQ(path, QStringLiteral("untouched"));
            EXPECT_EQ(seen.folder, QFileInfo(k.file).absolutePath());
        }
}

TEST_F(FileDialogs, SavingProposesTheNameAndAddsTheExtension) {
    const QString old = File("old", "old.kif");
    m_folders.Remember(CFileKind::Record, old);
    CSeenDialog seen;
    const QString target = m_root.filePath(QStringLiteral("new"));
    ASSERT_TRUE(QDir().mkpath(target));
    AnswerNextDialog(seen, target + QStringLiteral("/game"));
    QString path;
    EXPECT_TRUE(AskSaveFile(&m_owner, m_folders, CFileKind::Record,
                            QStringLiteral("2026-01-02.kif"), path));
    EXPECT_EQ(seen.folder, QFileInfo(old).absolutePath());
    EXPECT_EQ(seen.nameBox, QStringLiteral("2026-01-02.kif"));
    EXPECT_EQ(seen.mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(seen.qtOwn);
    EXPECT_EQ(path, target + QStringLiteral("/game.kif"));
    // Opening a record starts where the last one was saved.
    AnswerNextDialog(seen, QString());
    EXPECT_FALSE(AskOpenFile(&m_owner, m_folders, CFileKind::Record, path));
    EXPECT_EQ(seen.folder, target);
}

// The records' open dialog offers GGF files beside .kif records, and a GGF file saved lands in
// the records' folder.
TEST_F(FileDialogs, RecordsOpenAsKifOrGgf) {
    const QString ggf = File("games", "server.ggf");
    CSeenDialog seen;
    AnswerNextDialog(seen, ggf);
    QString path;
    EXPECT_TRUE(AskOpenRecordFile(&m_owner, m_folders, path));
    EXPECT_EQ(path, ggf);
    EXPECT_EQ(seen.filters, (QStringList{QStringLiteral("棋譜ファイル(*.kif)"),
                                         QStringLiteral("GGF棋譜ファイル(*.ggf)")}));
    EXPECT_EQ(seen.nameBox, QStringLiteral("*.kif"));

    AnswerNextDialog(seen, QStringLiteral("copy"));
    EXPECT_TRUE(AskSaveFile(&m_owner, m_folders, CFileKind::GgfRecord,
                            QStringLiteral("2026-01-02.ggf"), path));
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("GGF棋譜ファイル(*.ggf)")});
    EXPECT_EQ(seen.folder, QFileInfo(ggf).absolutePath());
    EXPECT_EQ(path, QFileInfo(ggf).absolutePath() + QStringLiteral("/copy.ggf"));
    EXPECT_EQ(m_folders.Folder(CFileKind::Record), QFileInfo(ggf).absolutePath());
}

TEST_F(FileDialogs, AFolderThatHasGoneGivesTheWorkingDirectory) {
    const QString file = File("gone", "game.kif");
    m_folders.Remember(CFileKind::Record, file);
    ASSERT_TRUE(QDir(QFileInfo(file).absolutePath()).removeRecursively());
    CSeenDialog seen;
    AnswerNextDialog(seen, QString());
    QString path;
    EXPECT_FALSE(AskOpenFile(&m_owner, m_folders, CFileKind::Record, path));
    EXPECT_EQ(seen.folder, QDir::currentPath());
}

}  // namespace
