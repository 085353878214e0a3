// The player dialog over temporary plug-in directories: its rows, the selections it derives
// from the six settings, what OK writes back, the swap, the plug-in settings and the directory
// dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "settings/CSettings.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/CPlayerDialog.h"
#include "ui/dialogs/CSearchDirDialog.h"

namespace fs = std::filesystem;

namespace {

// Drives CPlayerDialog against copies of fixture plug-ins in temporary directories and checks its
// lists, its members and the boxes it asks for. A test first builds the directories and stores the
// search path, then makes the dialog, sets members and calls OnInitDialog or shows the dialog,
// which fills the lists and selects rows from those members. Selections reach the members on
// accept; a settings button on a plug-in row writes that colour's path at once. Tests that open a
// nested modal dialog queue their actions before the call that blocks.
std::string Fixture(const char* file) {
    return std::string(ORVALIS_FIXTURE_DIR "/") + file;
}

// The texts of the two fixed rows, 0 and 1. Plug-ins start at row 2, so catalog entry i stands in
// row i + 2.
const QString kHuman = QStringLiteral("あなた");
const QString kStandard = QStringLiteral("入門用");
const QString kNothingToSet = QStringLiteral("設定する項目がありません");

// Holds the directories, plug-in paths and recorded boxes of one test. GoogleTest makes a new
// object for each test, so these start empty; the settings store outlives the object and is
// therefore cleared before and after.
class PlayerDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        CRawStore().clear();
        // An empty program directory, so a test that adds nothing finds no plug-in at all.
        m_program = Dir("program", {});
    }
    void TearDown() override { CRawStore().clear(); }

    // A directory under the test's root holding copies of the given fixtures, each as
    // {fixture, name in the directory}.
    std::string Dir(const char* name,
                    std::initializer_list<std::pair<const char*, const char*>> files) {
        // A name used twice in one test means the same directory. Copying onto a file that is
        // already there is an error and fails the test, so each target name can be used once.
        const fs::path dir = fs::path(m_root.path().toStdString()) / name;
        fs::create_directories(dir);
        for (const auto& [fixture, as] : files) {
            std::error_code error;
            fs::copy_file(Fixture(fixture), dir / as, error);
            EXPECT_FALSE(error) << fixture << ": " << error.message();
        }
        return dir.string();
    }
    // One user directory with two routines and the program directory with a think library
    // that has settings of its own: rows あなた, 入門用, Fixture, ポフト, FixtureLib.
    void ThreePlugins() {
        // Must run before MakeDialog(), because it replaces m_program, which the dialog gets in
        // its constructor. The user directory is searched before the program's own, which puts
        // good.rvs in row 2, sjis.rvs in row 3 and setup.btl in row 4.
        m_user = Dir("user", {{"good.rvs", "good.rvs"}, {"sjis.rvs", "sjis.rvs"}});
        m_program = Dir("program2", {{"setup.btl", "setup.btl"}});
        SaveSearchDirectories({QString::fromStdString(m_user)});
        m_goodRvs = m_user + "/good.rvs";
        m_sjisRvs = m_user + "/sjis.rvs";
        m_setupBtl = m_program + "/setup.btl";
    }
    // The dialog with its boxes recorded instead of shown.
    std::unique_ptr<CPlayerDialog> MakeDialog() {
        auto dialog = std::make_unique<CPlayerDialog>(m_program);
        // The callback holds a pointer to the fixture, so the dialog must not outlive the test.
        // Recording also keeps a real box from blocking the run.
        dialog->m_messageBox = [this](QWidget* owner, QMessageBox::Icon icon,
                                      const QString& caption, const QString& text) {
            m_boxes.push_back({owner, icon, caption, text});
        };
        return dialog;
    }
    static QListWidget* BlackList(const CPlayerDialog& d) {
        return Child<QListWidget>(&d, "blackList");
    }
    static QListWidget* WhiteList(const CPlayerDialog& d) {
        return Child<QListWidget>(&d, "whiteList");
    }

    // Removes the whole tree when the fixture is destroyed.
    QTemporaryDir m_root;
    std::string m_user, m_program, m_goodRvs, m_sjisRvs, m_setupBtl;
    // Grows over all dialogs of a test; a test that makes several in a loop has to clear it for
    // each round.
    std::vector<CShownBox> m_boxes;
};

TEST_F(PlayerDialog, RowsArePersonStandardThenCatalogNamesDecoded) {
    // The code page 932 name must reach the list as its Japanese text.
    const std::string user = Dir("user", {{"good.rvs", "a.rvs"}, {"sjis.rvs", "b.rvs"}});
    // The program directory's plug-in comes last although "good.btl" would not sort after both
    // "a.rvs" and "b.rvs" by accident of the search: the order is by directory first.
    m_program = Dir("program2", {{"good.btl", "good.btl"}});
    SaveSearchDirectories({QString::fromStdString(user)});
    auto dialog = MakeDialog();
    // Called directly, so the lists are filled without showing a window.
    dialog->OnInitDialog();
    const std::vector<QString> expected{kHuman, kStandard, "Fixture", QStringLiteral("ポフト"),
                                        "FixtureLib"};
    EXPECT_EQ(Rows(BlackList(*dialog)), expected);
    EXPECT_EQ(Rows(WhiteList(*dialog)), expected);
    EXPECT_EQ(dialog->m_catalog.paths, (std::vector<std::string>{user + "/a.rvs", user + "/b.rvs",
                                                                 m_program + "/good.btl"}));
}

TEST_F(PlayerDialog, NoPluginFoundLeavesTwoRowsAndDropsASavedPluginChoice) {
    auto dialog = MakeDialog();
    dialog->m_blackComputer = dialog->m_whiteComputer = 1;
    dialog->m_blackPlugin = dialog->m_whitePlugin = 1;
    // The path lies in the empty program directory and so matches no row. Both colours fall back
    // to the standard routine in row 1, and their plug-in flags drop from 1 to 0.
    dialog->m_blackPath = dialog->m_whitePath = m_program + "/good.rvs";
    dialog->OnInitDialog();
    EXPECT_EQ(Rows(BlackList(*dialog)), (std::vector<QString>{kHuman, kStandard}));
    EXPECT_EQ(Selected(BlackList(*dialog)), 1);
    EXPECT_EQ(Selected(WhiteList(*dialog)), 1);
    EXPECT_EQ(dialog->m_blackPlugin, 0);
    EXPECT_EQ(dialog->m_whitePlugin, 0);
}

// Each case is given to one colour while the other is a person, so crossed wiring shows too.
TEST_F(PlayerDialog, InitialSelectionFollowsTheMembers) {
    ThreePlugins();
    struct Case {
        const char* name;
        int computer;
        int plugin;
        std::string path;
        int row;
        int pluginAfter;
    };
    // The whole path is put in capitals, directories included, so it finds row 4 only if paths are
    // compared without regard to case.
    const std::string upper = QString::fromStdString(m_setupBtl).toUpper().toStdString();
    // The flag is dropped only for a computer player whose plug-in is not found. A person with
    // flag 1 keeps it, so the earlier choice is there when the colour goes back to the computer.
    const Case cases[] = {
        {"person keeps the plug-in flag", 0, 1, m_setupBtl, 0, 1},
        {"standard routine", 1, 0, m_setupBtl, 1, 0},
        {"plug-in found", 1, 1, m_setupBtl, 4, 1},
        {"path in another case", 1, 1, upper, 4, 1},
        {"saved plug-in gone", 1, 1, m_user + "/gone.rvs", 1, 0},
        {"empty path", 1, 1, "", 1, 0},
    };
    for (const Case& c : cases) {
        // The other colour keeps the dialog's default members, which mean a person, and so must
        // show row 0.
        for (const bool black : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (black ? " (black)" : " (white)"));
            auto dialog = MakeDialog();
            (black ? dialog->m_blackComputer : dialog->m_whiteComputer) = c.computer;
            (black ? dialog->m_blackPlugin : dialog->m_whitePlugin) = c.plugin;
            (black ? dialog->m_blackPath : dialog->m_whitePath) = c.path;
            dialog->OnInitDialog();
            EXPECT_EQ(Selected(black ? BlackList(*dialog) : WhiteList(*dialog)), c.row);
            EXPECT_EQ(Selected(black ? WhiteList(*dialog) : BlackList(*dialog)), 0);
            EXPECT_EQ(black ? dialog->m_blackPlugin : dialog->m_whitePlugin, c.pluginAfter);
            // Initialising leaves the path alone, even where the flag was dropped or the path was
            // spelled in another case.
            EXPECT_EQ(black ? dialog->m_blackPath : dialog->m_whitePath, c.path);
        }
    }
}

TEST_F(PlayerDialog, OkWritesTheSelectedRowBack) {
    ThreePlugins();
    struct Case {
        int row;
        int computer;
        int plugin;
        std::string path;
    };
    // Both colours start as the routine Fixture (row 2).
    const Case cases[] = {
        {0, 0, 1, m_goodRvs},   // a person: the plug-in choice is kept for later
        {1, 1, 0, m_goodRvs},   // the standard routine
        {4, 1, 1, m_setupBtl},  // another plug-in
    };
    for (const Case& c : cases) {
        for (const bool black : {true, false}) {
            SCOPED_TRACE("row " + std::to_string(c.row) + (black ? " (black)" : " (white)"));
            // A new dialog for each round, so that one round's accept does not become the next
            // one's start.
            auto dialog = MakeDialog();
            dialog->m_blackComputer = dialog->m_whiteComputer = 1;
            dialog->m_blackPlugin = dialog->m_whitePlugin = 1;
            dialog->m_blackPath = dialog->m_whitePath = m_goodRvs;
            dialog->OnInitDialog();
            (black ? BlackList(*dialog) : WhiteList(*dialog))->setCurrentRow(c.row);
            dialog->accept();
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(black ? dialog->m_blackComputer : dialog->m_whiteComputer, c.computer);
            EXPECT_EQ(black ? dialog->m_blackPlugin : dialog->m_whitePlugin, c.plugin);
            // Only a plug-in row replaces the path. Rows 0 and 1 leave m_goodRvs in place, and row
            // 4 gives m_setupBtl.
            EXPECT_EQ(black ? dialog->m_blackPath : dialog->m_whitePath, c.path);
            // The other colour stays the routine it was.
            EXPECT_EQ(black ? dialog->m_whiteComputer : dialog->m_blackComputer, 1);
            EXPECT_EQ(black ? dialog->m_whitePlugin : dialog->m_blackPlugin, 1);
            EXPECT_EQ(black ? dialog->m_whitePath : dialog->m_blackPath, m_goodRvs);
        }
    }
}

TEST_F(PlayerDialog, SwapWithBlackAPersonMakesBlackThePluginAndWhiteAPerson) {
    ThreePlugins();
    auto dialog = MakeDialog();
    dialog->m_whiteComputer = 1;
    dialog->m_whitePlugin = 1;
    dialog->m_whitePath = m_setupBtl;
    dialog->OnInitDialog();
    Child<QPushButton>(dialog.get(), "swapButton")->click();
    // Nothing but the lists changes before OK.
    EXPECT_EQ(Selected(BlackList(*dialog)), 4);
    EXPECT_EQ(Selected(WhiteList(*dialog)), 0);
    // Black is still a person in the members although its list already shows row 4; accept() below
    // carries the swap over.
    EXPECT_EQ(dialog->m_blackComputer, 0);
    dialog->accept();
    EXPECT_EQ(dialog->m_blackComputer, 1);
    EXPECT_EQ(dialog->m_blackPlugin, 1);
    EXPECT_EQ(dialog->m_blackPath, m_setupBtl);
    EXPECT_EQ(dialog->m_whiteComputer, 0);
}

TEST_F(PlayerDialog, SettingsButtonsAndDoubleClick) {
    ThreePlugins();
    struct Case {
        const char* name;
        bool black;
        int row;
        bool doubleClick;
        bool removeFile;      // the plug-in file goes between the scan and the press
        const char* newPath;  // the colour's path afterwards: "good", "setup" or "" (unchanged)
        // A function and not a plain list, because the owner and the path are known only once the
        // round's dialog exists. Lambdas without captures convert to this pointer type.
        std::vector<CShownBox> (*boxes)(QWidget* dialog, const std::string& path);
    };
    const auto nothingToSet = [](QWidget* d, const std::string&) {
        return std::vector<CShownBox>{
            {d, QMessageBox::Information, QStringLiteral("確認"), kNothingToSet}};
    };
    const auto none = [](QWidget*, const std::string&) { return std::vector<CShownBox>{}; };
    // The message begins with the full path of the plug-in that could not be connected.
    const auto failed = [](QWidget* d, const std::string& path) {
        return std::vector<CShownBox>{{d, QMessageBox::NoIcon, "Orvalis Version 1.32",
                                       QString::fromStdString(path) + "の接続に失敗しました"}};
    };
    const Case cases[] = {
        {"black on the standard routine", true, 1, false, false, "", nothingToSet},
        {"white on a person", false, 0, false, false, "", nothingToSet},
        {"white on the standard routine, double-click", false, 1, true, false, "", nothingToSet},
        // A routine without RvsSetup: the temporary player says so, owned by the dialog.
        {"black on a routine without settings", true, 2, false, false, "good", nothingToSet},
        {"white on a think library with its own settings", false, 4, false, false, "setup", none},
        {"black double-click on a think library with settings", true, 4, true, false, "setup",
         none},
        {"white on a routine whose file is gone", false, 2, false, true, "good", failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.clear();
        // The last case deletes this file. Putting it back here keeps the cases independent of
        // their order.
        if (!fs::exists(m_goodRvs)) fs::copy(Fixture("good.rvs"), m_goodRvs);
        auto dialog = MakeDialog();
        // A marker that matches no plug-in, so an untouched path can be told from one written by
        // the settings button.
        dialog->m_blackPath = dialog->m_whitePath = "before";
        ShowLaidOut(dialog.get());  // scans and lays the lists out for the double-click
        QListWidget* list = c.black ? BlackList(*dialog) : WhiteList(*dialog);
        // Has to follow the showing, which fills the lists and sets their selection from the
        // members.
        list->setCurrentRow(c.row);
        // Removed after the scan, so the row is still listed and the failure comes only when the
        // plug-in is used.
        if (c.removeFile) fs::remove(m_goodRvs);
        if (c.doubleClick) {
            DoubleClickRow(list, c.row);
        } else {
            Child<QPushButton>(dialog.get(),
                               c.black ? "blackSettingsButton" : "whiteSettingsButton")
                ->click();
        }
        // newPath is wrapped in std::string so that == compares the characters and not the
        // pointers.
        const std::string path = std::string(c.newPath) == "good"    ? m_goodRvs
                                 : std::string(c.newPath) == "setup" ? m_setupBtl
                                                                     : "before";
        EXPECT_EQ(m_boxes, c.boxes(dialog.get(), path));
        // The path is written without any OK, and also when the connection failed: the last case
        // expects m_goodRvs here. The other colour's path stays as it was.
        EXPECT_EQ(c.black ? dialog->m_blackPath : dialog->m_whitePath, path);
        EXPECT_EQ(c.black ? dialog->m_whitePath : dialog->m_blackPath, "before");
        // The settings leave the selection and the dialog as they were.
        EXPECT_EQ(Selected(list), c.row);
        EXPECT_TRUE(dialog->isVisible());
        dialog->reject();
    }
}

// The delivered Nimbo.rvs in the program's directory: its row carries its name and the
// settings button opens "設定 - Nimbo" owned by the player dialog.
TEST_F(PlayerDialog, NimboOpensItsOwnSettingsDialog) {
    m_program = Dir("nimbo", {});
    // This overload throws on failure, so a module that is absent ends the test here.
    fs::copy_file(NIMBO_MODULE_PATH, fs::path(m_program) / "Nimbo.rvs");
    auto dialog = MakeDialog();
    ShowLaidOut(dialog.get());
    // No search directory is stored, so the list holds the two fixed rows and Nimbo in row 2.
    ASSERT_EQ(BlackList(*dialog)->count(), 3);
    EXPECT_EQ(BlackList(*dialog)->item(2)->text(), QStringLiteral("Nimbo"));
    BlackList(*dialog)->setCurrentRow(2);
    QString title;
    QWidget* owner = nullptr;
    // Queued before the click, because click() does not return while the settings dialog is open.
    // The timer fires in that dialog's own event loop.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // If no dialog opened, title stays empty and owner null, and the expectations below report
        // it.
        if (modal == nullptr) return;
        title = modal->windowTitle();
        owner = modal->parentWidget();
        // Without this the click below would never return.
        static_cast<QDialog*>(modal)->reject();
    });
    Child<QPushButton>(dialog.get(), "blackSettingsButton")->click();
    EXPECT_EQ(title, QStringLiteral("設定 - Nimbo"));
    EXPECT_EQ(owner, dialog.get());
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(dialog->m_blackPath, m_program + "/Nimbo.rvs");
    dialog->reject();
}

// The directory dialog is run for real; its folder picker adds a directory whose routine is
// searched before the others, so every plug-in row moves down by one.
TEST_F(PlayerDialog, DirectoryDialogOkRescansAndSelectsFromTheMembersAgain) {
    ThreePlugins();
    // "extra" sorts before "user" in the stored directories, so its routine takes row 2 and pushes
    // the others down.
    const std::string extra = Dir("extra", {{"v100noinfo.rvs", "noname.rvs"}});
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
        // Stored anew each round, since the confirmed round leaves the extra directory in the
        // store.
        SaveSearchDirectories({QString::fromStdString(m_user)});
        auto dialog = MakeDialog();
        dialog->m_blackComputer = 1;
        dialog->m_blackPlugin = 1;
        dialog->m_blackPath = m_sjisRvs;
        dialog->show();
        ASSERT_EQ(Selected(BlackList(*dialog)), 3);
        // Both lists are moved away from what the members say, so the two outcomes differ. A
        // rescan selects from the members again and gives rows 4 and 0; a cancel keeps the rows 0
        // and 4 set here.
        BlackList(*dialog)->setCurrentRow(0);
        WhiteList(*dialog)->setCurrentRow(4);
        bool sawSearchDialog = false;
        WhenModal([&](QWidget* modal) {
            auto* search = dynamic_cast<CSearchDirDialog*>(modal);
            sawSearchDialog = search != nullptr;
            // Any other modal dialog is closed, so that the test fails instead of hanging.
            if (!search) {
                modal->close();
                return;
            }
            // Stands in for the system's folder picker and is called by the press on "addButton"
            // below, so it must be set first.
            search->m_browseForFolder = [&](QWidget*, const QString&, QString& path) {
                path = QString::fromStdString(extra);
                return true;
            };
            Child<QPushButton>(search, "addButton")->click();
            confirm ? search->accept() : search->reject();
        });
        Child<QPushButton>(dialog.get(), "directoryButton")->click();
        EXPECT_TRUE(sawSearchDialog);
        if (confirm) {
            EXPECT_EQ(dialog->m_catalog.paths,
                      (std::vector<std::string>{extra + "/noname.rvs", m_goodRvs, m_sjisRvs,
                                                m_setupBtl}));
            // Two fixed rows and four plug-ins.
            EXPECT_EQ(Rows(BlackList(*dialog)).size(), 6u);
            // Black's member is ポフト, now one row further down; white's is a person.
            EXPECT_EQ(Selected(BlackList(*dialog)), 4);
            EXPECT_EQ(Selected(WhiteList(*dialog)), 0);
        } else {
            EXPECT_EQ(dialog->m_catalog.paths,
                      (std::vector<std::string>{m_goodRvs, m_sjisRvs, m_setupBtl}));
            EXPECT_EQ(Rows(BlackList(*dialog)).size(), 5u);
            EXPECT_EQ(Selected(BlackList(*dialog)), 0);
            EXPECT_EQ(Selected(WhiteList(*dialog)), 4);
        }
        dialog->reject();
    }
}

// The function the program's UI port calls: the six settings in, the six out on OK only.
TEST_F(PlayerDialog, RunPlayerDialogCopiesTheSixSettingsBackOnOkOnly) {
    ThreePlugins();
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "OK" : "cancel");
        // White is a person whose plug-in flag is set and whose path does not exist. As a person
        // it keeps both, so on cancel they must come back exactly as given.
        int blackPlayer = 1, whitePlayer = 0, blackConnect = 1, whiteConnect = 1;
        std::string blackName = m_sjisRvs, whiteName = "/somewhere/else.rvs";
        WhenModal([&](QWidget* modal) {
            // Black to a person, white to the think library.
            Child<QListWidget>(modal, "blackList")->setCurrentRow(0);
            Child<QListWidget>(modal, "whiteList")->setCurrentRow(4);
            // The key goes to the dialog itself, whichever child has the focus.
            QTest::keyClick(modal, confirm ? Qt::Key_Return : Qt::Key_Escape);
        });
        EXPECT_EQ(RunPlayerDialog(m_program, nullptr, blackPlayer, whitePlayer, blackConnect,
                                  whiteConnect, blackName, whiteName),
                  confirm);
        if (confirm) {
            // Black is now a person, yet its plug-in flag and name stay as they were. White's
            // three values all follow the new row 4. std::tie compares the three variables in one
            // expectation.
            EXPECT_EQ(std::tie(blackPlayer, blackConnect, blackName),
                      std::make_tuple(0, 1, m_sjisRvs));
            EXPECT_EQ(std::tie(whitePlayer, whiteConnect, whiteName),
                      std::make_tuple(1, 1, m_setupBtl));
        } else {
            EXPECT_EQ(std::tie(blackPlayer, blackConnect, blackName),
                      std::make_tuple(1, 1, m_sjisRvs));
            EXPECT_EQ(std::tie(whitePlayer, whiteConnect, whiteName),
                      std::make_tuple(0, 1, std::string("/somewhere/else.rvs")));
        }
    }
}

}  // namespace
