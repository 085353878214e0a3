// The bridge's settings dialog.
#include "plugins/bridge/CBridgeSetupDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "plugins/bridge/CBridgeEngine.h"

namespace orvalis::bridge {

namespace {

// A number box with the range of the setting's row.
QSpinBox* Number(int CBridgeSettings::*member, int value, const char* zeroText) {
    // The row is found by member pointer, so the box takes the same limits that the table declares
    // and TimeoutMs clamps to.
    const CPluginSetting<CBridgeSettings>& row = PluginSettingOf(kBridgeSettingTable, member);
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromUtf8(row.name));
    // The range must come before the value: a new QSpinBox allows 0 to 99, so a timeout of 120 set
    // first would be cut to 99.
    box->setRange(row.minimum, row.maximum);
    box->setValue(value);
    // Qt shows the special text in place of the minimum. For depth and seconds that minimum is 0,
    // which leaves the choice to the engine; the timeout starts at 1, a real value, and passes
    // null.
    if (zeroText != nullptr)
        box->setSpecialValueText(QCoreApplication::translate("CBridgeSetupDialog", zeroText));
    return box;
}

}  // namespace

// Builds the widgets from the given settings and keeps a copy in m_base for Chosen to start from.
// Nothing is stored from here; the caller reads Chosen after the dialog is accepted.
CBridgeSetupDialog::CBridgeSetupDialog(QWidget* parent, const std::string& group,
                                       const CBridgeSettings& settings)
    : QDialog(parent), m_base(settings) {
    setWindowTitle(QCoreApplication::translate("CBridgeSetupDialog", "設定 - ") +
                   QString::fromStdString(group));
    setObjectName(QString::fromUtf8("BridgeSetup"));

    m_command = new QLineEdit(QString::fromStdString(settings.m_command));
    m_command->setObjectName(QString::fromUtf8("Command"));
    m_command->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 40);
    // Only a hint: text() does not return a placeholder, so a command left blank stays empty.
    m_command->setPlaceholderText(QString::fromUtf8("/usr/games/gtp-rhino -l 4"));
    m_protocol = new QComboBox;
    m_protocol->setObjectName(QString::fromUtf8("Protocol"));
    // The order of the items matters, since Chosen turns index 1 into NBoard and anything else
    // into GTP.
    m_protocol->addItem(QString::fromUtf8("GTP"));
    m_protocol->addItem(QString::fromUtf8("NBoard"));
    m_protocol->setCurrentIndex(settings.Protocol() == CBridgeProtocol::Nboard ? 1 : 0);
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; Number does the lookup.
    m_depth = Number(&CBridgeSettings::m_depth, settings.m_depth,
                     QT_TRANSLATE_NOOP("CBridgeSetupDialog", "エンジンの設定"));
    m_seconds = Number(&CBridgeSettings::m_moveSeconds, settings.m_moveSeconds,
                       QT_TRANSLATE_NOOP("CBridgeSetupDialog", "エンジンの設定"));
    m_name = new QLineEdit(QString::fromStdString(settings.m_name));
    m_name->setObjectName(QString::fromUtf8("Name"));
    // A longer name already in the box is cut at once, and Chosen then returns the cut one.
    m_name->setMaxLength(80);
    m_timeout = Number(&CBridgeSettings::m_timeout, settings.m_timeout, nullptr);

    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("CBridgeSetupDialog", "コマンドライン(&L):"),
                 m_command);
    form->addRow(QCoreApplication::translate("CBridgeSetupDialog", "プロトコル(&P):"), m_protocol);
    form->addRow(QCoreApplication::translate("CBridgeSetupDialog", "読みの深さ (NBoard)(&D):"),
                 m_depth);
    form->addRow(QCoreApplication::translate("CBridgeSetupDialog", "1手の秒数 (GTP)(&S):"),
                 m_seconds);
    form->addRow(QCoreApplication::translate("CBridgeSetupDialog", "表示名(&N):"), m_name);
    form->addRow(QCoreApplication::translate("CBridgeSetupDialog", "1手の制限時間 (秒)(&T):"),
                 m_timeout);

    auto* test = new QPushButton(QCoreApplication::translate("CBridgeSetupDialog", "テスト"));
    test->setObjectName(QString::fromUtf8("Test"));
    // Push buttons in a dialog are auto-default; without this, Enter could start the test when
    // this button has the focus, instead of pressing OK.
    test->setAutoDefault(false);
    m_result = new QLabel;
    m_result->setObjectName(QString::fromUtf8("TestResult"));
    m_result->setTextFormat(Qt::PlainText);  // the engine's words, never markup
    m_result->setWordWrap(true);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    connect(test, &QPushButton::clicked, this, [this] { RunTest(); });
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(test);
    testRow->addWidget(m_result, 1);

    auto* buttons = new QDialogButtonBox;
    auto* ok = buttons->addButton(QString::fromUtf8("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QString::fromUtf8("OK"));
    ok->setDefault(true);
    auto* cancel =
        buttons->addButton(QCoreApplication::translate("CBridgeSetupDialog", "キャンセル"),
                           QDialogButtonBox::RejectRole);
    cancel->setObjectName(QString::fromUtf8("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Installing the layout on the dialog makes it the parent of the widgets created above without
    // one, so they are destroyed with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(testRow);
    layout->addWidget(buttons);
}

CBridgeSettings CBridgeSetupDialog::Chosen() const {
    // Starting from m_base lets a setting that has no widget here pass through unchanged.
    CBridgeSettings chosen = m_base;
    chosen.m_command = m_command->text().trimmed().toStdString();
    chosen.m_protocol = m_protocol->currentIndex() == 1 ? 1 : 0;
    chosen.m_depth = m_depth->value();
    chosen.m_moveSeconds = m_seconds->value();
    // A name of blanks only becomes empty, which selects the library's own name.
    chosen.m_name = m_name->text().trimmed().toStdString();
    chosen.m_timeout = m_timeout->value();
    return chosen;
}

// Runs on the GUI thread and blocks it until the probe returns, working on a copy of the dialog's
// values so that the shortened time limit never reaches the timeout box.
QString CBridgeSetupDialog::RunTest() {
    m_result->setText(QCoreApplication::translate("CBridgeSetupDialog", "起動しています..."));
    // setText only schedules a repaint, and no event is handled while the probe blocks, so the
    // label is painted now.
    m_result->repaint();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    CBridgeSettings chosen = Chosen();
    // The test need not wait as long as a game may.
    if (chosen.m_timeout > 10) chosen.m_timeout = 10;
    // A separate engine object, so the one the routine uses for play is not touched by the test.
    CBridgeEngine engine;
    std::string name, version, error;
    const bool ok = engine.Probe(chosen, name, version, error);
    // Override cursors stack, so each one set needs its own restore; a return added before this
    // line would leave the wait cursor on.
    QGuiApplication::restoreOverrideCursor();
    // A name "Rhino" with version "1.2" shows as "成功: Rhino 1.2"; without a version the trailing
    // space is left out too.
    const QString text =
        ok ? QCoreApplication::translate("CBridgeSetupDialog", "成功: ") +
                 QString::fromStdString(name) +
                 (version.empty() ? QString()
                                  : QString::fromUtf8(" ") + QString::fromStdString(version))
           : QCoreApplication::translate("CBridgeSetupDialog", "失敗: ") +
                 QString::fromStdString(error);
    m_result->setText(text);
    return text;
}

int RunBridgeSetup(QWidget* window, const std::string& group, CBridgeSettings& settings,
                   const std::function<bool(const CBridgeSettings&)>& write) {
    CBridgeSetupDialog dialog(window, group, settings);
    // exec returns once the dialog closes; anything but OK leaves `settings` untouched.
    if (dialog.exec() != QDialog::Accepted) return 0;
    // Assigned before the write, so the new values apply in memory even when storing them fails.
    settings = dialog.Chosen();
    // An empty `write` is skipped, since calling an empty std::function throws.
    if (write && !write(settings)) {
        QMessageBox box(
            QMessageBox::Critical, QCoreApplication::translate("CBridgeSetupDialog", "エラー"),
            QCoreApplication::translate("CBridgeSetupDialog", "レジストリへの登録に失敗しました"),
            QMessageBox::Ok, window);
        box.exec();
    }
    // Also reached after a failed write: the result tells that OK was chosen, not that the values
    // were stored.
    return 1;
}

}  // namespace orvalis::bridge
