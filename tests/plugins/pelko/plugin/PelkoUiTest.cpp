// Pelko's windows: the settings dialog and its checks, the error boxes, the look of its
// progress strip, and the built Pelko.rvs opening them over a host window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "encoding/Cp932.h"
#include "players/contract/RvsInterface.h"
#include "plugins/common/CPluginProgressStrip.h"
#include "plugins/pelko/CPelkoSettings.h"
#include "plugins/pelko/CPelkoSetupDialog.h"
#include "tests/plugins/pelko/plugin/PelkoModuleFixture.h"

namespace {

// Records the error boxes instead of showing them.
struct CErrorLog {
    std::vector<QString> m_shown;
    // The returned function keeps a pointer to this log, so the log must outlive every dialog that
    // holds the box.
    PelkoErrorBox Box() {
        return [this](QWidget*, const QString& text) { m_shown.push_back(text); };
    }
};

// Notes every text the strip's edit is given: it connects to the edit at the first event the
// edit receives, which comes when the strip is shown and before any text is set.
struct CStripTexts : QObject {
    std::vector<QString> m_texts;
    // Stops a second connection to the same edit, which would record each text twice. Left null,
    // it tells the tests that no strip appeared.
    QLineEdit* m_connected = nullptr;
    // Installed on the application, the filter sees the events of all its objects, so the edit can
    // be caught although the module creates it inside a blocking call.
    bool eventFilter(QObject* object, QEvent*) override {
        auto* edit = qobject_cast<QLineEdit*>(object);
        if (edit != nullptr && edit != m_connected &&
            object->objectName() == QStringLiteral("1002")) {
            m_connected = edit;
            QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) {
                // Clearing the edit also sends textChanged; empty texts are left out so that the
                // first and last entries are real messages.
                if (!text.isEmpty()) m_texts.push_back(text);
            });
        }
        // Only watches: false lets every event go on to its receiver.
        return false;
    }
};

// Looks a child up by both its type and its object name. The check is EXPECT_NE because
// GoogleTest's fatal assertions cannot be used in a function that returns a value.
template <typename Widget>
Widget* Find(QWidget& parent, const char* name) {
    auto* widget = parent.findChild<Widget*>(QString::fromUtf8(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(PelkoDialog, OpensWithTheSettingsAndItsTexts) {
    CPelkoSettings settings;
    // Values other than the defaults, so the edits can show them only if the dialog really read
    // the settings it was given.
    settings.m_depth = 6;
    settings.m_perfect = 14;
    settings.m_showProgress = false;
    CPelkoSetupDialog dialog(nullptr, settings);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pelko RVS オプション設定"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "1003")->text(), QStringLiteral("6"));
    EXPECT_EQ(Find<QLineEdit>(dialog, "1004")->text(), QStringLiteral("14"));
    auto* show = Find<QCheckBox>(dialog, "1008");
    EXPECT_EQ(show->text(), QStringLiteral("思考の表示　"));
    EXPECT_FALSE(show->isChecked());
    auto* joseki = Find<QCheckBox>(dialog, "1005");
    EXPECT_EQ(joseki->text(), QStringLiteral("定石の利用"));
    EXPECT_TRUE(joseki->isChecked());
    EXPECT_EQ(Find<QPushButton>(dialog, "Cancel")->text(), QStringLiteral("ｷｬﾝｾﾙ"));
    // Each step up in strength adds 3 to both numbers, from 2 and 10 up to 11 and 19.
    const struct {
        const char* id;
        const char* text;
        const char* depth;
        const char* perfect;
    } presets[] = {{"1016", "初級", "2", "10"},
                   {"1019", "中級", "5", "13"},
                   {"1020", "上級", "8", "16"},
                   {"1021", "名人", "11", "19"}};
    for (const auto& p : presets) {
        auto* button = Find<QPushButton>(dialog, p.id);
        EXPECT_EQ(button->text(), QString::fromUtf8(p.text));
        button->click();
        EXPECT_EQ(Find<QLineEdit>(dialog, "1003")->text(), QLatin1String(p.depth));
        EXPECT_EQ(Find<QLineEdit>(dialog, "1004")->text(), QLatin1String(p.perfect));
        // The dialog was opened with depth 6, which must stay until OK is accepted.
        EXPECT_EQ(settings.m_depth, 6) << "a strength button only fills the edits";
    }
}

// OK takes the two numbers one after the other: the depth is checked and stored before the perfect
// number is looked at, and the check boxes are taken over only when both have passed.
TEST(PelkoDialog, OkChecksDepthThenPerfect) {
    const char* depthMessage = "１～１６までの現実的な数値でなければなりません";
    const char* perfectMessage = "１～２４までの現実的な数値でなければなりません";
    // The last two columns are the settings after OK, starting from 2 and 10. With "16" and "25"
    // the depth becomes 16 although the second number is refused, while "17" leaves both
    // unchanged. Text that is no number gets the same message as one out of range, and a leading
    // blank is accepted.
    const struct {
        const char* depth;
        const char* perfect;
        const char* message;  // null: both pass
        int appliedDepth, appliedPerfect;
    } cases[] = {
        {"17", "10", depthMessage, 2, 10}, {"0", "10", depthMessage, 2, 10},
        {"x", "10", depthMessage, 2, 10},  {"16", "25", perfectMessage, 16, 10},
        {"3", "0", perfectMessage, 3, 10}, {"1", "1", nullptr, 1, 1},
        {" 16", "24", nullptr, 16, 24},
    };
    for (const auto& c : cases) {
        CPelkoSettings settings;
        // Declared before the dialog, so it is destroyed after it and the box never points to a
        // dead log.
        CErrorLog log;
        CPelkoSetupDialog dialog(nullptr, settings, log.Box());
        // Sets a known starting result, so that Accepted can only come from the accept call below.
        dialog.setResult(QDialog::Rejected);
        Find<QLineEdit>(dialog, "1003")->setText(QString::fromUtf8(c.depth));
        Find<QLineEdit>(dialog, "1004")->setText(QString::fromUtf8(c.perfect));
        // The default is on, so turning it off shows whether the switches were taken over.
        Find<QCheckBox>(dialog, "1005")->setChecked(false);
        // Called directly, without showing the dialog or running an event loop.
        dialog.accept();
        const std::string label = std::string(c.depth) + " " + c.perfect;
        if (c.message != nullptr) {
            // Exactly one box: the checks stop at the first number that fails.
            ASSERT_EQ(log.m_shown.size(), 1u) << label;
            EXPECT_EQ(log.m_shown[0], QString::fromUtf8(c.message)) << label;
            EXPECT_EQ(dialog.result(), QDialog::Rejected) << label << ": the dialog stays open";
            EXPECT_TRUE(settings.m_useJoseki) << label << ": the switches wait for both checks";
        } else {
            EXPECT_TRUE(log.m_shown.empty()) << label;
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << label;
            EXPECT_FALSE(settings.m_useJoseki) << label;
        }
        EXPECT_EQ(settings.m_depth, c.appliedDepth) << label;
        EXPECT_EQ(settings.m_perfect, c.appliedPerfect) << label;
    }
}

// Runs `work` once the next modal dialog runs its loop.
void WhenModal(std::function<void(QWidget*)> work) {
    // The timer cannot fire before an event loop runs, and the next one is the dialog's own. So
    // this must be called before the blocking call, once for each dialog. `work` is captured by
    // copy because this function has returned by the time it runs.
    QTimer::singleShot(0, qApp, [work] {
        QWidget* modal = QApplication::activeModalWidget();
        // In the timer's function a fatal failure leaves only that function, so `work` is never
        // called with a null dialog.
        ASSERT_NE(modal, nullptr);
        work(modal);
    });
}

// Follows one settings object through three runs: cancelled, accepted, and accepted with a store
// that fails.
TEST(PelkoSetup, CancelWritesNothingMasterAndOkWritesOnce) {
    CPelkoSettings settings;
    int writes = 0;
    const auto write = [&writes](const CPelkoSettings&) {
        ++writes;
        return true;
    };
    CErrorLog log;
    WhenModal([](QWidget* dialog) {
        // A preset is clicked first so that Cancel has changed edits to throw away; the depth must
        // still be 2 afterwards.
        dialog->findChild<QPushButton*>(QStringLiteral("1021"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
    });
    EXPECT_EQ(RunPelkoSetup(nullptr, settings, write, log.Box()), 0);
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(settings.m_depth, 2);

    WhenModal([](QWidget* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("1021"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("OK"))->click();
    });
    // The return value is 1 for OK and 0 for Cancel.
    EXPECT_EQ(RunPelkoSetup(nullptr, settings, write, log.Box()), 1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(settings.m_depth, 11);
    EXPECT_EQ(settings.m_perfect, 19);
    EXPECT_TRUE(log.m_shown.empty());

    // The edits still hold valid numbers from the run before, so accepting without a change passes
    // both checks and reaches the writer.
    WhenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
    // A failed write does not turn OK into a cancel: the result is still 1, and the failure is
    // reported through the error box.
    EXPECT_EQ(RunPelkoSetup(
                  nullptr, settings, [](const CPelkoSettings&) { return false; }, log.Box()),
              1);
    ASSERT_EQ(log.m_shown.size(), 1u);
    EXPECT_EQ(log.m_shown[0], QStringLiteral("レジストリへの登録に失敗しました"));
}

TEST(PelkoMessages, ErrorBoxIsTitledErrorWithAnErrorIcon) {
    QString title;
    // Starts at a value other than the expected one, so a dialog that is no QMessageBox fails the
    // icon check below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Capturing by reference works because ShowPelkoError blocks until the box closes, so both
    // variables are alive when this runs.
    WhenModal([&](QWidget* box) {
        title = box->windowTitle();
        if (auto* message = qobject_cast<QMessageBox*>(box)) icon = message->icon();
        // Closes the box; without this ShowPelkoError would never return.
        static_cast<QDialog*>(box)->accept();
    });
    ShowPelkoError(nullptr, QStringLiteral("x"));
    EXPECT_EQ(title, QStringLiteral("ｴﾗｰ"));
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST(PelkoStrip, IsTwentyPixelsHighWithTheEditTwoPixelsSmaller) {
    QWidget host;
    host.setGeometry(100, 80, 400, 300);
    host.show();
    CPluginProgressStrip strip(kPelkoProgressStrip);
    strip.Open(&host, true);
    QWidget* window = strip.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("PelkoProgress"));
    // Read after show and taken from the frame, since a window manager may add borders and a title
    // bar to the 400 by 300 asked for.
    const QRect frame = host.frameGeometry();
    // The strip lies 2 pixels below the host's frame and is as wide as it. For a frame at 100, 80
    // of 400 by 300 that is x 100, y 80 + 300 + 2 = 382, width 400 and height 20, which leaves an
    // edit of 398 by 18.
    EXPECT_EQ(window->geometry(),
              QRect(frame.x(), frame.y() + frame.height() + 2, frame.width(), 20));
    auto* edit = window->findChild<QLineEdit*>(QStringLiteral("1002"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->size(), QSize(frame.width() - 2, 18));
    strip.Close();
}

// The built module over a host window, with its settings in this run's configuration.
class PelkoModuleWindows : public PelkoModuleFixture {
protected:
    void SetUp() override {
        PelkoModuleFixture::SetUp();
        // The fixture's assertion returns only from its own SetUp, so a module that failed to load
        // has to be noticed here again.
        if (HasFatalFailure()) return;
        m_host.setGeometry(50, 50, 300, 300);
        m_host.show();
    }
    QWidget m_host;
};

bool StripExists() {
    // The list also holds hidden windows, so a strip that was merely hidden and not destroyed
    // would still be found.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("PelkoProgress")) return true;
    return false;
}

// The steps build on each other: a cancelled setup, an accepted one that turns the book off, then
// a search and a forced move using those settings in the same loaded module.
TEST_F(PelkoModuleWindows, SetupWritesTheStoreAndTheStripShowsOnlyDuringASearch) {
    const auto setup = Lookup<RvsSetupProc>("RvsSetup");
    const auto think = Lookup<RvsThinkProc>("RvsThink");
    ASSERT_TRUE(setup && think);

    WhenModal([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Pelko RVS オプション設定"));
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_EQ(setup(&m_host), 0);
    // A new QSettings object reads the store itself, not anything the module keeps in memory.
    EXPECT_FALSE(QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS"))
                     .contains(QStringLiteral("Pelko/Depth")))
        << "Cancel writes nothing";

    WhenModal([](QWidget* dialog) {
        // Without this the start position would be answered from the opening lines, and no strip
        // would appear.
        dialog->findChild<QCheckBox*>(QStringLiteral("1005"))->setChecked(false);
        // This preset fills in 5 and 13, the numbers looked for in the store below.
        dialog->findChild<QPushButton*>(QStringLiteral("1019"))->click();
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(setup(&m_host), 1);
    {
        QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
        EXPECT_EQ(store.value(QStringLiteral("Pelko/Depth")).toInt(), 5);
        EXPECT_EQ(store.value(QStringLiteral("Pelko/Perfect")).toInt(), 13);
        EXPECT_EQ(store.value(QStringLiteral("Pelko/ShowProgress")).toInt(), 1);
        EXPECT_EQ(store.value(QStringLiteral("Pelko/UseJoseki")).toInt(), 0);
    }

    // The book is off now: the start position is searched, with the strip under the host.
    const char* start = "*|---------------------------0*------*0---------------------------";
    CStripTexts seen;
    // Installed only around the call, so nothing but this search is recorded, and removed before
    // the filter object goes out of scope.
    qApp->installEventFilter(&seen);
    const std::string reply = Cp932ToUtf8(think(&m_host, start));
    qApp->removeEventFilter(&seen);
    EXPECT_EQ(reply.find("|Pelko  "), 2u) << reply;
    EXPECT_NE(seen.m_connected, nullptr) << "the strip was shown";
    ASSERT_FALSE(seen.m_texts.empty());
    // The order of the texts follows the search: the ordering phase comes first and the midgame
    // phase last.
    EXPECT_EQ(seen.m_texts.front(), QStringLiteral("順序づけ探索"));
    EXPECT_TRUE(seen.m_texts.back().startsWith(QStringLiteral("中盤探索： ")))
        << seen.m_texts.back().toStdString();
    EXPECT_FALSE(StripExists()) << "gone after the search";

    // A forced move needs no search and shows no strip.
    CStripTexts forcedSeen;
    qApp->installEventFilter(&forcedSeen);
    // Black's only stone, a1, has a single white neighbour, b1, so c1 is the one legal move; the
    // other white stone cannot be flanked.
    const char* forced = "*|*0------------------------------------0-------------------------";
    EXPECT_EQ(Cp932ToUtf8(think(&m_host, forced)), "C1|Pelko  指定打ちだね。|0.000000");
    qApp->removeEventFilter(&forcedSeen);
    // Still null, so no edit of the strip received a single event during the call.
    EXPECT_EQ(forcedSeen.m_connected, nullptr);
    // Leaves the store empty again for tests that expect no settings.
    QSettings(QStringLiteral("Tindwell"), QStringLiteral("RVS")).remove(QStringLiteral("Pelko"));
}

}  // namespace
