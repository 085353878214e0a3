// The main frame with the board window: command states through the real actions, a game by
// simulated clicks, the status panes, the output window, setup mode and a screenshot.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "model/SquareText.h"
#include "tests/ui/dialogs/DialogTestSupport.h"
#include "tests/ui/frame/MainFrameFixture.h"
#include "ui/CBoardWnd.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/COutputWindow.h"
#include "ui/frame/CommandTable.h"

namespace {

TEST_F(MainFrame, TitleMenusAndInitialCommandStates) {
    EXPECT_EQ(m_frame->windowTitle(), "Orvalis Version 1.33");
    EXPECT_GE(m_frame->minimumWidth(), 300);
    EXPECT_GE(m_frame->minimumHeight(), 340);
    EXPECT_TRUE(Enabled(CommandId::Start));
    EXPECT_FALSE(Enabled(CommandId::Stop));
    EXPECT_FALSE(Enabled(CommandId::Back));  // back: nothing to go back to
    EXPECT_FALSE(Enabled(CommandId::Copy));  // copy: no moves
    EXPECT_TRUE(m_frame->Action(CommandId::BlackFirst)->isChecked());
    EXPECT_EQ(m_frame->Action(CommandId::Start)->text(), "開始(&S)\tSpace");
    EXPECT_EQ(m_frame->Action(CommandId::Start)->statusTip(), "対局を開始する");
    EXPECT_EQ(m_frame->Action(CommandId::Start)->toolTip(), "対局開始");
    EXPECT_FALSE(m_frame->SetupToolbar()->isVisible());
}

TEST_F(MainFrame, AClickIsAnsweredByTheStandardRoutine) {
    m_frame->Action(CommandId::Start)->trigger();
    EXPECT_TRUE(Enabled(CommandId::Stop));
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(6, 5));
    CGameRecord& r = Board().Controller().Record();
    ASSERT_EQ(r.Length(), 2);
    EXPECT_EQ(SquareText(r.Move(1).x, r.Move(1).y), "d6");
    m_frame->RefreshCommandStates();
    EXPECT_EQ(m_frame->PaneText(1), "黒番");
    EXPECT_EQ(m_frame->PaneText(2), "●03 ○03");
    EXPECT_EQ(m_frame->PaneText(3), "58");
    EXPECT_EQ(m_frame->PaneText(5), "+?.??");
    EXPECT_TRUE(Enabled(CommandId::Undo));
    EXPECT_EQ(m_frame->PaneText(0), "STANDARD REVERSI ROUTINE");
}

TEST_F(MainFrame, SetupModeByClicksShowsItsToolbar) {
    m_frame->Action(CommandId::SetupMode)->trigger();
    EXPECT_TRUE(m_frame->SetupToolbar()->isVisible());
    EXPECT_TRUE(m_frame->Action(CommandId::SetupMode)->isChecked());
    EXPECT_FALSE(Enabled(CommandId::Start));
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(1, 1));
    EXPECT_EQ(Board().Controller().Record().Get(1, 1), BLACK);
    m_frame->RefreshCommandStates();
    EXPECT_EQ(m_frame->PaneText(1), "設定");
}

TEST_F(MainFrame, OutputWindowKeepsOnlyLinesWrittenWhileShown) {
    m_frame->AppendOutput("lost");
    m_frame->Action(CommandId::ViewOutput)->trigger();
    EXPECT_TRUE(m_frame->Output().isVisible());
    m_frame->AppendOutput("kept");
    m_frame->Output().close();  // the close box only hides it
    EXPECT_FALSE(m_frame->Output().isVisible());
    m_frame->AppendOutput("lost too");
    m_frame->Action(CommandId::ViewOutput)->trigger();
    EXPECT_EQ(m_frame->Output().Text(), "kept");
}

// What a message box showed, read while it is open.
struct CSeenBox {
    QString text;
    QString informativeText;
    // Every label of the box shows its text as given, never as rich text.
    bool plain = false;
};

// Notes the next message box and closes it with `answer`.
void SeeNextBox(CSeenBox& seen, QMessageBox::StandardButton answer = QMessageBox::Ok) {
    WhenModal([&seen, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        seen.text = box->text();
        seen.informativeText = box->informativeText();
        seen.plain = box->textFormat() == Qt::PlainText;
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText)
                seen.plain = false;
        box->button(answer)->click();
    });
}

// Clipboard text and a record path reach their boxes with their tags and line breaks intact.
TEST_F(MainFrame, BoxesShowOutsideTextAsTyped) {
    const QString tagged = QStringLiteral("/nonexistent/<b>x</b><br>y.kif");
    struct Case {
        const char* name;
        std::function<void(CMainFrame&)> act;
        QString text;
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {"pasted text",
         [](CMainFrame& frame) {
             QGuiApplication::clipboard()->setText(
                 QStringLiteral("abc <b>x</b> <script>y</script>"));
             frame.RefreshCommandStates();
             frame.Execute(CommandId::Paste);
         },
         QStringLiteral("[abc<b>x</b><script>y</script>]\n\nこの棋譜を読み込みますか？"),
         QMessageBox::No},
        {"record path on the command line",
         [&](CMainFrame& frame) { frame.OpenCommandLine(tagged); }, tagged + "が開けません",
         QMessageBox::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSeenBox seen;
        SeeNextBox(seen, c.answer);
        c.act(*m_frame);
        EXPECT_EQ(seen.text, c.text);
        EXPECT_TRUE(seen.plain);
    }
    EXPECT_EQ(Board().Controller().Record().Length(), 0);
}

// However long the pasted text, its box shows it shortened to its two ends, with the question
// and both buttons on the screen.
TEST_F(MainFrame, PasteQuestionStaysWholeForAnyLengthOfText) {
    const QString question = QStringLiteral("この棋譜を読み込みますか？");
    const struct {
        const char* name;
        QString pasted;
    } cases[] = {
        {"120-character move list", QString(QStringLiteral("f5d6c3d3c4")).repeated(12)},
        {"300 KB", QString(300 * 1024, 'x')},
        {"many lines", QString(QStringLiteral("f5d6\n")).repeated(2000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QGuiApplication::clipboard()->setText(c.pasted);
        m_frame->RefreshCommandStates();
        bool seen = false;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_TRUE(box->text().endsWith("]\n\n" + question)) << box->text().toStdString();
            EXPECT_TRUE(box->text().contains(QChar(0x2026)));
            const QRect screen = box->screen()->availableGeometry();
            EXPECT_LE(box->width(), screen.width());
            EXPECT_LE(box->height(), screen.height());
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No})
                EXPECT_TRUE(box->rect().contains(
                    QRect(box->button(b)->mapTo(box, QPoint(0, 0)), box->button(b)->size())));
            box->button(QMessageBox::No)->click();
        });
        m_frame->Execute(CommandId::Paste);
        EXPECT_TRUE(seen);
    }
    EXPECT_EQ(Board().Controller().Record().Length(), 0);
}

// The frame shows the tray icon on a first run, before the settings model has saved its own
// default 0, and afterwards only when the stored value is 1.
TEST(FrameSettings, TrayIsOnWhenMissingAndOtherwiseAsStored) {
    const struct {
        const char* name;
        QVariant stored;  // invalid: no value
        int expected;
    } cases[] = {
        {"missing", QVariant(), 1},
        {"saved off", QVariant(0), 0},
        {"saved on", QVariant(1), 1},
        {"as text", QVariant(QStringLiteral("1")), 1},
        {"unreadable", QVariant(QStringLiteral("on")), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteAllSettings();
        if (c.stored.isValid()) CRawStore().setValue(QStringLiteral("ShowSystemTray"), c.stored);
        EXPECT_EQ(LoadFrameSettings().ShowSystemTray, c.expected);
    }
    DeleteAllSettings();
}

// OldToolBar, read when the window is made: 0 or missing gives flat buttons and bars with a
// handle, 1 raised buttons on bars without one; the two look different on the screen.
TEST(FrameSettings, OldToolBarGivesRaisedButtonsWithoutAHandle) {
    const struct {
        const char* name;
        QVariant stored;  // invalid: no value
        bool old;
    } cases[] = {
        {"missing", QVariant(), false},
        {"new", QVariant(0), false},
        {"old", QVariant(1), true},
    };
    QImage pictures[2];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeleteAllSettings();
        if (c.stored.isValid()) CRawStore().setValue(QStringLiteral("OldToolBar"), c.stored);
        EXPECT_EQ(LoadFrameSettings().OldToolBar, c.old ? 1 : 0);
        CSettings settings;
        settings.Load(ORVALIS_PROGRAM_DIR);
        CMainFrame frame(settings, ORVALIS_PROGRAM_DIR);
        frame.resize(640, 600);
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        for (QToolBar* bar : {frame.MainToolbar(), frame.SetupToolbar()}) {
            EXPECT_EQ(bar->isMovable(), !c.old);
            const QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
            ASSERT_FALSE(buttons.isEmpty());
            for (const QToolButton* button : buttons) EXPECT_EQ(button->autoRaise(), !c.old);
        }
        pictures[c.old ? 1 : 0] = frame.MainToolbar()->grab().toImage();
        frame.close();
    }
    DeleteAllSettings();
    const QImage& flat = pictures[0];
    const QImage& raised = pictures[1];
    ASSERT_FALSE(flat.isNull());
    ASSERT_FALSE(raised.isNull());
    int differ = flat.size() != raised.size() ? 1 : 0;
    for (int y = 0; y < std::min(flat.height(), raised.height()); ++y)
        for (int x = 0; x < std::min(flat.width(), raised.width()); ++x)
            if (flat.pixel(x, y) != raised.pixel(x, y)) ++differ;
    EXPECT_GT(differ, 100);
}

// Closing the window with a store that cannot be written (here a folder where its file
// belongs; a full disk alike) says so once, and the stored settings are left as they were.
// Quitting with a game not saved asks first: Cancel keeps the window, No closes it.
TEST_F(MainFrame, QuittingWithAChangedRecordAsksToSaveIt) {
    m_settings.AskSaveRecord = 1;
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
    m_frame->Action(CommandId::Start)->trigger();
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(6, 5));
    ASSERT_EQ(Board().Controller().Record().Length(), 2);
    for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::No}) {
        bool asked = false;
        WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->text(), QStringLiteral("棋譜を保存しますか？"));
            EXPECT_EQ(box->standardButtons(),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            asked = true;
            box->button(answer)->click();
        });
        m_frame->close();
        EXPECT_TRUE(asked);
        EXPECT_EQ(m_frame->isVisible(), answer == QMessageBox::Cancel);
    }
    m_settings.AskSaveRecord = 0;
}

TEST_F(MainFrame, SettingsThatCannotBeStoredAtCloseAreReported) {
    std::vector<QString> shown;
    m_frame->m_messageBox = [&](QWidget*, QMessageBox::Icon icon, const QString& caption,
                                const QString& text) {
        EXPECT_EQ(icon, QMessageBox::Critical);
        EXPECT_EQ(caption, "Orvalis Version 1.32");
        shown.push_back(text);
    };
    const QString file = CRawStore().fileName();
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    m_frame->close();
    QDir().rmdir(file);
    EXPECT_EQ(shown, std::vector<QString>{QString::fromUtf8("レジストリへの登録に失敗しました")});
    m_frame->m_messageBox = [&](QWidget*, QMessageBox::Icon, const QString&, const QString& text) {
        shown.push_back(text);
    };
}

// A routine's comment in the first pane is shown as it came.
TEST_F(MainFrame, StatusTextIsShownAsGiven) {
    const QString comment = QStringLiteral("<b>x</b><br>y");
    Board().SetStatusText(comment.toStdString());
    EXPECT_EQ(m_frame->PaneText(0), comment);
    int shown = 0;
    for (const QLabel* label : m_frame->statusBar()->findChildren<QLabel*>())
        if (label->text() == comment) {
            ++shown;
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    EXPECT_EQ(shown, 1);
}

// Every modal window opens centred over the main window, which is away from the screen's
// centre here.
TEST_F(MainFrame, DialogsOpenCentredOverTheMainWindow) {
    m_frame->setGeometry(400, 300, 420, 380);
    QApplication::processEvents();
    const QPoint owner = m_frame->frameGeometry().center();
    const QRect screen = m_frame->screen()->availableGeometry();
    ASSERT_GT((screen.center() - owner).manhattanLength(), 200);
    int choice = 0, interval = 500, player = 0, connect = 0;
    std::string name, path;
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"game end", [&] { Board().GameEndDialog("終局 - 33 対 31", "黒の 2 石勝ちです"); }},
        {"playback", [&] { Board().PlayRecordDialog(choice, interval); }},
        {"players",
         [&] { Board().PlayerSettingsDialog(player, player, connect, connect, name, name); }},
        {"message box", [&] { Board().Ask("白はパスです", CUiButtons::Ok, CUiIcon::None); }},
        {"about", [&] { m_frame->Execute(CommandId::About); }},
        {"open record", [&] { Board().AskOpenPath(path); }},
        {"save record", [&] { Board().AskSavePath("2026-01-02.kif", path); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPoint centre;
        WhenModal([&](QWidget* modal) {
            centre = modal->frameGeometry().center();
            EXPECT_TRUE(screen.contains(modal->frameGeometry())) << c.name;
            modal->close();
        });
        c.open();
        // Qt sets a dialog off by its guess of the window frame, at most 10 by 40 pixels.
        EXPECT_LE(std::abs(centre.x() - owner.x()), 12) << centre.x() << " " << owner.x();
        EXPECT_LE(std::abs(centre.y() - owner.y()), 42) << centre.y() << " " << owner.y();
    }
}

// The record commands' file dialogs: the open dialog's name box holds "*.kif", and the next
// dialog starts in the folder of the record opened last.
TEST_F(MainFrame, RecordDialogsStartInTheLastRecordFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString record = dir.filePath(QStringLiteral("f5d6c3.kif"));
    ASSERT_TRUE(QFile::copy(ORVALIS_SOURCE_DIR "/tests/records/data/f5d6c3.kif", record));
    QString folder, nameBox;
    const auto answer = [&](const QString& name) {
        WhenModal([&, name](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            folder = dialog->directory().absolutePath();
            QLineEdit* box = Child<QLineEdit>(dialog, "fileNameEdit");
            ASSERT_NE(box, nullptr);
            nameBox = box->text();
            if (name.isEmpty()) {
                dialog->reject();
            } else {
                box->setText(name);
                static_cast<QDialog*>(dialog)->accept();
            }
        });
    };
    answer(record);
    m_frame->Execute(CommandId::Open);
    EXPECT_EQ(folder, QDir::currentPath());
    EXPECT_EQ(nameBox, QStringLiteral("*.kif"));
    EXPECT_EQ(Board().Controller().Record().Length(), 3);

    answer(QString());
    m_frame->Execute(CommandId::Save);
    EXPECT_EQ(folder, dir.path());
    EXPECT_EQ(nameBox, QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ".kif");

    answer(QString());
    m_frame->Execute(CommandId::Open);
    EXPECT_EQ(folder, dir.path());
    EXPECT_EQ(nameBox, QStringLiteral("*.kif"));
}

// The help window: back, forward and the index by its buttons and by the browser keys, and
// closed by Escape and Ctrl+W.
TEST_F(MainFrame, HelpWindowGoesBackForwardAndHomeAndClosesWithItsKeys) {
    m_frame->setGeometry(400, 300, 420, 380);
    QApplication::processEvents();
    m_frame->Execute(CommandId::HelpUsing);
    auto* help = m_frame->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    // It first opens over the middle of the main window.
    const QPoint offset = help->frameGeometry().center() - m_frame->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 8) << offset.x() << " " << offset.y();
    // The pages' browser, or the window itself when it is a bare browser.
    auto* browser = qobject_cast<QTextBrowser*>(help);
    if (!browser) browser = help->findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    const auto activate = [help] {
        help->activateWindow();
        return QTest::qWaitFor([help] { return QApplication::activeWindow() == help; });
    };
    ASSERT_TRUE(activate());
    const auto page = [browser] { return browser->source().fileName(); };
    const auto action = [help](const char* name) {
        auto* found = help->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    };
    QAction* back = action("helpBack");
    QAction* forward = action("helpForward");
    QAction* home = action("helpHome");
    ASSERT_TRUE(back && forward && home);
    EXPECT_EQ(page(), QStringLiteral("using-help.html"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
    // The buttons are on the window's toolbar.
    for (QAction* a : {back, forward, home}) {
        bool onToolbar = false;
        for (QObject* owner : a->associatedObjects())
            if (qobject_cast<QToolBar*>(owner)) onToolbar = true;
        EXPECT_TRUE(onToolbar) << a->text().toStdString();
    }

    const auto key = [browser](QKeyCombination combination) {
        QTest::keyClick(browser, combination.key(), combination.keyboardModifiers());
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        const char* page;
        bool backEnabled, forwardEnabled;
    };
    const Step steps[] = {
        // Home is the index, not the page the window opened with.
        {"Alt+Home", [&] { key(Qt::ALT | Qt::Key_Home); }, "index.html", true, false},
        {"a link", [&] { browser->setSource(QUrl(QStringLiteral("keys.html"))); }, "keys.html",
         true, false},
        {"Alt+Left", [&] { key(Qt::ALT | Qt::Key_Left); }, "index.html", true, true},
        {"Alt+Left again", [&] { key(Qt::ALT | Qt::Key_Left); }, "using-help.html", false, true},
        {"Alt+Right", [&] { key(Qt::ALT | Qt::Key_Right); }, "index.html", true, true},
        {"forward button", [&] { forward->trigger(); }, "keys.html", true, false},
        {"back button", [&] { back->trigger(); }, "index.html", true, true},
        {"a link again", [&] { browser->setSource(QUrl(QStringLiteral("board.html"))); },
         "board.html", true, false},
        {"home button", [&] { home->trigger(); }, "index.html", true, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(page(), QString::fromLatin1(s.page));
        EXPECT_EQ(back->isEnabled(), s.backEnabled);
        EXPECT_EQ(forward->isEnabled(), s.forwardEnabled);
    }

    for (QKeyCombination closer : {QKeyCombination(Qt::Key_Escape), Qt::CTRL | Qt::Key_W}) {
        SCOPED_TRACE(QKeySequence(closer).toString().toStdString());
        m_frame->Execute(CommandId::Help);
        ASSERT_TRUE(activate());
        EXPECT_EQ(page(), QStringLiteral("index.html"));
        key(closer);
        EXPECT_FALSE(help->isVisible());
    }
}

// Over a main window in the screen's corner the help window stays whole on the screen.
TEST_F(MainFrame, HelpWindowStaysOnTheScreen) {
    m_frame->setGeometry(0, 0, 420, 380);
    QApplication::processEvents();
    m_frame->Execute(CommandId::Help);
    auto* help = m_frame->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(m_frame->screen()->availableGeometry().contains(help->frameGeometry()));
    EXPECT_EQ(help->frameGeometry().topLeft(), QPoint(0, 0));
}

TEST_F(MainFrame, ComputersPlayToTheEndWithTheThinkingThread) {
    m_settings.BlackPlayer = 1;
    m_settings.WhitePlayer = 1;
    m_settings.MultiThread = 1;
    ASSERT_TRUE(Board().Controller().Player(WHITE).Connect(ORVALIS_PROGRAM_DIR "/Rilo.btl"));
    CModalCloser closer;
    m_frame->Action(CommandId::Start)->trigger();
    CGameRecord& r = Board().Controller().Record();
    EXPECT_TRUE(r.IsGameOver());
    EXPECT_GE(closer.closed, 1);  // the result dialog (and any pass notices)
    EXPECT_EQ(Board().Controller().State().m_playing, 0);
    EXPECT_EQ(m_frame->windowTitle(), "Orvalis Version 1.33");
}

// Nimbo answers a click; its comment and value reach the status bar. With ClientJoseki off
// the program's book is not asked first, so the reply is Nimbo's own.
TEST_F(MainFrame, NimboAnswersAClickWithItsCommentAndValue) {
    {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        store.setValue(QStringLiteral("Nimbo/ClientJoseki"), 0);
    }
    m_settings.WhitePlayer = 1;
    m_settings.ShowState = 1;  // the value pane shows the last value
    ASSERT_TRUE(Board().Controller().Player(WHITE).Connect(ORVALIS_PROGRAM_DIR "/Nimbo.rvs"));
    m_frame->Action(CommandId::Start)->trigger();
    QTest::mouseClick(&Board(), Qt::LeftButton, {}, Centre(6, 5));
    CGameRecord& r = Board().Controller().Record();
    ASSERT_EQ(r.Length(), 2);
    EXPECT_TRUE(r.Move(1).color == WHITE);
    m_frame->RefreshCommandStates();
    // The first computed move of a game is judged by its value alone.
    const QStringList byValue = {QStringLiteral("敗勢です...."), QStringLiteral("不利です.."),
                                 QStringLiteral("勝勢です!!"), QStringLiteral("有利です!"),
                                 QStringLiteral("互角です")};
    EXPECT_TRUE(byValue.contains(m_frame->PaneText(0))) << m_frame->PaneText(0).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[+-]\\d+\\.\\d\\d$"))
                    .match(m_frame->PaneText(5))
                    .hasMatch())
        << m_frame->PaneText(5).toStdString();
    Board().Controller().Player(WHITE).Disconnect();
}

// The window as a user sees it after three moves: every square in the board's colour or in the
// colour of the disc the record holds there (the last move's with its dot in LastColor), and
// the record menu with an icon beside each
// command. ORVALIS_SCREENSHOT and ORVALIS_MENU_SCREENSHOT name files to keep the pictures in.
TEST_F(MainFrame, ScreenshotShowsTheBoardAsPlayed) {
    m_frame->Action(CommandId::Start)->trigger();
    for (const QPoint& move : {Centre(6, 5), Centre(3, 3), Centre(3, 5)})
        QTest::mouseClick(&Board(), Qt::LeftButton, {}, move);
    m_frame->RefreshCommandStates();
    const QImage shot = m_frame->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    if (const char* path = std::getenv("ORVALIS_SCREENSHOT")) {
        EXPECT_TRUE(shot.save(path));
    }
    // The settings hold colours as 0x00BBGGRR.
    const auto rgb = [](std::int32_t color) {
        return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    };
    const CGameRecord& r = Board().Controller().Record();
    ASSERT_EQ(r.Length(), 6);
    int discs = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            SCOPED_TRACE(SquareText(x, y));
            const int square = r.Get(x, y);
            const MoveEntry& last = r.Move(r.Current() - 1);
            const QRgb expected = x == last.x && y == last.y ? rgb(m_settings.LastColor)
                                  : square == BLACK          ? rgb(m_settings.FirstColor)
                                  : square == WHITE          ? rgb(m_settings.AfterColor)
                                                             : rgb(m_settings.BoardColor);
            discs += square != EMPTY;
            // The picture has device pixels, the window's geometry is in logical ones.
            const QPoint at = Board().mapTo(m_frame.get(), Centre(x, y)) * shot.devicePixelRatio();
            EXPECT_EQ(shot.pixel(at), expected) << at.x() << "," << at.y();
        }
    }
    EXPECT_EQ(discs, 10);
    // The record menu as it opens: each command's row shows its icon.
    QMenu* menu = nullptr;
    for (QObject* owner : m_frame->Action(CommandId::Undo)->associatedObjects())
        if (auto* m = qobject_cast<QMenu*>(owner); m && m->title() == "棋譜(&R)") menu = m;
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    QTest::qWait(50);
    const QImage menuShot = menu->grab().toImage();
    if (const char* path = std::getenv("ORVALIS_MENU_SCREENSHOT")) {
        EXPECT_TRUE(menuShot.save(path));
    }
    for (CommandId id : {CommandId::Undo, CommandId::First, CommandId::Paste, CommandId::Open}) {
        SCOPED_TRACE(static_cast<int>(id));
        const QRect row = menu->actionGeometry(m_frame->Action(id));
        ASSERT_FALSE(row.isEmpty());
        // The icon column is the row's left square: inside its border an icon puts well over a
        // dozen pixels off its most common colour (the menu's background), a row without one
        // none (the record-playback row has 0, the undo row 48).
        const qreal ratio = menuShot.devicePixelRatio();
        const QRect icon = QRect(row.topLeft() * ratio, QSize(row.height(), row.height()) * ratio)
                               .adjusted(2, 2, -2, -2);
        QMap<QRgb, int> counts;
        for (int y = icon.top(); y <= icon.bottom(); ++y)
            for (int x = icon.left(); x <= icon.right(); ++x) ++counts[menuShot.pixel(x, y)];
        int most = 0;
        for (int count : counts) most = std::max(most, count);
        const int drawn = icon.width() * icon.height() - most;
        EXPECT_GT(drawn, 12);
    }
    menu->close();
}

}  // namespace

// The whole board, its status bar and the toolbar's buttons in one row fit the window: at the
// size a first run takes and at the old fixed 540 by 400, with the graph shown and without.
TEST_F(MainFrame, WindowShowsTheWholeBoardToolbarAndStatusBarWithOrWithoutTheGraph) {
    const struct {
        const char* name;
        QSize size;
        bool graph;
        bool wholeToolbar;
    } cases[] = {
        {"default size", m_frame->DefaultSize(), false, true},
        {"default size with the graph", m_frame->DefaultSize(), true, true},
        {"540 by 400 with the graph", QSize(540, 400), true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (m_frame->GraphShown() != c.graph) m_frame->Execute(CommandId::ViewGraph);
        m_frame->resize(c.size);
        QTest::qWait(50);
        QApplication::processEvents();
        const int s = Board().SquareSize();
        const CPixelRect last = SquareRect(s, 8, 8);
        EXPECT_LE(last.bottom + 1, Board().height()) << "board " << Board().height();
        EXPECT_LE(last.right + 1, Board().width()) << "board " << Board().width();
        EXPECT_TRUE(m_frame->statusBar()->isVisible());
        EXPECT_LE(m_frame->statusBar()->geometry().bottom(), m_frame->height() - 1);
        if (c.wholeToolbar) {
            // The toolbar's arrow for buttons that do not fit stays hidden.
            for (QToolButton* button : m_frame->MainToolbar()->findChildren<QToolButton*>()) {
                if (button->objectName() == "qt_toolbar_ext_button") {
                    EXPECT_FALSE(button->isVisible());
                }
            }
        }
    }
}

// Where the screen has room, showing the graph makes the window taller and leaves the board as
// it was; hiding it gives the room back.
TEST_F(MainFrame, ShowingTheGraphGrowsTheWindowInsteadOfShrinkingTheBoard) {
    if (m_frame->GraphShown()) m_frame->Execute(CommandId::ViewGraph);
    m_frame->resize(m_frame->DefaultSize());
    QTest::qWait(50);
    const int square = Board().SquareSize();
    const int height = m_frame->height();
    m_frame->Execute(CommandId::ViewGraph);
    QTest::qWait(50);
    EXPECT_TRUE(m_frame->GraphShown());
    EXPECT_GT(m_frame->height(), height);
    EXPECT_GE(Board().SquareSize(), square - 1);
    m_frame->Execute(CommandId::ViewGraph);
    QTest::qWait(50);
    EXPECT_EQ(m_frame->height(), height);
    EXPECT_EQ(Board().SquareSize(), square);
}

// A second copy's file is opened at once, or, while a box is open, once it has closed; the
// path is shown as it came, as plain text.
TEST_F(MainFrame, AnotherCopysFileOpensWhenNoBoxIsInTheWay) {
    const QString path = QStringLiteral("/nonexistent/<b>棋譜</b>.kif");
    CSeenBox seen;
    SeeNextBox(seen);
    m_frame->TakeInstanceRequest(CInstanceRequest{path});
    EXPECT_EQ(seen.text, path + "が開けません");
    EXPECT_TRUE(seen.plain);

    // Asked while the About box is open: nothing opens over it.
    bool askedInside = false;
    WhenModal([&](QWidget* modal) {
        m_frame->TakeInstanceRequest(CInstanceRequest{path});
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), modal);
        askedInside = true;
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    m_frame->Execute(CommandId::About);
    EXPECT_TRUE(askedInside);
    // The idle update serves it: the box comes up within the next updates.
    QString later;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            later = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    look.start(20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !later.isEmpty(); }, 3000));
    EXPECT_EQ(later, path + "が開けません");
}
