// The About box's user name: USER, then LOGNAME, then the system's user database, each only
// when it gives a name; and the box showing it.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <optional>

#include "tests/ui/dialogs/DialogTestSupport.h"
#include "ui/CBoardWnd.h"
#include "ui/frame/AccountName.h"
#include "ui/frame/CMainFrame.h"
#include "ui/frame/CommandTable.h"

namespace {

// Sets (or with nullopt removes) an environment variable for the lifetime of the object.
class CScopedVariable {
public:
    // The old value is saved before the new one is set. An unset variable is saved as nullopt,
    // which keeps it apart from one set to an empty value.
    CScopedVariable(const char* name, std::optional<QByteArray> value)
        : m_name(name),
          m_saved(qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name))
                                                  : std::nullopt) {
        Set(value);
    }
    // Puts back the old value, or removes the variable if it did not exist before.
    ~CScopedVariable() { Set(m_saved); }

private:
    void Set(const std::optional<QByteArray>& value) {
        if (value)
            qputenv(m_name, *value);
        else
            qunsetenv(m_name);
    }
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* m_name;
    std::optional<QByteArray> m_saved;
};

// The account's name as the system's own tool reports it.
QString SystemUserName() {
    QProcess id;
    id.start(QStringLiteral("id"), {QStringLiteral("-un")});
    // Gives an empty string if the tool does not start, takes longer than ten seconds or reports
    // an error. Callers must check for that before they compare.
    if (!id.waitForFinished(10000) || id.exitCode() != 0) return {};
    return QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
}

TEST(AccountUserName, TakesTheFirstNameThatIsSet) {
    // Asked of the system and not of the environment, so it can serve as the expected value when
    // both variables give nothing.
    const QString system = SystemUserName();
    ASSERT_FALSE(system.isEmpty()) << "this account has no name in the user database";
    struct Case {
        const char* name;
        std::optional<QByteArray> user, logname;
        QString expected;
    };
    const Case cases[] = {
        {"both set", "alice", "bob", QStringLiteral("alice")},
        {"only LOGNAME", std::nullopt, "bob", QStringLiteral("bob")},
        {"USER empty", "", "bob", QStringLiteral("bob")},
        {"neither", std::nullopt, std::nullopt, system},
        {"both empty", "", "", system},
        {"a name in UTF-8", "山田", std::nullopt, QStringLiteral("山田")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both objects live for one round of the loop, so each case starts from the real
        // environment.
        CScopedVariable user("USER", c.user);
        CScopedVariable logname("LOGNAME", c.logname);
        EXPECT_EQ(AccountUserName(), c.expected);
    }
}

TEST(AboutBox, ShowsTheAccountNameWithoutUserOrLogname) {
    const QString system = SystemUserName();
    ASSERT_FALSE(system.isEmpty());
    // These two must stay in scope until the box has been shown, since the name is looked up under
    // them.
    CScopedVariable user("USER", std::nullopt);
    CScopedVariable logname("LOGNAME", std::nullopt);
    DeleteAllSettings();
    CSettings settings;
    settings.Load(ORVALIS_PROGRAM_DIR);
    CMainFrame frame(settings, ORVALIS_PROGRAM_DIR);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    // The checks in the callback run only if a box opens; this flag makes the test fail if none
    // does.
    bool seen = false;
    WhenModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("バージョン情報"));
        EXPECT_TRUE(box->informativeText().endsWith(QStringLiteral("\nユーザー名: ") + system))
            << box->informativeText().toStdString();
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (!label->text().isEmpty()) {
                // Plain text keeps a user name containing markup characters from being
                // interpreted.
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
            }
        seen = true;
        // Closes the box, which lets the blocked Execute call below return.
        box->button(QMessageBox::Ok)->click();
    });
    frame.Execute(CommandId::About);
    EXPECT_TRUE(seen);
    frame.close();
}

}  // namespace
