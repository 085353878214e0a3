// The settings dialog "Pelko RVS オプション設定" and Pelko's error boxes.
#include "plugins/pelko/CPelkoSetupDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <limits>

namespace {

// Any text can be typed, since no validator is set; ReadPelkoNumber and ApplyPelkoNumbers judge it
// when OK is pressed. The edit has no parent until the dialog's layout takes it in.
QLineEdit* NumberEdit(const char* name, int value) {
    auto* edit = new QLineEdit(QString::number(value));
    edit->setObjectName(QString::fromUtf8(name));
    return edit;
}

// Looks a setting up by its member pointer, so labels and allowed ranges come from the table that
// also holds the defaults.
const CPluginSetting<CPelkoSettings>& Row(auto member) {
    return PluginSettingOf(kPelkoSettingTable, member);
}

// A check box with the label of its setting's row.
QCheckBox* Switch(const char* name, bool CPelkoSettings::*member, bool on) {
    auto* box = new QCheckBox(QCoreApplication::translate("CPelkoSetupDialog", Row(member).label));
    box->setObjectName(QString::fromUtf8(name));
    box->setChecked(on);
    return box;
}

}  // namespace

int ReadPelkoNumber(const QString& text) {
    bool ok = false;
    // Parsing in 64 bits lets the range test below catch numbers that a plain cast would wrap:
    // "4294967298" would become 2, a valid depth, but reads as 0. As both settings start at 1,
    // that 0 then fails the check like unreadable text does.
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

// The order matters: a bad depth returns before anything is stored, while a bad perfect leaves the
// new depth in place. With 5 and 30, m_depth becomes 5, m_perfect keeps its old value and the
// result is Perfect.
CPelkoNumbersCheck ApplyPelkoNumbers(int depth, int perfect, CPelkoSettings& settings) {
    const auto outside = [](const CPluginSetting<CPelkoSettings>& row, int value) {
        return value < row.minimum || value > row.maximum;
    };
    if (outside(Row(&CPelkoSettings::m_depth), depth)) return CPelkoNumbersCheck::Depth;
    settings.m_depth = depth;
    if (outside(Row(&CPelkoSettings::m_perfect), perfect)) return CPelkoNumbersCheck::Perfect;
    settings.m_perfect = perfect;
    return CPelkoNumbersCheck::Passed;
}

// Returns the untranslated source text, which accept() passes to translate(). The limits are
// written out in the messages, so a changed range in kPelkoSettingTable needs a changed text here
// too.
const char* PelkoCheckMessage(CPelkoNumbersCheck check) {
    switch (check) {
        case CPelkoNumbersCheck::Depth:
            return QT_TRANSLATE_NOOP("CPelkoSetupDialog",
                                     "１～１６までの現実的な数値でなければなりません");
        case CPelkoNumbersCheck::Perfect:
            return QT_TRANSLATE_NOOP("CPelkoSetupDialog",
                                     "１～２４までの現実的な数値でなければなりません");
        case CPelkoNumbersCheck::Passed:
            break;
    }
    return "";
}

void ShowPelkoError(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("CPelkoSetupDialog", "ｴﾗｰ"),
                    text, QMessageBox::Ok, parent);
    // Without this Qt guesses the format and could render text that looks like markup as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Keeps a reference to `settings`, which must outlive the dialog; the controls show its values as
// they are at construction.
CPelkoSetupDialog::CPelkoSetupDialog(QWidget* parent, CPelkoSettings& settings, PelkoErrorBox error)
    : QDialog(parent), m_settings(settings), m_error(std::move(error)) {
    setWindowTitle(QCoreApplication::translate("CPelkoSetupDialog", "Pelko RVS オプション設定"));
    setObjectName(QString::fromUtf8("PelkoSetup"));

    // The edits and check boxes carry their control ids as object names.
    m_depth = NumberEdit("1003", settings.m_depth);
    m_perfect = NumberEdit("1004", settings.m_perfect);
    m_showProgress = Switch("1008", &CPelkoSettings::m_showProgress, settings.m_showProgress);
    m_useJoseki = Switch("1005", &CPelkoSettings::m_useJoseki, settings.m_useJoseki);

    auto* icon = new QLabel;
    icon->setObjectName(QString::fromUtf8("103"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));

    auto* numbers = new QGridLayout;
    const struct {
        const char* label;
        QLineEdit* edit;
    } rows[] = {{Row(&CPelkoSettings::m_depth).label, m_depth},
                {Row(&CPelkoSettings::m_perfect).label, m_perfect}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QCoreApplication::translate("CPelkoSetupDialog", r.label));
        label->setBuddy(r.edit);
        // Limits the edit to about six digits' width; this bounds its size on screen, not the
        // length of the text.
        r.edit->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6);
        numbers->addWidget(label, row, 0);
        numbers->addWidget(r.edit, row, 1);
        ++row;
    }
    // `row` is 2 after the loop, so the check boxes take grid rows 2 and 3, each across both
    // columns.
    numbers->addWidget(m_showProgress, row++, 0, 1, 2);
    numbers->addWidget(m_useJoseki, row++, 0, 1, 2);

    auto* ok = new QPushButton(QString::fromUtf8("OK"));
    ok->setObjectName(QString::fromUtf8("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QCoreApplication::translate("CPelkoSetupDialog", "ｷｬﾝｾﾙ"));
    cancel->setObjectName(QString::fromUtf8("Cancel"));
    // Push buttons in a QDialog are auto-default and would take over the Enter key when focused;
    // switching that off here and on the strength buttons leaves Enter to OK.
    cancel->setAutoDefault(false);
    // accept() is virtual, so this connection reaches the override below with its checks.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(icon, 0, Qt::AlignHCenter);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(numbers, 1);
    top->addLayout(buttons);

    auto* strength = new QGridLayout;
    // Depth and perfect of each strength must stay within the table's ranges, or OK would refuse
    // what the button filled in. The first pair, 2 and 10, equals the table's defaults.
    const struct {
        const char* id;
        const char* text;
        int depth;
        int perfect;
    } presets[] = {{"1016", QT_TRANSLATE_NOOP("CPelkoSetupDialog", "初級"), 2, 10},
                   {"1019", QT_TRANSLATE_NOOP("CPelkoSetupDialog", "中級"), 5, 13},
                   {"1020", QT_TRANSLATE_NOOP("CPelkoSetupDialog", "上級"), 8, 16},
                   {"1021", QT_TRANSLATE_NOOP("CPelkoSetupDialog", "名人"), 11, 19}};
    int index = 0;
    for (const auto& p : presets) {
        auto* button = new QPushButton(QCoreApplication::translate("CPelkoSetupDialog", p.text));
        button->setObjectName(QString::fromUtf8(p.id));
        button->setAutoDefault(false);
        // Copied so that the lambda captures plain values; `presets` is gone by the time a button
        // is clicked.
        const int depth = p.depth;
        const int perfect = p.perfect;
        connect(button, &QPushButton::clicked, this,
                [this, depth, perfect] { FillStrength(depth, perfect); });
        // Two buttons to a row: index 3 lands in row 1, column 1.
        strength->addWidget(button, index / 2, index % 2);
        ++index;
    }

    // Installing the layout on the dialog makes it the parent of the widgets created above without
    // one, so it also deletes them.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(strength);
}

// The settings stay unchanged until accept() reads the edits back.
void CPelkoSetupDialog::FillStrength(int depth, int perfect) {
    m_depth->setText(QString::number(depth));
    m_perfect->setText(QString::number(perfect));
}

void CPelkoSetupDialog::accept() {
    const CPelkoNumbersCheck check = ApplyPelkoNumbers(
        ReadPelkoNumber(m_depth->text()), ReadPelkoNumber(m_perfect->text()), m_settings);
    // On a failed check the dialog stays open, because QDialog::accept() is not reached, and the
    // offending edit is selected for retyping. The check boxes are not stored in that case.
    if (check != CPelkoNumbersCheck::Passed) {
        QLineEdit* wrong = check == CPelkoNumbersCheck::Depth ? m_depth : m_perfect;
        if (m_error)
            m_error(this,
                    QCoreApplication::translate("CPelkoSetupDialog", PelkoCheckMessage(check)));
        wrong->setFocus();
        wrong->selectAll();
        return;
    }
    m_settings.m_showProgress = m_showProgress->isChecked();
    m_settings.m_useJoseki = m_useJoseki->isChecked();
    QDialog::accept();
}

// `error` is copied into the dialog because it is needed again after the dialog closes. An empty
// `write` skips storing, and an empty `error` keeps a failed write silent. A failed write still
// returns 1, since the new values are already in `settings`.
int RunPelkoSetup(QWidget* window, CPelkoSettings& settings,
                  const std::function<bool(const CPelkoSettings&)>& write, PelkoErrorBox error) {
    CPelkoSetupDialog dialog(window, settings, error);
    if (dialog.exec() != QDialog::Accepted) return 0;
    if (write && !write(settings) && error)
        error(window,
              QCoreApplication::translate("CPelkoSetupDialog", "レジストリへの登録に失敗しました"));
    return 1;
}
