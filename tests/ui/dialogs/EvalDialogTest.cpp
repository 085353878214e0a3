// The evaluation-value dialog: its rows and columns, 着手 enabled exactly while a row is
// selected, the reminder without a selection, double-click, and what it returns.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/CEvalDialog.h"

namespace {

// e6 +1.90, f5 +1.10, c4 -0.10, d3 -0.90 (square numbers column + 9 * row).
const std::vector<int> kSquares = {59, 51, 39, 31};
// Hundredths, paired by index with kSquares: 59 is column 5 plus 9 times row 6, so e6, and its 190
// is shown as "+1.90".
const std::vector<int> kValues = {190, 110, -10, -90};

// The point is in viewport coordinates, so clicks aimed with it go to list->viewport(). The list
// must already be laid out, or the rectangle does not match the row.
QPoint RowCentre(QTreeWidget* list, int row) {
    return list->visualItemRect(list->topLevelItem(row)).center();
}

// Each test gets a fresh dialog that is shown but not executed, so the test keeps control after
// accept() and can read the result directly.
class EvalDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dialog = std::make_unique<CEvalDialog>(kSquares, kValues);
        // Replaced before the dialog is used, so a reminder is recorded in m_boxes instead of
        // opening a modal box that would block the test.
        m_dialog->m_messageBox = [this](QWidget* owner, QMessageBox::Icon icon,
                                        const QString& caption, const QString& text) {
            m_boxes.push_back({owner, icon, caption, text});
        };
        ShowLaidOut(m_dialog.get());
    }
    QTreeWidget* List() { return m_dialog->List(); }
    QPushButton* Play() { return m_dialog->PlayButton(); }
    std::unique_ptr<CEvalDialog> m_dialog;
    std::vector<CShownBox> m_boxes;
};

}  // namespace

TEST_F(EvalDialogTest, RowsColumnsAndButtons) {
    EXPECT_EQ(m_dialog->windowTitle(), QStringLiteral("評価値算出"));
    QTreeWidget* list = List();
    ASSERT_EQ(list->columnCount(), 2);
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("場所"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("評価値"));
    EXPECT_TRUE(list->headerItem()->textAlignment(0) & Qt::AlignLeft);
    EXPECT_EQ(list->columnWidth(0), 40);
    // The expected width is worked out from the list and the current style's scroll bar, because
    // that extent differs between styles.
    EXPECT_EQ(list->columnWidth(1),
              list->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 44);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_TRUE(list->allColumnsShowFocus());
    // Rows are expected in the order the squares were passed in.
    const char* const rows[][2] = {
        {"e6", "+1.90"}, {"f5", "+1.10"}, {"c4", "-0.10"}, {"d3", "-0.90"}};
    ASSERT_EQ(list->topLevelItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list->topLevelItem(i)->text(0), QString::fromLatin1(rows[i][0]));
        EXPECT_EQ(list->topLevelItem(i)->text(1), QString::fromLatin1(rows[i][1]));
    }
    EXPECT_TRUE(Play()->isDefault());
    EXPECT_FALSE(Play()->isEnabled());
    EXPECT_EQ(Play()->text(), QStringLiteral("着手"));
    EXPECT_EQ(Child<QPushButton>(m_dialog.get(), "cancelButton")->text(),
              QStringLiteral("キャンセル"));
}

// A value of zero and the limits print with their sign and two decimals.
TEST(EvalDialog, ValuesPrintWithSignAndTwoDecimals) {
    // 10 is 1 + 9 * 1 (a1), 80 is 8 + 9 * 8 (h8) and 17 is 8 + 9 * 1 (h1). The values are
    // deliberately unsorted, so this also pins that rows keep the input order.
    CEvalDialog dialog({10, 80, 17}, {0, 9999, -9999});
    QTreeWidget* list = dialog.List();
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("a1"));
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("+0.00"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("h8"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("+99.99"));
    EXPECT_EQ(list->topLevelItem(2)->text(0), QStringLiteral("h1"));
    EXPECT_EQ(list->topLevelItem(2)->text(1), QStringLiteral("-99.99"));
}

TEST_F(EvalDialogTest, PlayIsEnabledExactlyWhileARowIsSelected) {
    QTreeWidget* list = List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    EXPECT_TRUE(Play()->isEnabled());
    // Ctrl+click takes the selection away again.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(list, 1));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(Play()->isEnabled());
    // The keyboard selects too.
    list->setFocus();
    // Only that some row becomes selected is checked, not which one.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_FALSE(list->selectedItems().isEmpty());
    EXPECT_TRUE(Play()->isEnabled());
}

TEST_F(EvalDialogTest, OkWithoutASelectionRemindsAndStaysOpen) {
    // Called directly, since the disabled button would ignore a click. Rejected is also a dialog's
    // initial result, so the visibility check is what shows that it stayed open.
    m_dialog->accept();
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Rejected);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0],
              (CShownBox{m_dialog.get(), QMessageBox::NoIcon, QString::fromUtf8(kMessageBoxCaption),
                         QStringLiteral("着手場所を選択して下さい")}));
}

TEST_F(EvalDialogTest, PlayAndDoubleClickChooseTheSelectedSquare) {
    QTreeWidget* list = List();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
    Play()->click();
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog->m_chosen, 39);  // c4
    EXPECT_TRUE(m_boxes.empty());

    // The first dialog has already been accepted, so the double-click needs a new one.
    // DoubleClickRow takes a QListWidget, hence the click and double-click are spelled out for
    // this tree.
    CEvalDialog again(kSquares, kValues);
    ShowLaidOut(&again);
    const QPoint f5 = RowCentre(again.List(), 1);
    QTest::mouseClick(again.List()->viewport(), Qt::LeftButton, {}, f5);
    QTest::mouseDClick(again.List()->viewport(), Qt::LeftButton, {}, f5);
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_EQ(again.m_chosen, 51);
}

TEST(EvalDialog, RunReturnsTheChoiceOnlyOnPlay) {
    // Not a square number, so a cancel that wrote to the output would be noticed.
    int chosen = -7;
    // Queued before RunEvalDialog, which blocks in its own event loop until this action closes the
    // dialog.
    WhenModal([](QWidget* modal) { Child<QPushButton>(modal, "cancelButton")->click(); });
    EXPECT_FALSE(RunEvalDialog(kSquares, kValues, chosen));
    EXPECT_EQ(chosen, -7);

    WhenModal([](QWidget* modal) {
        auto* dialog = static_cast<CEvalDialog*>(modal);
        // Row 3 is d3, numbered 4 + 9 * 3 = 31. Return is then sent to the list rather than the
        // button, covering acceptance by keyboard.
        dialog->List()->topLevelItem(3)->setSelected(true);
        QTest::keyClick(dialog->List(), Qt::Key_Return);
    });
    EXPECT_TRUE(RunEvalDialog(kSquares, kValues, chosen));
    EXPECT_EQ(chosen, 31);  // d3
}
