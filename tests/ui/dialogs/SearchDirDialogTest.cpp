// The search-directory dialog: its sorted list, adding, deleting and changing rows through a
// scripted folder picker, what OK stores and what Cancel does not; and the picker's answer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <deque>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/CSearchDirDialog.h"

namespace {

class SearchDirDialog : public ::testing::Test {
protected:
    void SetUp() override { CRawStore().clear(); }
    void TearDown() override { CRawStore().clear(); }

    // Stores the directories as given, in that order, without the code under test.
    static void Store(const QStringList& directories) {
        CRawStore store;
        store.setValue("RvsDirCount", static_cast<int>(directories.size()));
        for (qsizetype i = 0; i < directories.size(); ++i)
            store.setValue(QString::asprintf("RvsDir%02lld", static_cast<long long>(i)),
                           directories.at(i));
    }
    // The dialog shown (so it reads the store), with a picker that answers from m_answers
    // (an empty answer is a cancel) and records the initial folder of every call.
    std::unique_ptr<CSearchDirDialog> Open() {
        auto dialog = std::make_unique<CSearchDirDialog>();
        dialog->m_browseForFolder = [this](QWidget* owner, const QString& initial, QString& path) {
            m_owners.push_back(owner);
            m_initialFolders.append(initial);
            if (m_answers.empty()) return false;
            const QString answer = m_answers.front();
            m_answers.pop_front();
            if (answer.isEmpty()) return false;
            path = answer;
            return true;
        };
        ShowLaidOut(dialog.get());
        return dialog;
    }
    static QListWidget* List(const CSearchDirDialog& d) {
        return Child<QListWidget>(&d, "directoryList");
    }
    static void Press(CSearchDirDialog& d, const char* button) {
        Child<QPushButton>(&d, button)->click();
    }

    std::deque<QString> m_answers;
    QStringList m_initialFolders;
    std::vector<QWidget*> m_owners;
};

TEST_F(SearchDirDialog, OpensWithTheStoredDirectoriesSortedWithoutRegardToCase) {
    Store({"/d/zeta", "/d/Gamma", "/d/beta"});
    auto dialog = Open();
    EXPECT_EQ(dialog->Directories(), (QStringList{"/d/beta", "/d/Gamma", "/d/zeta"}));
    // Reading changes nothing in the store.
    EXPECT_EQ(CRawStore().value("RvsDir00").toString(), "/d/zeta");
}

TEST_F(SearchDirDialog, AddedDirectoriesAreStoredInAlphabeticalOrder) {
    // Added later, first in the alphabet (and after "Gamma" if case counted).
    m_answers = {"/d/zeta", "/d/Gamma", "/d/beta"};
    auto dialog = Open();
    for (int i = 0; i < 3; ++i) Press(*dialog, "addButton");
    EXPECT_EQ(m_initialFolders, (QStringList{"", "", ""}));
    EXPECT_EQ(m_owners, (std::vector<QWidget*>(3, dialog.get())));
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(StoreContents(), (std::map<QString, QString>{{"RvsDirCount", "3"},
                                                           {"RvsDir00", "/d/beta"},
                                                           {"RvsDir01", "/d/Gamma"},
                                                           {"RvsDir02", "/d/zeta"}}));
}

TEST_F(SearchDirDialog, AddCancelledAddsNothing) {
    m_answers = {""};
    auto dialog = Open();
    Press(*dialog, "addButton");
    EXPECT_TRUE(dialog->Directories().isEmpty());
}

TEST_F(SearchDirDialog, ShrinkingFromThreeRowsToOneRemovesTheStoredValuesAbove) {
    Store({"/c", "/a", "/b"});
    auto dialog = Open();
    QListWidget* list = List(*dialog);
    list->setCurrentRow(0);  // "/a"
    Press(*dialog, "deleteButton");
    // Nothing stays selected, so a second press deletes nothing.
    Press(*dialog, "deleteButton");
    EXPECT_EQ(dialog->Directories(), (QStringList{"/b", "/c"}));
    list->setCurrentRow(1);  // "/c"
    Press(*dialog, "deleteButton");
    dialog->accept();
    EXPECT_EQ(StoreContents(),
              (std::map<QString, QString>{{"RvsDirCount", "1"}, {"RvsDir00", "/b"}}));
}

TEST_F(SearchDirDialog, CancelStoresNothing) {
    Store({"/c", "/a", "/b"});
    const std::map<QString, QString> before = StoreContents();
    m_answers = {"/new"};
    auto dialog = Open();
    Press(*dialog, "addButton");
    List(*dialog)->setCurrentRow(0);
    Press(*dialog, "deleteButton");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(StoreContents(), before);
}

TEST_F(SearchDirDialog, ChangeReplacesTheSelectedRow) {
    struct Case {
        const char* name;
        int row;  // -1: none selected
        bool doubleClick;
        QString answer;  // empty: the picker is cancelled
        QStringList initialFolders;
        QStringList after;
    };
    const Case cases[] = {
        {"button", 1, false, "/b", {"/m"}, {"/a", "/b", "/z"}},
        {"double-click", 0, true, "/y", {"/a"}, {"/m", "/y", "/z"}},
        {"sorted into its place", 0, false, "/q", {"/a"}, {"/m", "/q", "/z"}},
        {"picker cancelled", 2, false, "", {"/z"}, {"/a", "/m", "/z"}},
        {"nothing selected", -1, false, "/b", {}, {"/a", "/m", "/z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store({"/z", "/m", "/a"});
        m_answers = {c.answer};
        m_initialFolders.clear();
        auto dialog = Open();
        QListWidget* list = List(*dialog);
        list->setCurrentRow(c.row);
        if (c.doubleClick) {
            DoubleClickRow(list, c.row);
        } else {
            Press(*dialog, "changeButton");
        }
        EXPECT_EQ(m_initialFolders, c.initialFolders);
        EXPECT_EQ(dialog->Directories(), c.after);
    }
}

TEST_F(SearchDirDialog, LongPathsScrollSideways) {
    const QString longPath = "/" + QString(200, 'x') + "/plug-ins";
    Store({"/short", longPath});
    auto dialog = Open();
    QApplication::processEvents();
    QScrollBar* bar = List(*dialog)->horizontalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    // The whole path is there to scroll to, not an elided copy.
    EXPECT_EQ(dialog->Directories().last(), longPath);
}

TEST(PickedFolder, OnlyAPathTheStoreCanHoldIsAccepted) {
    struct Case {
        QString picked;
        bool accepted;
    };
    const Case cases[] = {
        {"", false},  // cancelled, or an item without a path
        {"/usr/lib/orvalis", true},
        {"/" + QString(258, 'a'), true},   // 259 bytes: fits
        {"/" + QString(259, 'a'), false},  // 260 bytes
        // 1 + 2 x 129 = 259 bytes, then 261: bytes of code page 932 count, not characters.
        {"/" + QString(129, QChar(0x30D5)), true},
        {"/" + QString(130, QChar(0x30D5)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked.left(20).toStdString() + " (" + std::to_string(c.picked.size()) +
                     ")");
        QString path = "untouched";
        EXPECT_EQ(AcceptPickedFolder(c.picked, path), c.accepted);
        EXPECT_EQ(path, c.accepted ? c.picked : QString("untouched"));
    }
}

// A store that cannot be written (here a folder where its file belongs; a full disk alike) is
// reported, and the dialog still closes with OK.
TEST_F(SearchDirDialog, AStoreThatCannotBeWrittenIsReported) {
    m_answers = {"/d/new"};
    auto dialog = Open();
    Press(*dialog, "addButton");
    struct CShown {
        QMessageBox::Icon icon;
        QString caption;
        QString text;
    };
    std::vector<CShown> shown;
    dialog->m_messageBox = [&](QWidget*, QMessageBox::Icon icon, const QString& caption,
                               const QString& text) {
        shown.push_back({icon, caption, text});
    };
    const QString file = CRawStore().fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    dialog->accept();
    QDir().rmdir(file);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].icon, QMessageBox::Critical);
    EXPECT_EQ(shown[0].caption, "Orvalis Version 1.32");
    EXPECT_EQ(shown[0].text, QString::fromUtf8("レジストリへの登録に失敗しました"));
}

}  // namespace
