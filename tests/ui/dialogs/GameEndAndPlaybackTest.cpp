// The game-end dialog's ways out and what it shows; the playback dialog's fields filled from
// its inputs and returned on OK only.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/CGameEndDialog.h"
#include "ui/dialogs/CPlayRecordDialog.h"

namespace {

// Keys go where the user's would: to the widget that has the focus.
void Key(QWidget* dialog, Qt::Key key) {
    // focusWidget() is null when no child has had the focus set; the dialog then takes the key
    // itself. A key that the focused child ignores travels up to its parent, which is how Escape
    // gets from a button to the dialog.
    QWidget* focus = dialog->focusWidget();
    QTest::keyClick(focus ? focus : dialog, key);
}

TEST(GameEndDialog, ShowsCaptionAndTextAndOnlyNewGameAsksForOne) {
    struct Case {
        const char* name;
        std::function<void(QWidget*)> leave;
        bool newGame;
    };
    const Case cases[] = {
        {"新規対局", [](QWidget* d) { Child<QPushButton>(d, "newGameButton")->click(); }, true},
        {"閉じる", [](QWidget* d) { Child<QPushButton>(d, "closeButton")->click(); }, false},
        {"Escape", [](QWidget* d) { Key(d, Qt::Key_Escape); }, false},
        // "閉じる" is the default button, also with the focus where the dialog put it.
        {"Enter", [](QWidget* d) { Key(d, Qt::Key_Return); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set inside the callback, because expectations in a callback that never ran would fail
        // nothing.
        bool checked = false;
        WhenModal([&](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("終局 - 36 対 28"));
            EXPECT_EQ(Child<QLabel>(modal, "resultText")->text(),
                      QStringLiteral("黒の 8 石勝ちです"));
            EXPECT_EQ(Child<QLabel>(modal, "resultText")->textFormat(), Qt::PlainText);
            // The frame offers no close button, yet Escape still has to work, as the third case
            // shows.
            EXPECT_FALSE(modal->windowFlags() & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(Child<QPushButton>(modal, "closeButton")->isDefault());
            checked = true;
            // Comes last because it closes the dialog that the checks above read.
            c.leave(modal);
        });
        EXPECT_EQ(RunGameEndDialog("終局 - 36 対 28", "黒の 8 石勝ちです"), c.newGame);
        EXPECT_TRUE(checked);
    }
}

// Looks at the number exec() itself gives, as the test above compares only the wrapper's answer
// with a bool.
TEST(GameEndDialog, NewGameEndsWithResultOne) {
    CGameEndDialog dialog("終局 - 32 対 32", "引き分けです");
    WhenModal([](QWidget* d) { Child<QPushButton>(d, "newGameButton")->click(); });
    EXPECT_EQ(dialog.exec(), 1);
}

TEST(PlayRecordDialog, FieldsComeFromTheInputsAndGoBackOnOkOnly) {
    struct Case {
        const char* name;
        int startChoice, interval;  // in
        int shownChoice, shownInterval;
        std::function<void(QWidget*)> act;  // must close the dialog
        bool ok;
        int choiceAfter, intervalAfter;
    };
    const auto ok = [](QWidget* d) { Key(d, Qt::Key_Return); };
    const auto cancel = [](QWidget* d) { Key(d, Qt::Key_Escape); };
    // Builds the action for one text. The inner lambda keeps only the pointer, which is enough for
    // string literals. selectAll() makes the typing replace the old number: "2500" over 1000 gives
    // 2500. With "-40" the minus is dropped and the digits still count, giving 40.
    const auto retype = [](const char* text) {
        return [text](QWidget* d) {
            QSpinBox* edit = Child<QSpinBox>(d, "intervalEdit");
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, text);
            // Enter in the edit is OK, taking the text as typed.
            QTest::keyClick(edit, Qt::Key_Return);
        };
    };
    const Case cases[] = {
        {"from the first move, unchanged", 0, 500, 0, 500, ok, true, 0, 500},
        {"from the current position, unchanged", 1, 0, 1, 0, ok, true, 1, 0},
        {"choice switched", 0, 750, 0, 750,
         [](QWidget* d) {
             Child<QRadioButton>(d, "fromCurrentButton")->click();
             Key(d, Qt::Key_Return);
         },
         true, 1, 750},
        {"interval typed", 1, 1000, 1, 1000, retype("2500"), true, 1, 2500},
        {"a minus sign is refused", 0, 1000, 0, 1000, retype("-40"), true, 0, 40},
        {"changed, then cancelled", 1, 300, 1, 300,
         [](QWidget* d) {
             Child<QRadioButton>(d, "fromFirstButton")->click();
             Child<QSpinBox>(d, "intervalEdit")->setValue(9);
             Key(d, Qt::Key_Escape);
         },
         false, 1, 300},
        {"cancel", 0, 200, 0, 200, cancel, false, 0, 200},
        // Out-of-range inputs show as the nearest value the dialog offers.
        {"negative interval and unknown choice", 7, -5, 0, 0, ok, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both variables are input and output of the call below. After OK they hold what the
        // fields showed, so the inputs 7 and -5 come back as 0 and 0. After a cancel they keep
        // their start values, even if the fields were changed to 0 and 9 first.
        int choice = c.startChoice, interval = c.interval;
        WhenModal([&](QWidget* modal) {
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("棋譜を再生"));
            // Both buttons are checked, so a choice that leaves neither or both of them marked
            // fails too.
            EXPECT_EQ(Child<QRadioButton>(modal, "fromFirstButton")->isChecked(),
                      c.shownChoice == 0);
            EXPECT_EQ(Child<QRadioButton>(modal, "fromCurrentButton")->isChecked(),
                      c.shownChoice == 1);
            EXPECT_EQ(Child<QSpinBox>(modal, "intervalEdit")->value(), c.shownInterval);
            c.act(modal);
        });
        EXPECT_EQ(RunPlayRecordDialog(choice, interval), c.ok);
        EXPECT_EQ(choice, c.choiceAfter);
        EXPECT_EQ(interval, c.intervalAfter);
    }
}

}  // namespace
