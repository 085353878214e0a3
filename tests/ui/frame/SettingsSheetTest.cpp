// The settings sheet in the program: Ctrl+K opens it over the main window and stops the game;
// its OK shows new colours on the board at once, reports the joseki file read again and writes
// nothing to the store; the rule and the routine chosen on it reach the next game's result and
// the best-move search.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "book/COpeningTree.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "tests/ui/frame/MainFrameFixture.h"
#include "ui/dialogs/CSetupPropertySheet.h"
#include "ui/frame/COutputWindow.h"

namespace {

enum Page { kStandard, kStandard2, kSound, kCursor, kRule, kColor, kJoseki };

// Runs `edit` on the sheet the next command opens, then presses its OK.
void OkAfter(std::function<void(CSetupPropertySheet&)> edit) {
    WhenModal([edit = std::move(edit)](QWidget* modal) {
        auto* sheet = qobject_cast<CSetupPropertySheet*>(modal);
        ASSERT_NE(sheet, nullptr);
        edit(*sheet);
        for (QPushButton* button : sheet->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK")) button->click();
    });
}

// Ctrl+K, the menu bar's key, and F10, the key the board's right-click menu shows for it.
TEST_F(MainFrame, CtrlKAndF10OpenTheSheetOverTheMainWindowAndStopTheGame) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Ctrl+K", Qt::Key_K, Qt::ControlModifier}, {"F10", Qt::Key_F10, Qt::NoModifier}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        m_frame->Execute(CommandId::Start);
        ASSERT_EQ(Board().Controller().State().m_playing, 1);
        // Active before the sheet's handler waits: activating runs the event loop.
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* sheet = qobject_cast<CSetupPropertySheet*>(modal);
            ASSERT_NE(sheet, nullptr);
            seen = true;
            EXPECT_EQ(sheet->windowTitle(), QStringLiteral("設定"));
            EXPECT_EQ(sheet->parentWidget(), m_frame.get());
            EXPECT_EQ(sheet->Tabs()->currentIndex(), 0);
            EXPECT_EQ(Board().Controller().State().m_playing, 0);
            sheet->reject();
        });
        QTest::keyClick(m_frame.get(), k.key, k.modifiers);
        EXPECT_TRUE(seen);
        EXPECT_EQ(Board().Controller().State().m_playing, 0);
        EXPECT_TRUE(Enabled(CommandId::Start));
        // When the key opened no sheet, the waiting action runs here and says so.
        if (!seen) QTest::qWait(0);
    }
}

TEST_F(MainFrame, OkShowsTheNewColoursAtOnceAndReadsTheJosekiFileAgain) {
    m_frame->Execute(CommandId::ViewOutput);
    const auto stored = StoreContents();
    const QColor chosen(200, 30, 40);
    auto boardColour = [this] { return QColor(Board().grab().toImage().pixel(Centre(1, 1))); };
    ASSERT_NE(boardColour(), chosen);
    OkAfter([&](CSetupPropertySheet& sheet) {
        sheet.Tabs()->setCurrentIndex(kColor);
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QColorDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(chosen);
            dialog->accept();
        });
        Child<QPushButton>(&sheet, "BoardColorButton")->click();
        // Restart-only settings: they are taken, and nothing changes before the next start.
        sheet.Tabs()->setCurrentIndex(kStandard2);
        Child<QAbstractButton>(&sheet, "OldToolBar")->click();
        Child<QAbstractButton>(&sheet, "ShowSystemTray")->click();
    });
    m_frame->Execute(CommandId::Settings);
    EXPECT_EQ(boardColour(), chosen);
    EXPECT_EQ(m_settings.BoardColor, chosen.red() | chosen.green() << 8 | chosen.blue() << 16);
    EXPECT_EQ(m_settings.OldToolBar, 1);
    EXPECT_EQ(m_settings.ShowSystemTray, 1);
    EXPECT_EQ(StoreContents(), stored);

    // The first run took DEFAULT.JSK beside the program; OK read it again.
    COpeningTree book;
    ASSERT_TRUE(book.Create());
    int line = 0;
    ASSERT_TRUE(book.LoadFile(m_settings.JosekiFileName.toStdString(), line));
    const QString report =
        QStringLiteral("定石読み込み> %1 個の定石を読み込みました").arg(book.CountLines());
    book.Release();
    EXPECT_TRUE(m_frame->Output().Text().endsWith(report))
        << m_frame->Output().Text().toStdString();
}

TEST_F(MainFrame, TheRuleChosenOnTheSheetCountsTheNextGame) {
    OkAfter([](CSetupPropertySheet& sheet) {
        sheet.Tabs()->setCurrentIndex(kRule);
        Child<QRadioButton>(&sheet, "Rule0")->click();  // 日本方式(J)
    });
    m_frame->Execute(CommandId::Settings);
    EXPECT_EQ(m_settings.Rule, 0);
    // White alone with 40 discs: the empty squares go to white.
    CBoard board;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) board.Set(x, y, y <= 5 ? WHITE : EMPTY);
    Board().Controller().Record().SetStart(board);
    QString caption;
    WhenModal([&](QWidget* modal) {
        caption = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    m_frame->Execute(CommandId::Start);
    EXPECT_EQ(caption, QStringLiteral("終局 - 0 対 64"));
}

TEST_F(MainFrame, TheRoutineChosenOnTheSheetAnswersTheBestMoveSearch) {
    m_frame->Execute(CommandId::ViewOutput);
    auto choose = [this](const QString& entry) {
        OkAfter([entry](CSetupPropertySheet& sheet) {
            sheet.Tabs()->setCurrentIndex(kJoseki);
            auto* list = Child<QComboBox>(&sheet, "BestFileName");
            ASSERT_NE(list, nullptr);
            const int index = list->findText(entry);
            ASSERT_GE(index, 0) << entry.toStdString();
            list->setCurrentIndex(index);
        });
        m_frame->Execute(CommandId::Settings);
    };
    choose(QStringLiteral("(なし)"));
    EXPECT_TRUE(m_settings.BestFileName.isEmpty());
    EXPECT_FALSE(Enabled(CommandId::BestMove));
    choose(QStringLiteral("Nimbo"));
    EXPECT_TRUE(m_settings.BestFileName.endsWith(QStringLiteral("/Nimbo.rvs")));
    ASSERT_TRUE(Enabled(CommandId::BestMove));
    m_frame->Execute(CommandId::BestMove);
    const QStringList lines = m_frame->Output().Text().split('\n');
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("最善手探索> ")) &&
                lines.last().endsWith(QStringLiteral(" が最善手です")))
        << lines.last().toStdString();
}

}  // namespace
