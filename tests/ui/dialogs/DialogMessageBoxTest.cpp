// The dialogs' real message box: owner, icon, caption and OK button, and a text that looks like
// markup shown as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/DialogMessageBox.h"

namespace {

// The action is queued before ShowMessageBox opens the box, so it runs inside the box's own event
// loop. Its click on OK is what lets the call return.
TEST(DialogMessageBox, ShowsItsTextAsTyped) {
    QWidget owner;
    const QString text = QStringLiteral("/tmp/<b>x</b><br>y.rvsの接続に失敗しました\nnext line");
    // A failed ASSERT in the action leaves only the lambda, so this flag, set after the last
    // check, shows that the action ran to its end.
    bool checked = false;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->parentWidget(), &owner);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Orvalis Version 1.32"));
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->text(), text);
        // QMessageBox draws its text in this inner label. The label's text() returns the raw
        // string whatever its format, so it is the PlainText check that rules out rendering the
        // tags as markup.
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

TEST(BoxText, LongLinesKeepTheirEndsAndManyLinesTheirFirstAndLast) {
    const QFontMetrics metrics(QApplication::font());
    const int maxWidth = 300;
    const QString question = QStringLiteral("この棋譜を読み込みますか？");
    const QString moves = QString(QStringLiteral("F5D6C3D3C4")).repeated(12);  // 120 characters
    QStringList manyLines;
    for (int i = 0; i < 200; ++i) manyLines << QStringLiteral("line %1").arg(i);
    const struct {
        const char* name;
        QString text;
        QString start;  // the shortened text starts and ends so
        QString end;
        // Whether the result must differ from the input. No input holds U+2026 itself, so an
        // ellipsis in the result marks a cut.
        bool shortened;
    } cases[] = {
        {"short text stays as it is", "[f5d6]\n\n" + question, "[f5d6]", question, false},
        {"a 120-character move list", "[" + moves + "]\n\n" + question, "[F5D6", question, true},
        {"300 KB on one line", "[" + QString(300 * 1024, 'A') + "Z]\n\n" + question, "[AAA",
         question, true},
        {"one line of Japanese", QString(2000, QChar(0x77F3)) + "end", QString(3, QChar(0x77F3)),
         "end", true},
        {"200 lines", manyLines.join('\n') + "\n" + question, "line 0\nline 1\n", question, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString shown = ShortenedBoxText(c.text, metrics, maxWidth, 20);
        EXPECT_TRUE(shown.startsWith(c.start)) << shown.left(80).toStdString();
        EXPECT_TRUE(shown.endsWith(c.end)) << shown.right(80).toStdString();
        EXPECT_EQ(shown != c.text, c.shortened);
        EXPECT_EQ(shown.contains(QChar(0x2026)), c.shortened);
        const QStringList lines = shown.split('\n');
        // Blank lines count towards the limit of 20: the short case has 3 lines, while the last
        // one starts with 201 and has to lose most of them.
        EXPECT_LE(lines.size(), 20);
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), maxWidth);
    }
}

// A box with a one-word text is still as wide as its caption needs, and one with a huge text
// stays on the screen with its question.
TEST(DialogMessageBox, FitsItsTitleAndTheScreen) {
    const QString caption = QString::fromUtf8(kMessageBoxCaption);
    const QString question = QStringLiteral("この棋譜を読み込みますか？");
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"short", QStringLiteral("はパスです")},
        {"huge", "[" + QString(300 * 1024, 'C') + "]\n\n" + question},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox box(QMessageBox::Warning, caption, c.text, QMessageBox::Yes | QMessageBox::No);
        UsePlainText(box);
        FitMessageBox(box);
        box.show();
        // The sizes are read only once the box is exposed, when its layout has been applied.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The caption is measured in the bold title bar font, which needs more room than the
        // regular weight; 100 pixels are asked for on top of it.
        QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
        titleFont.setBold(true);
        EXPECT_GE(box.width(), QFontMetrics(titleFont).horizontalAdvance(caption) + 100);
        EXPECT_LE(box.width(), box.screen()->availableGeometry().width());
        EXPECT_LE(box.height(), box.screen()->availableGeometry().height());
        // The huge text must keep its closing question; the short one has none and passes by being
        // unchanged.
        EXPECT_TRUE(box.text().endsWith(question) || c.text == box.text());
        for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No}) {
            // The button's rectangle is mapped into the box's coordinates, so a button pushed even
            // partly beyond the edge fails.
            const QRect at(box.button(b)->mapTo(&box, QPoint(0, 0)), box.button(b)->size());
            EXPECT_TRUE(box.rect().contains(at));
        }
        box.close();
    }
}

}  // namespace
