// The dialogs' real message box: owner, icon, caption and OK button, and a text that looks like
// markup shown as typed.
#include <gtest/gtest.h>

#include <QLabel>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/DialogMessageBox.h"

namespace {

TEST(DialogMessageBox, ShowsItsTextAsTyped) {
    QWidget owner;
    const QString text = QStringLiteral("/tmp/<b>x</b><br>y.rvsの接続に失敗しました\nnext line");
    bool checked = false;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Orvalis Version 1.32"));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->text(), text);
        const QLabel* shown = Child<QLabel>(box, "qt_msgbox_label");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), text);
        EXPECT_EQ(shown->textFormat(), Qt::PlainText);
        checked = true;
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessageBox(&owner, QMessageBox::Information, QString::fromUtf8(kMessageBoxCaption), text);
    EXPECT_TRUE(checked);
}

}  // namespace
