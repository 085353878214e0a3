// The chooser of a file's games: its heading, rows and columns (outside text shown as it is),
// the first game selected, and what 開く, a double click and キャンセル return.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTreeWidget>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/CGameChooserDialog.h"

namespace {

// The tests address these rows by position, so their order matters: index 1 has markup in a name
// and one empty field, index 2 has two empty fields and a zero.
const QList<CGameChoiceRow> kGames = {
    {"alice", "bob", "+18.000", "2003.10.23_09:12:47.GMT", 60},
    {"<b>carol</b>", "dave", "-2.000:r", "", 31},
    {"erin", "frank", "", "", 0},
};

// The heading counts every game of the file: those listed, those refused, those not read.
TEST(GameChooserDialog, TheHeadingSaysHowManyGamesWereReadAndRefused) {
    // The total is the three listed rows plus both counts: 3 + 1 + 4 = 8 in the last case, where
    // reading stopped after game 3 + 1 = 4.
    const struct {
        int refused;
        int notRead;
        const char* heading;
    } cases[] = {
        {0, 0, "3 局の棋譜があります。開く棋譜を選んでください。"},
        {2, 0,
         "5 局の棋譜のうち 3 局を読みました。開く棋譜を選んでください。\n"
         "読めない棋譜 2 局は一覧にありません。"},
        {1, 4,
         "8 局の棋譜のうち 3 局を読みました。開く棋譜を選んでください。\n"
         "読めない棋譜 1 局は一覧にありません。\n4 局目より後の 4 局は読んでいません。"},
    };
    for (const auto& c : cases) {
        CGameChooserDialog dialog(kGames, c.refused, c.notRead);
        EXPECT_EQ(dialog.Heading()->text(), QString::fromUtf8(c.heading));
    }
}

// The dialog is never shown here, so the rows, the selection and the button state must all be in
// place once it is constructed.
TEST(GameChooserDialog, ListsTheGamesWithTheFirstSelected) {
    CGameChooserDialog dialog(kGames, 2, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("棋譜の選択"));
    EXPECT_EQ(dialog.Heading()->textFormat(), Qt::PlainText);
    QTreeWidget* list = dialog.List();
    ASSERT_EQ(list->columnCount(), 6);
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("黒"));
    ASSERT_EQ(list->topLevelItemCount(), 3);
    const QTreeWidgetItem* carol = list->topLevelItem(1);
    // The first column numbers games from 1 while Chosen() counts from 0, so the item at index 1
    // reads "2".
    EXPECT_EQ(carol->text(0), QStringLiteral("2"));
    EXPECT_EQ(carol->text(1), QStringLiteral("<b>carol</b>"));
    EXPECT_EQ(carol->text(3), QStringLiteral("-2.000:r"));
    EXPECT_EQ(carol->text(5), QStringLiteral("31"));
    EXPECT_EQ(dialog.Chosen(), 0);
    EXPECT_TRUE(dialog.OpenButton()->isEnabled());
    // With no row selected there is no game to return, so the open button has to go disabled.
    list->clearSelection();
    EXPECT_FALSE(dialog.OpenButton()->isEnabled());
}

// A long list shows its last number whole.
TEST(GameChooserDialog, TheNumbersOfALongListFit) {
    // Only the row count matters, so one game is repeated until the last number has five digits.
    QList<CGameChoiceRow> games(12000, kGames.front());
    CGameChooserDialog dialog(games, 0, 0);
    QTreeWidget* list = dialog.List();
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(QStringLiteral("12000")));
}

// Each action is queued before the call that blocks on the dialog. The three runs share one result
// variable, and each expects a value that tells its own outcome from the run before.
TEST(GameChooserDialog, OpenDoubleClickAndCancel) {
    int chosen = -1;
    WhenModal([](QWidget* modal) {
        auto* dialog = static_cast<CGameChooserDialog*>(modal);
        dialog->List()->setCurrentItem(dialog->List()->topLevelItem(2));
        QTest::mouseClick(dialog->OpenButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(RunGameChooserDialog(kGames, 0, 0, chosen));
    EXPECT_EQ(chosen, 2);

    WhenModal([](QWidget* modal) {
        auto* dialog = static_cast<CGameChooserDialog*>(modal);
        QTreeWidget* list = dialog->List();
        // visualItemRect gives viewport coordinates, so the clicks go to the viewport and not to
        // the list itself. The single click comes first, as in a real double click.
        const QPoint centre = list->visualItemRect(list->topLevelItem(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    });
    EXPECT_TRUE(RunGameChooserDialog(kGames, 0, 0, chosen));
    EXPECT_EQ(chosen, 1);

    // 7 is no index of the three games, so finding it afterwards shows that cancelling left the
    // caller's variable alone.
    chosen = 7;
    WhenModal([](QWidget* modal) {
        QTest::mouseClick(Child<QPushButton>(modal, "cancelButton"), Qt::LeftButton);
    });
    EXPECT_FALSE(RunGameChooserDialog(kGames, 0, 0, chosen));
    EXPECT_EQ(chosen, 7);
}

}  // namespace
