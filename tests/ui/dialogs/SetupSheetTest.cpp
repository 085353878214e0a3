// The settings sheet offscreen: its tabs and heads, every page's controls against the settings
// (shown at a page's first display, read on leaving it and on OK), the number checks, cancel,
// the colour dialog with its custom colours, the sound and joseki files and the routine list.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <filesystem>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/CSetupPages.h"
#include "ui/dialogs/CSetupPropertySheet.h"

namespace fs = std::filesystem;

namespace {

// Drives the real settings sheet with clicks, typed keys and scripted modal dialogs, and compares
// what it shows and hands back with CSettings values. The enumerators are the tab indexes in tab
// order, so they go straight into ClickTab, Page and setCurrentIndex. The fixture owns everything
// the sheet's context points to and records message boxes and sounds instead of showing or playing
// them. Most per-setting checks run off the kControls table: With builds settings from it,
// ExpectShown reads a control and Change operates it. Tests either use Show and click on the open
// sheet, or call RunSetupPropertySheet, which blocks, so their WhenModal handler has to be set up
// first.
enum Page { kStandard, kStandard2, kSound, kCursor, kRule, kColor, kJoseki };

// A click on the button's indicator: a check box or radio button stretched across its page
// takes clicks on its indicator and text only.
void ClickIndicator(QAbstractButton* button) {
    // A fatal assertion leaves only this helper, so a missing button is recorded as a failure and
    // the calling test goes on without dereferencing null.
    ASSERT_NE(button, nullptr);
    // The point is 6 pixels in from the left edge at half height: a button 20 pixels high is
    // clicked at (6, 10). The default click position is the widget's centre, which on a stretched
    // button can be blank space that toggles nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The context holds plain pointers to members and callbacks that capture this, so a sheet must not
// outlive the fixture. The tests keep this by holding each sheet in a local variable. Google Test
// builds a new fixture for each test, so the recorded boxes and sounds start empty there, but a
// test that loops over cases has to clear them itself.
class SetupSheet : public ::testing::Test {
protected:
    // The store is emptied before as well as after each test, because one test saves search
    // directories in it and another expects to find it empty at the end.
    void SetUp() override {
        // A fatal failure here makes Google Test skip the test body, so no test runs without its
        // temporary folder.
        ASSERT_TRUE(m_root.isValid());
        CRawStore().clear();
        m_context.owner = &m_owner;
        m_context.folders = &m_folders;
        m_context.customColors = &m_colors;
        m_context.playSound = [this](const QString& path) { m_played.push_back(path); };
        m_context.programDir = Dir("program").toStdString();
        // The replacement returns at once, so a warning never blocks the test waiting for a click.
        // Owner, icon, caption and text are kept in the order shown, so that whole boxes can be
        // compared.
        m_context.messageBox = [this](QWidget* owner, QMessageBox::Icon icon,
                                      const QString& caption, const QString& text) {
            m_boxes.push_back({owner, icon, caption, text});
        };
    }
    void TearDown() override { CRawStore().clear(); }

    // Creates the folder on demand and may be called again for the same name, since mkpath also
    // succeeds on a folder that exists. The check is EXPECT because the fatal form cannot be used
    // in a function that returns a value.
    QString Dir(const char* name) {
        const QString dir = m_root.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QDir().mkpath(dir));
        return dir;
    }
    // Leaves an empty file behind, closed when the local QFile is destroyed. Empty is enough: the
    // file dialogs need a file that exists, and playing one only records its path.
    QString File(const char* folder, const char* name) {
        QFile file(Dir(folder) + '/' + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
    // The sheet shown but not run, so that the test can act on it and then read its values.
    std::unique_ptr<CSetupPropertySheet> Show(const CSettings& settings) {
        auto sheet = std::make_unique<CSetupPropertySheet>(settings, m_context);
        ShowLaidOut(sheet.get());
        sheet->activateWindow();
        // Focus is only reported for an active window, and the number checks compare
        // QApplication::focusWidget() with the box, so the wait has to end before the test acts.
        EXPECT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
        return sheet;
    }
    // A click on the page's tab, as the user changes pages.
    static void ClickTab(CSetupPropertySheet& sheet, int page) {
        // The click goes through the tab bar rather than setCurrentIndex, at the centre of the
        // tab's rectangle in the bar's own coordinates. The sheet may refuse to leave a page, so
        // callers that depend on the change check currentIndex afterwards.
        QTabBar* bar = sheet.Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }
    // The button is found by its text among all push buttons of the sheet. The sheet may still be
    // open afterwards, when a number on the current page is refused.
    static void ClickOk(CSetupPropertySheet& sheet) {
        for (QPushButton* button : sheet.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("OK")) QTest::mouseClick(button, Qt::LeftButton);
    }

    QTemporaryDir m_root;
    QWidget m_owner;
    CRecentFolders m_folders;
    CCustomColors m_colors;
    // Declared after the objects it points to, so it is destroyed before them.
    CSetupContext m_context;
    std::vector<QString> m_played;
    std::vector<CShownBox> m_boxes;
};

// The pages' order, tabs and heads, and the texts of the controls that do not come from the
// settings table.
TEST_F(SetupSheet, TabsHeadsAndTexts) {
    const CSettings settings;
    auto sheet = Show(settings);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("設定"));
    EXPECT_EQ(sheet->Tabs()->currentIndex(), 0);
    const struct {
        const char* tab;
        const char* header;
        std::vector<const char*> texts;  // buttons and labels of the page, in any order
    } pages[] = {
        {"基本１", "基本的な設定を行います。", {"ミリ秒のディレイをかける(&D)"}},
        {"基本２",
         "基本的な設定を行います。",
         {"１手あたり", "ミリ秒のディレイをかける(&T)", "ボードの空きの数(&N)", "手数(&O)"}},
        {"サウンド", "サウンドに関する設定を行います。", {"参照(&R)...", "参照(&B)...", ">>"}},
        {"カーソル", "カーソルの設定を行います。", {"標準(&D)", "旧バージョン(&O)"}},
        {"ルール", "ルールの設定を行います。", {"日本方式(J)", "アメリカ方式(&A)", "IOS方式(&I)"}},
        {"カラー",
         "色の設定を行います。",
         {"設定(&F)", "設定(&W)", "設定(&B)", "設定(&O)", "設定(&I)", "設定(&L)", "設定(&K)",
          "設定(&Z)", "先手の石", "後手の石", "ボード", "石が置ける位置", "マス目",
          "最後に置いた位置", "キーボードカーソル", "ボード座標"}},
        {"研究",
         "研究に関する設定を行います。",
         {"定石探索に使用する定石ファイル(&S):", "参照(&R)...",
          "最善手探索に使用する外部リバーシルーチン(&B):"}},
    };
    // Fatal, because the loop below takes seven pages from the sheet by index.
    ASSERT_EQ(sheet->Tabs()->count(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(pages[i].tab);
        EXPECT_EQ(sheet->Tabs()->tabText(i), QString::fromUtf8(pages[i].tab));
        QWidget* page = sheet->Page(i);
        QLabel* header = Child<QLabel>(page, "headerText");
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->text(), QString::fromUtf8(pages[i].header));
        QFrame* line = Child<QFrame>(page, "headerLine");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->frameShape(), QFrame::HLine);
        EXPECT_EQ(line->frameShadow(), QFrame::Sunken);
        // findChildren searches nested widgets too, and QAbstractButton covers push buttons, check
        // boxes and radio buttons alike. Only presence is tested, so a page may hold more texts
        // than the table lists, and the order of the widgets does not matter.
        QStringList shown;
        for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) shown << b->text();
        for (QLabel* l : page->findChildren<QLabel*>()) shown << l->text();
        for (const char* text : pages[i].texts)
            EXPECT_TRUE(shown.contains(QString::fromUtf8(text))) << text;
    }
    // The labels of the number boxes carry their mnemonics to the boxes.
    for (const char* box : {"AnimateDelay", "ThinkDelay"}) {
        // Qt passes a label's shortcut on to its buddy: without one, Alt+D for "ミリ秒のディレイをかける(&D)"
        // would not put the cursor in the delay box.
        bool buddied = false;
        for (QLabel* l : sheet->findChildren<QLabel*>())
            buddied |= l->buddy() == Child<QLineEdit>(sheet.get(), box);
        EXPECT_TRUE(buddied) << box;
    }
}

// One row per setting of the sheet: the value it opens with, what the user makes of it, and
// the control's kind. Colours are changed through the colour dialog in their own test, the
// routine in the routine test.
enum class Kind { Check, Number, Radio, InvertedRadio, Text, Color, Routine, Language };
// The name serves twice: it finds the entry in kSettingFields and it is the control's object name,
// or the start of it. Radio buttons add their number, as in "Rule2", and colour swatches add
// "Swatch". Text rows put 0 in the two numbers and use the texts; number rows leave the texts at
// their defaults.
struct CControlCase {
    const char* name;
    Page page;
    Kind kind;
    std::int32_t before, after;
    const char* textBefore = "";
    const char* textAfter = "";
};
// Before and after differ in every row that Change operates, so a control that ignores the click
// or the typing is caught. Colour and routine rows repeat the same value because Change leaves
// them alone. A row's place does not matter, since the tests filter by page: Language stands last
// but is on the second page.
const CControlCase kControls[] = {
    {"MultiThread", kStandard, Kind::Check, 1, 0},
    {"RememberWindowSize", kStandard, Kind::Check, 0, 1},
    {"KeyCursor", kStandard, Kind::Check, 1, 0},
    {"AutoPass", kStandard, Kind::Check, 1, 0},
    {"AutoPut", kStandard, Kind::Check, 0, 1},
    {"ShowState", kStandard, Kind::Check, 1, 0},
    {"ShowPosStr", kStandard, Kind::Check, 0, 1},
    {"Animate", kStandard, Kind::Check, 0, 1},
    {"AnimateDelay", kStandard, Kind::Number, 1000, 0},
    {"LikeBoobyAnimate", kStandard, Kind::Check, 0, 1},
    {"OldToolBar", kStandard2, Kind::Check, 1, 0},
    {"ShowSystemTray", kStandard2, Kind::Check, 0, 1},
    {"StartWarn", kStandard2, Kind::Check, 0, 1},
    {"ShowNextPos", kStandard2, Kind::Check, 1, 0},
    {"ShowLastMove", kStandard2, Kind::Check, 1, 0},
    {"ShowLegalMoves", kStandard2, Kind::Check, 0, 1},
    {"ThinkDelay", kStandard2, Kind::Number, 60000, 250},
    {"StudyThreads", kStandard2, Kind::Number, 0, 3},
    {"AskSaveRecord", kStandard2, Kind::Check, 1, 0},
    {"ShowStatusSpace", kStandard2, Kind::InvertedRadio, 0, 1},
    {"Sound", kSound, Kind::Check, 0, 1},
    {"AnimateEffect", kSound, Kind::Check, 1, 0},
    {"UseSoundFile", kSound, Kind::Check, 1, 0},
    {"SoundFileName", kSound, Kind::Text, 0, 0, "/a/put.wav", "/b/その他.wav"},
    {"FinishSound", kSound, Kind::Check, 0, 1},
    {"FinishSoundFile", kSound, Kind::Text, 0, 0, "", "/c/end.wav"},
    {"CursorType", kCursor, Kind::Radio, 1, 0},
    {"Rule", kRule, Kind::Radio, 0, 2},
    {"FirstColor", kColor, Kind::Color, 0x0000FF, 0x0000FF},
    {"AfterColor", kColor, Kind::Color, 0x00FF00, 0x00FF00},
    {"BoardColor", kColor, Kind::Color, 0xFF0000, 0xFF0000},
    {"OtherColor", kColor, Kind::Color, 0x123456, 0x123456},
    {"LastColor", kColor, Kind::Color, 0x654321, 0x654321},
    {"LineColor", kColor, Kind::Color, 0x808080, 0x808080},
    {"PosStrColor", kColor, Kind::Color, 0xABCDEF, 0xABCDEF},
    {"KeyCursorColor", kColor, Kind::Color, 0x010203, 0x010203},
    {"JosekiFileName", kJoseki, Kind::Text, 0, 0, "/j/DEFAULT.JSK", "/k/other.jsk"},
    {"BestFileName", kJoseki, Kind::Routine, 0, 0, "", ""},
    {"Language", kStandard2, Kind::Language, 0, 0, "", "en"},
};

// Returns a reference, so an unknown name must still yield some entry: it records a failure and
// falls back to the first one. Building a std::string makes the comparison one of characters, not
// of pointers.
const CSettingField& FieldNamed(const char* name) {
    for (const CSettingField& field : kSettingFields)
        if (std::string(field.name) == name) return field;
    ADD_FAILURE() << name;
    return kSettingFields[0];
}

// Builds the settings the sheet opens with, or the ones expected after OK: AnimateDelay is 1000
// for false and 0 for true. Fields without a row keep the CSettings defaults.
CSettings With(bool after) {
    CSettings settings;
    for (const CControlCase& c : kControls) {
        const CSettingField& field = FieldNamed(c.name);
        // Each table entry reaches its setting through a member pointer. A null text pointer marks
        // a number, so it must be tested before either one is applied.
        if (field.text)
            settings.*field.text = QString::fromUtf8(after ? c.textAfter : c.textBefore);
        else
            settings.*field.number = after ? c.after : c.before;
    }
    return settings;
}

// Whether the page's control shows `value` (or `text`).
void ExpectShown(const QWidget* sheet, const CControlCase& c, std::int32_t value,
                 const char* text) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    switch (c.kind) {
        case Kind::Check:
            if (QCheckBox* box = Child<QCheckBox>(sheet, c.name)) {
                // The bool is compared with the number itself, so a check box setting in the table
                // has to be exactly 0 or 1.
                EXPECT_EQ(box->isChecked(), value);
            }
            break;
        case Kind::Number:
            if (QLineEdit* box = Child<QLineEdit>(sheet, c.name)) {
                EXPECT_EQ(box->text(), QString::number(value));
            }
            break;
        case Kind::Radio:
        case Kind::InvertedRadio: {
            // The inverted kind swaps the two buttons: ShowStatusSpace 0 expects button 1 to be
            // chosen, and 1 expects button 0. For a plain radio setting the value is the button's
            // number, so Rule 2 expects "Rule2".
            const int chosen = c.kind == Kind::Radio ? value : (value ? 0 : 1);
            // The buttons are numbered from 0 without gaps and the first missing number ends the
            // loop. The buttons that are not chosen are checked too, so two chosen at once would
            // fail.
            for (int i = 0;; ++i) {
                auto* button = sheet->findChild<QRadioButton*>(name + QString::number(i));
                if (!button) break;
                EXPECT_EQ(button->isChecked(), i == chosen) << i;
            }
            break;
        }
        case Kind::Text:
            if (QLineEdit* box = Child<QLineEdit>(sheet, c.name)) {
                EXPECT_EQ(box->text(), QString::fromUtf8(text));
            }
            break;
        case Kind::Color:
            if (auto* swatch =
                    Child<CColorSwatch>(sheet, (std::string(c.name) + "Swatch").c_str())) {
                EXPECT_EQ(swatch->Color(), ColorOfValue(value));
            }
            break;
        case Kind::Routine:
            if (QComboBox* list = Child<QComboBox>(sheet, c.name)) {
                // The value and text arguments are not used here: the row's file name is empty,
                // for which the list has to stand on its "none" entry.
                EXPECT_EQ(list->currentText(), QStringLiteral("(なし)"));
            }
            break;
        case Kind::Language:
            if (QComboBox* list = Child<QComboBox>(sheet, c.name)) {
                EXPECT_EQ(list->currentText(),
                          *text ? QStringLiteral("English") : QStringLiteral("日本語"));
            }
            break;
    }
}

// What the user does to the control: clicks, typing.
void Change(QWidget* sheet, const CControlCase& c) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    switch (c.kind) {
        case Kind::Check: {
            QCheckBox* box = Child<QCheckBox>(sheet, c.name);
            // A click toggles the box, so it is made only when the state differs from the one
            // wanted. Clicking regardless would undo a state that is already right.
            if (box && box->isChecked() != (c.after != 0)) ClickIndicator(box);
            break;
        }
        case Kind::Number:
        case Kind::Text:
            if (QLineEdit* box = Child<QLineEdit>(sheet, c.name)) {
                // The old content is removed first, because typing and insert both add at the
                // cursor: typing 250 into a box that still held 60000 would give a longer number.
                box->selectAll();
                box->del();
                // Typed as keys where Qt Test has them (it has no keys for Japanese text).
                if (c.kind == Kind::Number)
                    QTest::keyClicks(box, QString::number(c.after));
                else
                    box->insert(QString::fromUtf8(c.textAfter));
            }
            break;
        case Kind::Radio:
        case Kind::InvertedRadio: {
            // The same mapping as in ExpectShown: ShowStatusSpace going to 1 clicks
            // "ShowStatusSpace0", and Rule going to 2 clicks "Rule2".
            const int chosen = c.kind == Kind::Radio ? c.after : (c.after ? 0 : 1);
            auto* button = sheet->findChild<QRadioButton*>(name + QString::number(chosen));
            ClickIndicator(button);
            break;
        }
        case Kind::Language:
            if (QComboBox* list = Child<QComboBox>(sheet, c.name))
                list->setCurrentIndex(list->findData(QString::fromUtf8(c.textAfter)));
            break;
        case Kind::Color:
        case Kind::Routine:
            break;
    }
}

TEST_F(SetupSheet, EveryControlShowsItsSettingAndOkWritesItBack) {
    // The table covers every setting of the sheet.
    for (const CSettingField& field : kSettingFields) {
        const bool listed =
            std::any_of(std::begin(kControls), std::end(kControls),
                        [&](const CControlCase& c) { return c.name == std::string(field.name); });
        // Fails in both directions: for a setting that has a page but no row in the table, and for
        // a row whose setting belongs to no page. A new setting on a page therefore needs a row
        // here.
        EXPECT_EQ(listed, field.page != CSettingPage::None) << field.name;
    }
    CSettings given = With(false);
    // These two settings belong to no page. They get recognisable values so that the end of the
    // test can show that OK carries them through.
    given.BlackComName = QStringLiteral("/not/the/sheets.rvs");
    given.PlayRecordDelay = 123;
    auto sheet = Show(given);
    for (int page = 0; page < 7; ++page) {
        ClickTab(*sheet, page);
        // Fatal, because a page that refuses to be left would keep the sheet where it is, and the
        // controls of the next page would then be checked and clicked while hidden.
        ASSERT_EQ(sheet->Tabs()->currentIndex(), page);
        for (const CControlCase& c : kControls)
            if (c.page == page) {
                // Checking and changing alternate within a page, so a change that spilled over
                // into a control further down the table shows up when that control's turn comes.
                ExpectShown(sheet.get(), c, c.before, c.textBefore);
                Change(sheet.get(), c);
            }
    }
    // Back on a page seen before, the controls keep what the user did.
    ClickTab(*sheet, kStandard);
    for (const CControlCase& c : kControls)
        if (c.page == kStandard) ExpectShown(sheet.get(), c, c.after, c.textAfter);
    ClickOk(*sheet);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.empty());
    const CSettings expected = With(true);
    for (const CSettingField& field : kSettingFields) {
        SCOPED_TRACE(field.name);
        // Settings without a page are skipped, since With(true) holds only their defaults; the two
        // that were given values are compared separately below.
        if (field.page == CSettingPage::None) continue;
        if (field.text)
            EXPECT_EQ(sheet->Values().*field.text, expected.*field.text);
        else
            EXPECT_EQ(sheet->Values().*field.number, expected.*field.number);
    }
    EXPECT_EQ(sheet->Values().BlackComName, given.BlackComName);
    EXPECT_EQ(sheet->Values().PlayRecordDelay, 123);
    // Nothing reaches the store.
    EXPECT_TRUE(StoreContents().empty());
}

TEST_F(SetupSheet, StatusBarChoiceIsTheInverseOfShowStatusSpace) {
    // With 1 the button for empty squares starts chosen and a click on the other must give 0; with
    // 0 it is the reverse. The buttons are found by their texts, which ties each value to the
    // wording the user sees, where the table test only ties it to a button number.
    for (const int space : {1, 0}) {
        CSettings settings;
        settings.ShowStatusSpace = space;
        auto sheet = Show(settings);
        ClickTab(*sheet, kStandard2);
        QRadioButton* empties = nullptr;
        QRadioButton* moves = nullptr;
        for (QRadioButton* button : sheet->findChildren<QRadioButton*>()) {
            if (button->text() == QStringLiteral("ボードの空きの数(&N)")) empties = button;
            if (button->text() == QStringLiteral("手数(&O)")) moves = button;
        }
        ASSERT_TRUE(empties && moves);
        EXPECT_EQ(empties->isChecked(), space == 1);
        EXPECT_EQ(moves->isChecked(), space == 0);
        ClickIndicator(space ? moves : empties);
        ClickOk(*sheet);
        EXPECT_EQ(sheet->Values().ShowStatusSpace, space ? 0 : 1);
    }
}

// Values the pages cannot show (out of range, a rule without a button, a routine that is not
// found) come back as they were from every page that was never shown.
TEST_F(SetupSheet, PagesNeverShownComeBackUnchanged) {
    // The sheet opens on the first page, so OK may read that one, while all the values set here
    // belong to other pages. Each is one its page could not give back, or in the case of the
    // colour simply a recognisable one.
    CSettings given;
    given.ThinkDelay = 99999;
    given.Rule = 7;
    given.CursorType = -3;
    given.BestFileName = QStringLiteral("/gone/Nimbo.rvs");
    given.FirstColor = 0x102030;
    auto sheet = Show(given);
    ClickOk(*sheet);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);
    EXPECT_EQ(sheet->Values().ThinkDelay, 99999);
    EXPECT_EQ(sheet->Values().Rule, 7);
    EXPECT_EQ(sheet->Values().CursorType, -3);
    EXPECT_EQ(sheet->Values().BestFileName, given.BestFileName);
    EXPECT_EQ(sheet->Values().FirstColor, 0x102030);
    // Shown, a rule without its button has none chosen and reads as none, which counts as the
    // American rule; the routine not found reads as "(なし)".
    sheet = Show(given);
    // The rule is read when the second click leaves its page, the routine when OK is pressed. The
    // page with ThinkDelay must stay unvisited: its 99999 is above the limit of 60000, and the
    // sheet would refuse to leave it.
    ClickTab(*sheet, kRule);
    ClickTab(*sheet, kJoseki);
    for (QRadioButton* button : sheet->Page(kRule)->findChildren<QRadioButton*>())
        EXPECT_FALSE(button->isChecked());
    ClickOk(*sheet);
    EXPECT_EQ(sheet->Values().Rule, -1);
    EXPECT_EQ(sheet->Values().BestFileName, QString());
}

// Both ways off a page are tried with each refused text, changing the tab and pressing OK, and
// then the accepted texts are let through.
TEST_F(SetupSheet, NumberChecksKeepTheUserOnThePage) {
    const struct {
        Page page;
        const char* box;
        const char* limit;    // the largest number taken
        const char* over;     // one more
        const char* message;  // for a number out of range
    } cases[] = {
        {kStandard, "AnimateDelay", "1000", "1001", "0 から 1000 までの整数を入力してください。"},
        {kStandard2, "ThinkDelay", "60000", "60001", "0 から 60000 までの整数を入力してください。"},
    };
    const QString notInteger = QStringLiteral("整数を入力してください。");
    const QString caption = QString::fromUtf8(kMessageBoxCaption);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto sheet = Show(CSettings());
        ClickTab(*sheet, c.page);
        QLineEdit* box = Child<QLineEdit>(sheet.get(), c.box);
        ASSERT_NE(box, nullptr);
        const QString range = QString::fromUtf8(c.message);
        const struct {
            QString text;
            QString message;  // empty: taken
        } inputs[] = {
            {QString::fromUtf8(c.over), range},
            {QStringLiteral("-1"), range},
            {QStringLiteral("12a"), notInteger},
            {QString(), notInteger},
            {QStringLiteral("99999999999999999999"), range},
            {QStringLiteral(" 0 "), QString()},
            {QString::fromUtf8(c.limit), QString()},
        };
        for (const auto& input : inputs) {
            SCOPED_TRACE(input.text.toStdString());
            box->setText(input.text);
            // Leaving the page.
            m_boxes.clear();
            // The cursor page is the target because it has no number box of its own that could
            // raise a message.
            ClickTab(*sheet, kCursor);
            if (input.message.isEmpty()) {
                EXPECT_TRUE(m_boxes.empty());
                EXPECT_EQ(sheet->Tabs()->currentIndex(), kCursor);
                // An accepted text has let the sheet move on, so it has to be brought back before
                // the next text is tried. The checks below are only for refused ones.
                ClickTab(*sheet, c.page);
                continue;
            }
            EXPECT_EQ(m_boxes, (std::vector<CShownBox>{
                                   {sheet.get(), QMessageBox::Warning, caption, input.message}}));
            EXPECT_EQ(sheet->Tabs()->currentIndex(), c.page);
            EXPECT_EQ(QApplication::focusWidget(), box);
            // The whole text is selected, so the user's next key replaces it. For the empty input
            // both sides are empty.
            EXPECT_EQ(box->selectedText(), input.text);
            // OK on the page.
            m_boxes.clear();
            ClickOk(*sheet);
            // The list was cleared just before, so this counts the message from OK alone, and it
            // must appear once rather than once per check.
            EXPECT_EQ(m_boxes.size(), 1u);
            EXPECT_TRUE(sheet->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), box);
        }
        ClickOk(*sheet);
        EXPECT_EQ(sheet->result(), QDialog::Accepted);
        EXPECT_EQ(sheet->Values().*FieldNamed(c.box).number, QString::fromUtf8(c.limit).toInt());
    }
}

TEST_F(SetupSheet, CancelChangesNothing) {
    CSettings settings;
    settings.Rule = 1;
    const CSettings before = settings;
    // Set up before the call, because RunSetupPropertySheet returns only when the sheet is closed.
    // Moving to the rule page makes the sheet read the first page with its changed check box, so
    // Cancel has to discard values already read as well as those still in the controls.
    WhenModal([](QWidget* modal) {
        auto* sheet = static_cast<CSetupPropertySheet*>(modal);
        ClickIndicator(Child<QCheckBox>(sheet, "MultiThread"));
        sheet->Tabs()->setCurrentIndex(kRule);
        ClickIndicator(Child<QRadioButton>(sheet, "Rule0"));
        for (QPushButton* button : sheet->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("キャンセル"))
                QTest::mouseClick(button, Qt::LeftButton);
    });
    EXPECT_FALSE(RunSetupPropertySheet(settings, m_context, &m_owner));
    EXPECT_EQ(settings.MultiThread, before.MultiThread);
    EXPECT_EQ(settings.Rule, 1);
    // And OK through the same call takes what the user did.
    WhenModal([](QWidget* modal) {
        auto* sheet = static_cast<CSetupPropertySheet*>(modal);
        // A widget that equals its own window() is a top-level one, so the sheet is attached to a
        // whole window and not to some child widget.
        EXPECT_EQ(sheet->parentWidget(), sheet->parentWidget()->window());
        sheet->Tabs()->setCurrentIndex(kRule);
        ClickIndicator(Child<QRadioButton>(sheet, "Rule0"));
        sheet->accept();
    });
    EXPECT_TRUE(RunSetupPropertySheet(settings, m_context, &m_owner));
    EXPECT_EQ(settings.Rule, 0);
}

TEST_F(SetupSheet, AChangedLanguageIsStoredAndSaysItCountsFromTheNextStart) {
    // The message depends on whether the language really changes, not on whether OK was pressed. A
    // stored "ja" with the Japanese row chosen is rewritten to the empty form without a message,
    // as both mean the same language.
    const struct {
        const char* before;
        int choice;  // the list's row: 日本語, English
        const char* after;
        bool told;
    } cases[] = {{"", 1, "en", true},
                 {"en", 0, "", true},
                 {"", 0, "", false},
                 {"en", 1, "en", false},
                 {"ja", 0, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " -> " + std::to_string(c.choice));
        m_boxes.clear();
        CSettings settings;
        settings.Language = QString::fromUtf8(c.before);
        WhenModal([&](QWidget* modal) {
            auto* sheet = static_cast<CSetupPropertySheet*>(modal);
            sheet->Tabs()->setCurrentIndex(kStandard2);
            Child<QComboBox>(sheet, "Language")->setCurrentIndex(c.choice);
            sheet->accept();
        });
        EXPECT_TRUE(RunSetupPropertySheet(settings, m_context, &m_owner));
        EXPECT_EQ(settings.Language, QString::fromUtf8(c.after));
        // Fatal, so that the first box is read only when there is one. The cases share one
        // fixture, which is why the list is cleared at the start of each.
        ASSERT_EQ(m_boxes.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(m_boxes[0].text, QString::fromUtf8(kLanguageChangeText));
        }
    }
}

// Started in another language than the stored one (from the command line), the box shows the
// language on the screen, and the stored one changes only by a choice in the box.
TEST_F(SetupSheet, LanguageBoxShowsTheRunningLanguageAndStoresOnlyAChoice) {
    const struct {
        const char* name;
        const char* stored;
        const char* running;
        const char* shown;
        int choose;  // -1: the box is left alone; else the row the user picks (日本語, English)
        const char* after;
    } cases[] = {
        {"English run, box untouched", "", "en", "English", -1, ""},
        {"English run, English picked again", "", "en", "English", 1, "en"},
        {"English run, Japanese picked", "", "en", "English", 0, ""},
        {"Japanese run of a stored English", "en", "", "日本語", -1, "en"},
        {"Japanese run of a stored English, Japanese picked", "en", "", "日本語", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSettings settings;
        settings.Language = QString::fromUtf8(c.stored);
        // The running language is optional in the context. An empty text still sets it and stands
        // for a Japanese run, which is not the same as leaving it unset.
        m_context.runningLanguage = QString::fromUtf8(c.running);
        WhenModal([&](QWidget* modal) {
            auto* sheet = static_cast<CSetupPropertySheet*>(modal);
            sheet->Tabs()->setCurrentIndex(kStandard2);
            auto* box = Child<QComboBox>(sheet, "Language");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->currentText(), QString::fromUtf8(c.shown));
            if (c.choose >= 0) {
                box->setCurrentIndex(c.choose);
                // Qt sends activated only for a user's choice, not for setCurrentIndex, so the
                // test sends it itself. When English is picked again the row does not even change,
                // and this signal is the sole sign that the user chose it.
                emit box->activated(c.choose);
            }
            // Away to another page and back: the box keeps what it showed or was given.
            sheet->Tabs()->setCurrentIndex(kStandard);
            sheet->Tabs()->setCurrentIndex(kStandard2);
            EXPECT_EQ(box->currentText(),
                      c.choose >= 0 ? box->itemText(c.choose) : QString::fromUtf8(c.shown));
            // With the box untouched, an English run over a stored Japanese must leave the store's
            // language alone; accepting what the box merely shows would write "en".
            sheet->accept();
        });
        EXPECT_TRUE(RunSetupPropertySheet(settings, m_context, &m_owner));
        EXPECT_EQ(settings.Language, QString::fromUtf8(c.after));
    }
    m_context.runningLanguage.reset();
}

TEST_F(SetupSheet, ColourDialogStartsOnTheSwatchAndKeepsTheCustomColours) {
    // The table's first six colours, then black.
    const QRgb initial[] = {qRgb(160, 224, 224), qRgb(0, 128, 255), qRgb(130, 192, 255),
                            qRgb(255, 255, 255), qRgb(0, 200, 100), qRgb(0, 64, 0)};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(m_colors.colors[static_cast<std::size_t>(i)], i < 6 ? initial[i] : qRgb(0, 0, 0));

    CSettings settings;
    settings.BoardColor = 0x445566;
    auto sheet = Show(settings);
    ClickTab(*sheet, kColor);
    auto* button = Child<QPushButton>(sheet.get(), "BoardColorButton");
    auto* swatch = Child<CColorSwatch>(sheet.get(), "BoardColorSwatch");
    ASSERT_TRUE(button && swatch);
    // The first dialog: the table is what the dialog offers; the user adds a colour and
    // cancels.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->currentColor(), ColorOfValue(0x445566));
        EXPECT_TRUE(dialog->testOption(QColorDialog::DontUseNativeDialog));
        // The table runs along the rows of the grid, while Qt numbers its custom colours column by
        // column, two to a column. QtCustomIndex translates: table entry 1 is Qt's 2, and entry 8,
        // the first of the second row, is Qt's 1.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(QColorDialog::customColor(QtCustomIndex(i)).rgb(),
                      m_colors.colors[static_cast<std::size_t>(i)]);
        // The top row of Qt's grid shows the table's first colours.
        EXPECT_EQ(QtCustomIndex(1), 2);
        EXPECT_EQ(QtCustomIndex(8), 1);
        // The colour is added and the dialog then cancelled: the custom colours must be taken over
        // in either case, while the chosen colour counts only on OK.
        QColorDialog::setCustomColor(QtCustomIndex(6), qRgb(1, 2, 3));
        dialog->reject();
    });
    // One colour another Qt program has stored.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("Qt/customColors/3"), 77u);
    // The foreign entry is stored before this click, so the dialog opens and closes with it in
    // place, and anything written, changed or removed on the way shows in the keys read below.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(m_colors.colors[6], qRgb(1, 2, 3));
    // The table is not saved: what Qt stores for its colour dialogs is as it was.
    {
        QSettings store(QSettings::UserScope, QStringLiteral("QtProject"));
        store.beginGroup(QStringLiteral("Qt/customColors"));
        EXPECT_EQ(store.allKeys(), QStringList{QStringLiteral("3")});
        EXPECT_EQ(store.value(QStringLiteral("3")).toUInt(), 77u);
        // Within a group an empty key removes the whole group, so neither the test's entry nor
        // anything the dialog left reaches later tests.
        store.remove(QString());
    }
    EXPECT_EQ(swatch->Color(), ColorOfValue(0x445566));
    // Qt's colours are overwritten by someone else; the next dialog shows the table again.
    QColorDialog::setCustomColor(QtCustomIndex(6), qRgb(9, 9, 9));
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QColorDialog::customColor(QtCustomIndex(6)).rgb(), qRgb(1, 2, 3));
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    // After OK the swatch takes the new colour at once, before the sheet itself is accepted.
    EXPECT_EQ(swatch->Color(), QColor(10, 20, 30));
    // The swatch is painted in its colour.
    const QImage picture = swatch->grab().toImage();
    // The centre pixel is sampled to stay clear of a frame. QColor built from a pixel value
    // ignores its alpha, so only red, green and blue are compared.
    EXPECT_EQ(QColor(picture.pixel(picture.rect().center())), QColor(10, 20, 30));
    ClickOk(*sheet);
    // A colour setting keeps red in the lowest byte, then green, then blue: (10, 20, 30) becomes
    // 10 + 5120 + 1966080 = 1971210, or 0x1E140A. This is the reverse of the order in a QRgb.
    EXPECT_EQ(sheet->Values().BoardColor, 10 + 20 * 256 + 30 * 65536);
}

TEST_F(SetupSheet, SoundFilesAreChosenAndPlayedWhateverTheChecks) {
    const QString wave = File("sounds", "put.wav");
    CSettings settings;
    // All three checks are off, so the browse and play buttons are shown to work without them.
    settings.Sound = 0;
    settings.UseSoundFile = 0;
    settings.FinishSound = 0;
    settings.FinishSoundFile = QStringLiteral("/typed/by/hand.wav");
    auto sheet = Show(settings);
    ClickTab(*sheet, kSound);
    QLineEdit* effect = Child<QLineEdit>(sheet.get(), "SoundFileName");
    ASSERT_NE(effect, nullptr);
    // Browse: the file dialog over the main window, one filter, the name box pre-filled; a
    // cancel leaves the box alone, a chosen file fills it.
    for (const bool choose : {false, true}) {
        // The handler is set anew for each of the two dialogs. Cancel comes first, while the box
        // is still empty, so a cancel that copied the "*.wav" from the name box would be noticed.
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->parentWidget(), &m_owner);
            EXPECT_EQ(dialog->nameFilters(),
                      QStringList{QStringLiteral("サウンドファイル(*.wav)")});
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            QLineEdit* name = Child<QLineEdit>(dialog, "fileNameEdit");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->text(), QStringLiteral("*.wav"));
            if (!choose) {
                dialog->reject();
                return;
            }
            // The path is absolute, so the folder the dialog happens to open in does not matter.
            name->setText(wave);
            // QFileDialog makes accept protected, whereas it is public in QDialog. The call
            // through the base class is still virtual and runs the file dialog's own version.
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(Child<QPushButton>(sheet.get(), "SoundFileNameBrowse"), Qt::LeftButton);
        EXPECT_EQ(effect->text(), choose ? wave : QString());
    }
    QTest::mouseClick(Child<QPushButton>(sheet.get(), "SoundFileNamePlay"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(sheet.get(), "FinishSoundFilePlay"), Qt::LeftButton);
    // Each button plays what its box holds now, before OK has stored anything. The second file
    // does not exist, and its path is still handed over unchanged.
    EXPECT_EQ(m_played, (std::vector<QString>{wave, QStringLiteral("/typed/by/hand.wav")}));
    ClickOk(*sheet);
    EXPECT_EQ(sheet->Values().SoundFileName, wave);
    EXPECT_EQ(sheet->Values().Sound, 0);
}

TEST_F(SetupSheet, JosekiFileIsChosenFromJosekiFiles) {
    // The file is really created, so that the dialog has an existing one to accept.
    const QString book = File("books", "lines.jsk");
    auto sheet = Show(CSettings());
    ClickTab(*sheet, kJoseki);
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->parentWidget(), &m_owner);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("定石ファイル(*.jsk)")});
        QLineEdit* name = Child<QLineEdit>(dialog, "fileNameEdit");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("*.jsk"));
        name->setText(book);
        // Goes through QDialog for the same reason as in the sound test: accept is protected in
        // QFileDialog.
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(Child<QPushButton>(sheet.get(), "JosekiFileNameBrowse"), Qt::LeftButton);
    ClickOk(*sheet);
    EXPECT_EQ(sheet->Values().JosekiFileName, book);
}

// The list: "(なし)", then the catalog's routines in the order found (the user's directories,
// then the program's); the entry of BestFileName chosen without regard to case.
TEST_F(SetupSheet, RoutineListSelectsBestFileNameAndNoneIsEmpty) {
    // The routines are copied under names of the test's own choosing, two into a user directory
    // and one into the program's folder, so that the order of the list is known.
    const QString user = Dir("user");
    const QString program = QString::fromStdString(m_context.programDir);
    // The three tuples must have the same type for the braces to form a list, so each holds a
    // literal, a QString and a literal.
    for (const auto& [fixture, dir, as] :
         {std::tuple{"good.rvs", user, "a.rvs"}, std::tuple{"sjis.rvs", user, "b.rvs"},
          std::tuple{"good.btl", program, "c.btl"}})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORVALIS_FIXTURE_DIR "/") + fixture,
                                dir + '/' + QString::fromLatin1(as)));
    // Has to be stored before the joseki page is first shown, because the directories are searched
    // at that moment.
    SaveSearchDirectories({user});
    // Entry 0 is none, 1 is a.rvs, 2 is b.rvs and 3 is c.btl. The first case finds entry 2 from a
    // path in capitals, and OK stores the path as the catalog spells it, although the user kept
    // the choice. The second goes from a routine to none, which stores an empty name, and the
    // third from none to a routine.
    const struct {
        QString best;
        int shown;       // the entry chosen at the first display
        int chosen;      // the entry the user takes
        QString stored;  // BestFileName after OK
    } cases[] = {
        {user.toUpper() + "/B.RVS", 2, 2, user + "/b.rvs"},
        {program + "/c.btl", 3, 0, QString()},
        {QString(), 0, 1, user + "/a.rvs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.best.toStdString());
        CSettings settings;
        settings.BestFileName = c.best;
        auto sheet = Show(settings);
        auto* list = Child<QComboBox>(sheet.get(), "BestFileName");
        ASSERT_NE(list, nullptr);
        // Nothing is looked for before the page is shown.
        EXPECT_EQ(list->count(), 0);
        ClickTab(*sheet, kJoseki);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
        // The entries show the names the routines give themselves, not their file names, so the
        // whole list is compared before the indexes below are relied on.
        EXPECT_EQ(entries, (QStringList{QStringLiteral("(なし)"), "Fixture",
                                        QStringLiteral("ポフト"), "FixtureLib"}));
        EXPECT_EQ(list->currentIndex(), c.shown);
        list->setCurrentIndex(c.chosen);
        ClickOk(*sheet);
        EXPECT_EQ(sheet->Values().BestFileName, c.stored);
    }
}

}  // namespace
