// Nimbo's windows: the settings dialog and its checks, the message boxes, the look of its
// progress strip, and the built Nimbo.rvs opening them over a host window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "players/contract/RvsInterface.h"
#include "plugins/common/CPluginProgressStrip.h"
#include "plugins/nimbo/CNimboSettings.h"
#include "plugins/nimbo/CNimboSetupDialog.h"
#include "tests/plugins/nimbo/plugin/NimboModuleFixture.h"

namespace {

// Drives Nimbo's windows without a user: widgets are found by object name, filled in, and
// confirmed by calling accept or reject. Errors that go through a NimboErrorBox land in a
// CErrorLog, so they can be compared instead of blocking the run. Code that opens its own modal
// loop needs WhenModal called before it, because the queued work is what closes the dialog. The
// last test goes through the exports of the built module, with the stored configuration carrying
// the choices from setup to init and the main thread delivering events while a worker thinks.
struct CShownError {
    QString m_title;
    QString m_text;
};

// Records the error boxes instead of showing them.
struct CErrorLog {
    // One entry per box, in the order of the calls.
    std::vector<CShownError> m_shown;
    // The returned function holds a pointer to this log, so the log must outlive the dialog or
    // call that was given the box and must stay at its address.
    NimboErrorBox Box() {
        return [this](QWidget*, const QString& title, const QString& text) {
            m_shown.push_back({title, text});
        };
    }
};

// Notes every text the strip's edit is given: it connects to the edit at the first event the
// edit receives, which comes when the strip is shown and before any text is set.
struct CStripTexts : QObject {
    std::vector<QString> m_texts;
    // The edit already connected. Without this check each further event of the same edit would add
    // another connection, and one text would be recorded several times.
    QLineEdit* m_connected = nullptr;
    // Installed on qApp, it sees the events of all the main thread's objects, hence the test by
    // type and name. It returns false so that each event still reaches its receiver.
    bool eventFilter(QObject* object, QEvent*) override {
        auto* edit = qobject_cast<QLineEdit*>(object);
        if (edit != nullptr && edit != m_connected &&
            object->objectName() == QStringLiteral("1002")) {
            m_connected = edit;
            // With this object as the context, the connection ends when the recorder is destroyed.
            // Empty texts are dropped, so the first entry is the first real message.
            QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
                if (!text.isEmpty()) m_texts.push_back(text);
            });
        }
        return false;
    }
};

// The widget type has to fit as well as the name, since findChild matches both. A missing widget
// is recorded as a failure under its name.
template <typename Widget>
Widget* Find(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// Takes texts rather than ints, so that signs, blanks, letters and numbers too large for an int
// reach the dialog just as they would be typed.
void SetNumbers(QDialog& dialog, const char* depth, const char* kansaki, const char* hissho) {
    Find<QLineEdit>(dialog, "Depth")->setText(QString::fromUtf8(depth));
    Find<QLineEdit>(dialog, "KansakiDepth")->setText(QString::fromUtf8(kansaki));
    Find<QLineEdit>(dialog, "HisshoDepth")->setText(QString::fromUtf8(hissho));
}

// The numbers 6, 11 and 13 differ from the defaults 5, 12 and 14, so a dialog that ignored the
// settings it was given would fail here.
TEST(NimboDialog, OpensWithTheSettings) {
    CNimboSettings settings;
    settings.m_depth = 6;
    settings.m_kansakiDepth = 11;
    settings.m_hisshoDepth = 13;
    settings.m_showProgress = true;
    settings.m_useJoseki = true;
    settings.m_clientJoseki = false;
    settings.m_josekiFile = "/tmp/book.jsk";
    CNimboSetupDialog dialog(nullptr, settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("設定 - Nimbo"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "Depth")->text(), QStringLiteral("6"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "KansakiDepth")->text(), QStringLiteral("11"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "HisshoDepth")->text(), QStringLiteral("13"));
    EXPECT_TRUE(Find<QCheckBox>(dialog, "ShowProgress")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "MaemukiCut")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(dialog, "UseJoseki")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>(dialog, "ClientJoseki")->isChecked());
    EXPECT_EQ(Find<QLineEdit>(dialog, "JosekiFile")->text(), QStringLiteral("/tmp/book.jsk"));
    EXPECT_EQ(Find<QCheckBox>(dialog, "MaemukiCut")->text(),
              QStringLiteral("思考を高速化する（すこし弱くなる）(&M)"));
}

// Each preset keeps the same distances: the second number is the depth plus 7 and the third the
// depth plus 9, so Weak gives 3, 10, 12 and Strong gives 7, 14, 16.
TEST(NimboDialog, StrengthButtonsFillOnlyTheNumbers) {
    const struct {
        const char* button;
        const char* text;
        const char* depth;
        const char* kansaki;
        const char* hissho;
    } cases[] = {{"Weak", "弱い(&E)", "3", "10", "12"},
                 {"Normal", "普通(&N)", "5", "12", "14"},
                 {"Strong", "強い(&H)", "7", "14", "16"}};
    for (const auto& c : cases) {
        CNimboSettings settings;
        // 9 is the depth of none of the three presets, so a button that wrote straight into the
        // settings would be noticed.
        settings.m_depth = 9;
        settings.m_maemukiCut = true;
        CNimboSetupDialog dialog(nullptr, settings);
        // This switch is changed in the dialog, while MaemukiCut comes in through the settings; a
        // button must leave both kinds alone.
        Find<QCheckBox>(dialog, "ShowProgress")->setChecked(true);
        auto* button = Find<QPushButton>(dialog, c.button);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.text));
        // click() runs the connected slots before it returns, so the edits can be read at once
        // without an event loop.
        button->click();
        EXPECT_EQ(Find<QLineEdit>(dialog, "Depth")->text(), QLatin1String(c.depth));
        EXPECT_EQ(Find<QLineEdit>(dialog, "KansakiDepth")->text(), QLatin1String(c.kansaki));
        EXPECT_EQ(Find<QLineEdit>(dialog, "HisshoDepth")->text(), QLatin1String(c.hissho));
        // Nothing applied yet, the check boxes as they were.
        EXPECT_EQ(settings.m_depth, 9);
        EXPECT_TRUE(Find<QCheckBox>(dialog, "ShowProgress")->isChecked());
        EXPECT_TRUE(Find<QCheckBox>(dialog, "MaemukiCut")->isChecked());
    }
}

// Starts from numbers and switches away from their defaults. The Normal preset 5, 12, 14 passes
// all the checks, so accept stores it, while the two switches must come through unchanged.
TEST(NimboDialog, NormalAndOkRestoreTheDefaultNumbersButKeepTheSwitches) {
    CNimboSettings settings;
    settings.m_depth = 8;
    settings.m_kansakiDepth = 3;
    settings.m_hisshoDepth = 4;
    settings.m_maemukiCut = true;
    settings.m_clientJoseki = false;
    CErrorLog log;
    CNimboSetupDialog dialog(nullptr, settings, log.Box());
    Find<QPushButton>(dialog, "Normal")->click();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(log.m_shown.empty());
    EXPECT_EQ(settings.m_depth, 5);
    EXPECT_EQ(settings.m_kansakiDepth, 12);
    EXPECT_EQ(settings.m_hisshoDepth, 14);
    EXPECT_TRUE(settings.m_maemukiCut);
    EXPECT_FALSE(settings.m_clientJoseki);
}

// The depth must be at least 3, the second number at least 0, and the third at least the second. A
// number is stored as soon as it passes, so a later failure does not take it back: with 4, 10, 9
// the settings end as 4, 10 and the old 14. A number too large for an int is refused with the same
// message as letters.
TEST(NimboDialog, OkChecksTheNumbersInOrderAndAppliesThoseThatPassed) {
    const struct {
        const char* depth;
        const char* kansaki;
        const char* hissho;
        const char* message;  // null: all pass
        // The settings expected after accept. Where a check failed, its number and those after it
        // keep the defaults 5, 12 and 14.
        int appliedDepth, appliedKansaki, appliedHissho;
    } cases[] = {
        {"2", "12", "14", "探索する深さは 3 以上でなければなりません", 5, 12, 14},
        {"abc", "12", "14", "探索する深さは 3 以上でなければなりません", 5, 12, 14},
        {"4", "-1", "14", "完全先読みは 0 以上でなければなりません", 4, 12, 14},
        {"4", "10", "9", "必勝先読みは完全先読み以上でなければなりません", 4, 10, 14},
        {" 3", "0", "0", nullptr, 3, 0, 0},
        {"40", "30", "99", nullptr, 40, 30, 99},  // no upper limits
        {"+6", "7x", "8", nullptr, 6, 0, 8},      // a text that is not a number reads as 0
        {"99999999999", "1", "1", "探索する深さは 3 以上でなければなりません", 5, 12, 14},
    };
    for (const auto& c : cases) {
        CNimboSettings settings;
        CErrorLog log;
        CNimboSetupDialog dialog(nullptr, settings, log.Box());
        // Fixes the starting result, so that Rejected after a refused accept shows the dialog was
        // not closed as accepted.
        dialog.setResult(QDialog::Rejected);
        SetNumbers(dialog, c.depth, c.kansaki, c.hissho);
        // Switched on in every case: it must reach the settings only when all three numbers have
        // passed.
        Find<QCheckBox>(dialog, "UseJoseki")->setChecked(true);
        dialog.accept();
        const std::string label = std::string(c.depth) + " " + c.kansaki + " " + c.hissho;
        if (c.message != nullptr) {
            // Fatal, because the next lines read the first entry.
            ASSERT_EQ(log.m_shown.size(), 1u) << label;
            EXPECT_EQ(log.m_shown[0].m_title, QStringLiteral("Nimbo")) << label;
            EXPECT_EQ(log.m_shown[0].m_text, QString::fromUtf8(c.message)) << label;
            EXPECT_EQ(dialog.result(), QDialog::Rejected) << label << ": the dialog stays open";
            EXPECT_FALSE(settings.m_useJoseki) << label << ": switches wait for all checks";
        } else {
            EXPECT_TRUE(log.m_shown.empty()) << label;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << label;
            EXPECT_TRUE(settings.m_useJoseki) << label;
        }
        EXPECT_EQ(settings.m_depth, c.appliedDepth) << label;
        EXPECT_EQ(settings.m_kansakiDepth, c.appliedKansaki) << label;
        EXPECT_EQ(settings.m_hisshoDepth, c.appliedHissho) << label;
    }
}

// A cut at a plain byte limit between 258 and 260 could leave one or two bytes of the 87th
// character behind, and the name would no longer convert back to 86 whole characters.
TEST(NimboDialog, TheFileNameIsCutOnACharacterBoundary) {
    CNimboSettings settings;
    CNimboSetupDialog dialog(nullptr, settings);
    // 86 three-byte characters are 258 bytes; the next one would end at byte 261.
    Find<QLineEdit>(dialog, "JosekiFile")->setText(QString(90, QChar(0x5B9A)));
    dialog.accept();
    EXPECT_EQ(settings.m_josekiFile.size(), 258u);
    EXPECT_EQ(QString::fromStdString(settings.m_josekiFile), QString(86, QChar(0x5B9A)));
}

// Runs `work` once the next modal dialog runs its loop.
void WhenModal(std::function<void(QWidget*)> work) {
    // A zero timer fires only when an event loop runs, here the one of the modal dialog, so
    // WhenModal has to come before the blocking call. The work is captured by copy because it runs
    // after this function has returned, and it must close the dialog or the blocking call never
    // ends.
    QTimer::singleShot(0, qApp, [work] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        work(modal);
    });
}

// Both runs share the settings, the counter and the log, so one write at the end means that the
// cancelled run added none.
TEST(NimboSetup, CancelWritesNothingAndOkWritesOnce) {
    CNimboSettings settings;
    int writes = 0;
    // Takes the place of the real store: it counts the calls and reports success.
    const auto write = [&writes](const CNimboSettings&) {
        ++writes;
        return true;
    };
    CErrorLog log;
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    EXPECT_EQ(RunNimboSetup(nullptr, settings, write, log.Box()), 0);
    EXPECT_EQ(writes, 0);

    WhenModal([](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("Strong"))->click();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(RunNimboSetup(nullptr, settings, write, log.Box()), 1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(settings.m_depth, 7);
    EXPECT_TRUE(log.m_shown.empty());
}

// The result is 1 even though the write fails: it tells that the user confirmed, not that the
// settings were stored. The Weak depth 3 therefore stays in the settings.
TEST(NimboSetup, AFailedWriteIsReportedAndTheSettingsStayChanged) {
    CNimboSettings settings;
    CErrorLog log;
    WhenModal([](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("Weak"))->click();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(RunNimboSetup(
                  nullptr, settings, [](const CNimboSettings&) { return false; }, log.Box()),
              1);
    ASSERT_EQ(log.m_shown.size(), 1u);
    EXPECT_EQ(log.m_shown[0].m_title, QStringLiteral("Nimbo"));
    EXPECT_EQ(log.m_shown[0].m_text, QStringLiteral("レジストリへの登録に失敗しました"));
    EXPECT_EQ(settings.m_depth, 3);
}

TEST(NimboMessages, JosekiErrorsNameTheMissingFileOrTheBadLine) {
    const struct {
        int line;
        const char* text;
    } cases[] = {{0, "定石ファイルが見つかりません\nファイル名を確認して下さい"},
                 {7, "不正な定石です\n\nError Line: 7"}};
    for (const auto& c : cases) {
        CErrorLog log;
        ShowJosekiError(nullptr, c.line, log.Box());
        ASSERT_EQ(log.m_shown.size(), 1u);
        EXPECT_EQ(log.m_shown[0].m_title, QStringLiteral("Nimbo - 定石読み込み"));
        EXPECT_EQ(log.m_shown[0].m_text, QString::fromUtf8(c.text));
    }
}

// The strip's behaviour is tested with the shared pieces; here only that Nimbo's is the
// 24-pixel one that its edit fills.
TEST(NimboStrip, IsTwentyFourPixelsHighAndFilledByItsEdit) {
    QWidget host;
    host.setGeometry(100, 80, 400, 300);
    host.show();
    CPluginProgressStrip strip(kNimboProgressStrip);
    strip.Open(&host, true);
    QWidget* window = strip.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("NimboProgress"));
    // The strip is placed by the outer frame, title bar included, with a gap of 2 pixels. For a
    // frame at 100, 80 of 400 by 300 it starts at y = 80 + 300 + 2 = 382.
    const QRect frame = host.frameGeometry();
    EXPECT_EQ(window->geometry(),
              QRect(frame.x(), frame.y() + frame.height() + 2, frame.width(), 24));
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("1002"));
    ASSERT_NE(edit, nullptr);
    // A child's geometry is relative to its parent, so equality with the window's own rectangle
    // means that the edit covers it completely.
    EXPECT_EQ(edit->geometry(), window->rect());
    strip.Close();
}

// The built module over a host window, with its settings in this run's configuration.
class NimboModuleWindows : public NimboModuleFixture {
protected:
    void SetUp() override {
        NimboModuleFixture::SetUp();
        // A fatal failure in the fixture's SetUp only returns from that function, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        m_host.setGeometry(50, 50, 300, 300);
        m_host.show();
    }
    QWidget m_host;
};

// The steps depend on each other: the accepted setup stores a joseki file that does not exist,
// init reads that setting and reports it, and think then runs with the progress strip switched on.
TEST_F(NimboModuleWindows, SetupReportsJosekiErrorsAndShowsProgressWhileThinking) {
    const auto setup = Lookup<RvsSetupProc>("RvsSetup");
    const auto init = Lookup<RvsInitProc>("RvsInit");
    const auto finish = Lookup<RvsFinishProc>("RvsFinish");
    const auto think = Lookup<RvsThinkProc>("RvsThink");
    ASSERT_TRUE(setup && init && finish && think);

    WhenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("設定 - Nimbo"));
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(setup(&m_host), 0);

    WhenModal([](QWidget* dialog) {
        dialog->findChild<QCheckBox*>(QStringLiteral("ShowProgress"))->setChecked(true);
        dialog->findChild<QCheckBox*>(QStringLiteral("UseJoseki"))->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("JosekiFile"))
            ->setText(QStringLiteral("/nonexistent/joseki.jsk"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(setup(&m_host), 1);
    {
        // Opened only after setup has returned, so it reads what the module has stored. The depth
        // was not touched in the dialog, yet it is stored too, with its default 5.
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        EXPECT_EQ(store.value(QStringLiteral("Nimbo/ShowProgress")).toInt(), 1);
        EXPECT_EQ(store.value(QStringLiteral("Nimbo/JosekiFile")).toString(),
                  QStringLiteral("/nonexistent/joseki.jsk"));
        EXPECT_EQ(store.value(QStringLiteral("Nimbo/Depth")).toInt(), 5);
    }

    QString boxTitle;
    QString boxText;
    // Capturing by reference works because init returns only after the box is closed, while both
    // strings are still alive.
    WhenModal([&](QWidget* box) {
        boxTitle = box->windowTitle();
        // For a window of another class the text stays empty, and the comparison after init fails.
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            boxText = message->text();
            EXPECT_EQ(message->textFormat(), Qt::PlainText);
        }
        static_cast<QDialog*>(box)->accept();
    });
    EXPECT_EQ(init(&m_host), 1) << "connected all the same";
    EXPECT_EQ(boxTitle, QStringLiteral("Nimbo - 定石読み込み"));
    EXPECT_EQ(boxText, QStringLiteral("定石ファイルが見つかりません\nファイル名を確認して下さい"));

    // A move request on a worker thread, as the program makes it with MultiThread on: the
    // strip shows under the host while the search runs and is gone afterwards.
    const char* position = "*|---------------------------0*------*0---------------------------";
    // Tells the main thread when to stop delivering events. The reply itself is read only after
    // the join.
    std::atomic<bool> done{false};
    std::string reply;
    // Widgets belong to the main thread, so the search runs elsewhere and leaves this thread free
    // to deliver the strip's events.
    std::thread worker([&] {
        // The text is copied at once, before any later call into the module. A null pointer must
        // not be assigned to a std::string, hence the check.
        const char* text = think(&m_host, position);
        if (text != nullptr) reply = text;
        done = true;
    });
    CStripTexts seen;
    // Installing the filter after the worker has started misses nothing, since events of
    // main-thread objects are delivered only when this thread processes them.
    qApp->installEventFilter(&seen);
    while (!done) QCoreApplication::processEvents();
    worker.join();
    // Delivers what was still queued when the search ended, while the recorder is listening.
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&seen);
    const std::vector<QString>& texts = seen.m_texts;
    QCoreApplication::processEvents();
    // Fatal, because the third character is read next. A null answer has left the reply empty and
    // also stops here.
    ASSERT_GE(reply.size(), 3u);
    EXPECT_EQ(reply[2], '|');
    ASSERT_FALSE(texts.empty());
    // The joseki message comes first even though init could not find the file.
    EXPECT_EQ(texts.front(), QStringLiteral("定石を調べています..."));
    // The later texts depend on how the search goes, so they are checked by their form only.
    for (const QString& text : texts)
        EXPECT_TRUE(text == QStringLiteral("定石を調べています...") ||
                    text.startsWith(QStringLiteral("KMH(depth = ")) ||
                    text.contains(QStringLiteral("を開始します")) ||
                    text.contains(QStringLiteral("を調べています")))
            << text.toStdString();
    // Checked before finish is called, so it is the end of thinking that must have removed the
    // strip.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_NE(top->objectName(), QStringLiteral("NimboProgress")) << "destroyed";
    finish(&m_host);
}

}  // namespace
