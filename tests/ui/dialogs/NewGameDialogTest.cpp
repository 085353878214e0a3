// The new-game dialog over a temporary program directory: its rows, the choice it opens with,
// what OK writes back, and the opponent's own settings (Nimbo's dialog with its strengths).
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "model/CBoard.h"
#include "settings/CSettings.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/CNewGameDialog.h"

namespace fs = std::filesystem;

namespace {

class NewGameDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        CRawStore().clear();
        m_program = (fs::path(m_root.path().toStdString()) / "program").string();
        fs::create_directories(m_program);
        fs::copy_file(ORVALIS_FIXTURE_DIR "/good.rvs", fs::path(m_program) / "good.rvs");
        fs::copy_file(NIMBO_MODULE_PATH, fs::path(m_program) / "Nimbo.rvs");
    }
    void TearDown() override { CRawStore().clear(); }
    // The catalog's row of a plug-in file of the program directory.
    int RowOf(const CNewGameDialog& dialog, const char* file) const {
        for (std::size_t i = 0; i < dialog.m_catalog.paths.size(); ++i)
            if (dialog.m_catalog.paths[i] == m_program + "/" + file) return static_cast<int>(i) + 1;
        return -1;
    }

    QTemporaryDir m_root;
    std::string m_program;
};

// The standard routine first, then the plug-ins found; the choice opens selected, a plug-in no
// longer found falls back to the standard routine, and OK writes the new choice back.
TEST_F(NewGameDialog, OpensOnTheChoiceAndOkWritesItBack) {
    const struct {
        const char* name;
        int color, plugin;
        const char* file;  // the saved plug-in, in the program directory
        int row;           // -1: the Nimbo row
    } cases[] = {
        {"standard routine, black", BLACK, 0, "Nimbo.rvs", 0},
        {"Nimbo, white", WHITE, 1, "Nimbo.rvs", -1},
        {"a plug-in no longer there", BLACK, 1, "gone.rvs", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CNewGameDialog dialog(m_program);
        dialog.m_humanColor = c.color;
        dialog.m_opponentPlugin = c.plugin;
        dialog.m_opponentPath = m_program + "/" + c.file;
        dialog.OnInitDialog();
        QListWidget* list = dialog.Opponents();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("入門用"));
        EXPECT_EQ(list->item(RowOf(dialog, "Nimbo.rvs"))->text(), QStringLiteral("Nimbo"));
        EXPECT_EQ(list->currentRow(), c.row < 0 ? RowOf(dialog, "Nimbo.rvs") : c.row);
        EXPECT_EQ(dialog.WhiteButton()->isChecked(), c.color == WHITE);
        // Only a plug-in has settings of its own.
        EXPECT_EQ(dialog.SettingsButton()->isEnabled(), list->currentRow() > 0);

        // The other colour and the other opponent.
        (c.color == WHITE ? dialog.BlackButton() : dialog.WhiteButton())->setChecked(true);
        const int other = list->currentRow() == 0 ? RowOf(dialog, "good.rvs") : 0;
        list->setCurrentRow(other);
        dialog.accept();
        EXPECT_EQ(dialog.m_humanColor, c.color == WHITE ? BLACK : WHITE);
        EXPECT_EQ(dialog.m_opponentPlugin, other == 0 ? 0 : 1);
        if (other != 0) {
            EXPECT_EQ(dialog.m_opponentPath, m_program + "/good.rvs");
        }
    }
}

// The settings button opens the opponent's own dialog (Nimbo's, with its strengths), owned by
// this one.
TEST_F(NewGameDialog, TheOpponentsSettingsAreItsOwnDialog) {
    CNewGameDialog dialog(m_program);
    dialog.OnInitDialog();
    dialog.Opponents()->setCurrentRow(RowOf(dialog, "Nimbo.rvs"));
    QString title;
    QWidget* owner = nullptr;
    bool strengths = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        title = modal->windowTitle();
        owner = modal->parentWidget();
        strengths = modal->findChild<QPushButton*>("Strong") != nullptr;
        static_cast<QDialog*>(modal)->reject();
    });
    dialog.SettingsButton()->click();
    EXPECT_EQ(title, QStringLiteral("設定 - Nimbo"));
    EXPECT_EQ(owner, &dialog);
    EXPECT_TRUE(strengths);
}

}  // namespace
