// The settings dialog "設定 - Nimbo" and Nimbo's message boxes.
#include "plugins/nimbo/CNimboSetupDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>
#include <string>

#include "encoding/Cp932.h"

namespace {

// Title of the boxes for a refused number and for a failed save; ShowJosekiError builds its own.
const QString kTitle = QString::fromUtf8("Nimbo");

// The edit is made without a parent; it gets one when its layout is added to the dialog's. The
// object name equals the stored name of the setting.
QLineEdit* NumberEdit(const char* name, int value) {
    auto* edit = new QLineEdit(QString::number(value));
    edit->setObjectName(QLatin1String(name));
    return edit;
}

// Works for int and bool members alike, since the parameter is a template. Labels and lowest
// values thus come from the one table that also drives loading and saving.
const CPluginSetting<CNimboSettings>& Row(auto member) {
    return PluginSettingOf(kNimboSettingTable, member);
}

// A check box named after its setting, with the label of the setting's row.
QCheckBox* Switch(bool CNimboSettings::*member, bool on) {
    const CPluginSetting<CNimboSettings>& row = Row(member);
    // The context must be the one given to QT_TRANSLATE_NOOP in the table, or the translation of
    // the label is not found.
    auto* box = new QCheckBox(QCoreApplication::translate("CNimboSetupDialog", row.label));
    box->setObjectName(QLatin1String(row.name));
    box->setChecked(on);
    return box;
}

}  // namespace

// Text that is not a decimal number in the int range reads as 0. The caller's checks then judge
// that 0: it is refused as a Depth, whose lowest value is 3, but passes as a KansakiDepth.
int ReadDialogNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok, 10);
    // The range is checked before the cast because 4294967301 would otherwise turn into 5.
    if (!ok || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

// Checks and stores one number at a time and stops at the first that fails, so the numbers before
// it are already in settings. With 6, 20 and 10 the result is HisshoDepth, Depth is 6,
// KansakiDepth is 20 and the old HisshoDepth remains.
CNimboNumbersCheck ApplyNimboNumbers(int depth, int kansakiDepth, int hisshoDepth,
                                     CNimboSettings& settings) {
    if (depth < Row(&CNimboSettings::m_depth).minimum) return CNimboNumbersCheck::Depth;
    settings.m_depth = depth;
    if (kansakiDepth < Row(&CNimboSettings::m_kansakiDepth).minimum)
        return CNimboNumbersCheck::KansakiDepth;
    settings.m_kansakiDepth = kansakiDepth;
    // Compared with the value stored just above, not with the one from before the call.
    if (hisshoDepth < settings.m_kansakiDepth) return CNimboNumbersCheck::HisshoDepth;
    settings.m_hisshoDepth = hisshoDepth;
    return CNimboNumbersCheck::Passed;
}

// Returns the untranslated source text; accept passes it to translate with the same context.
// Passed gives an empty text.
const char* NimboCheckMessage(CNimboNumbersCheck check) {
    switch (check) {
        case CNimboNumbersCheck::Depth:
            return QT_TRANSLATE_NOOP("CNimboSetupDialog",
                                     "探索する深さは 3 以上でなければなりません");
        case CNimboNumbersCheck::KansakiDepth:
            return QT_TRANSLATE_NOOP("CNimboSetupDialog",
                                     "完全先読みは 0 以上でなければなりません");
        case CNimboNumbersCheck::HisshoDepth:
            return QT_TRANSLATE_NOOP("CNimboSetupDialog",
                                     "必勝先読みは完全先読み以上でなければなりません");
        case CNimboNumbersCheck::Passed:
            break;
    }
    return "";
}

void ShowNimboError(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // Shown as given: Qt would read a text that looks like markup as rich text.
    box.setTextFormat(Qt::PlainText);
    // Blocks until the box is closed, so a caller can move the focus afterwards.
    box.exec();
}

// The dialog works on the caller's settings object, which must outlive it. The widgets are filled
// from it here, and what the user enters goes back in accept.
CNimboSetupDialog::CNimboSetupDialog(QWidget* parent, CNimboSettings& settings, NimboErrorBox error)
    : QDialog(parent), m_settings(settings), m_error(std::move(error)) {
    setWindowTitle(QCoreApplication::translate("CNimboSetupDialog", "設定 - Nimbo"));
    setObjectName(QString::fromUtf8("NimboSetup"));

    m_depth = NumberEdit("Depth", settings.m_depth);
    m_kansakiDepth = NumberEdit("KansakiDepth", settings.m_kansakiDepth);
    m_hisshoDepth = NumberEdit("HisshoDepth", settings.m_hisshoDepth);
    auto* numbers = new QGridLayout;
    const struct {
        const char* label;
        QLineEdit* edit;
    } rows[] = {{Row(&CNimboSettings::m_depth).label, m_depth},
                {Row(&CNimboSettings::m_kansakiDepth).label, m_kansakiDepth},
                {Row(&CNimboSettings::m_hisshoDepth).label, m_hisshoDepth}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.label));
        // The buddy makes the label's & shortcut move the focus to the edit.
        label->setBuddy(r.edit);
        r.edit->setMaximumWidth(fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8);
        numbers->addWidget(label, row, 0);
        numbers->addWidget(r.edit, row, 1);
        ++row;
    }
    // row is now 3, the empty row below the edits; it takes the spare height and keeps them
    // together at the top.
    numbers->setRowStretch(row, 1);

    m_showProgress = Switch(&CNimboSettings::m_showProgress, settings.m_showProgress);
    m_maemukiCut = Switch(&CNimboSettings::m_maemukiCut, settings.m_maemukiCut);
    m_useJoseki = Switch(&CNimboSettings::m_useJoseki, settings.m_useJoseki);
    m_josekiFile = new QLineEdit(QString::fromStdString(settings.m_josekiFile));
    m_josekiFile->setObjectName(QString::fromUtf8("JosekiFile"));
    m_clientJoseki = Switch(&CNimboSettings::m_clientJoseki, settings.m_clientJoseki);
    auto* switches = new QVBoxLayout;
    switches->addWidget(m_showProgress);
    switches->addWidget(m_maemukiCut);
    switches->addWidget(m_useJoseki);
    switches->addWidget(m_josekiFile);
    switches->addWidget(m_clientJoseki);
    switches->addStretch(1);

    auto* buttons = new QDialogButtonBox(Qt::Vertical);
    buttons->addButton(QString::fromUtf8("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QCoreApplication::translate("CNimboSetupDialog", "キャンセル"),
                       QDialogButtonBox::RejectRole);
    // accept is virtual, so this connection runs CNimboSetupDialog::accept with its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addLayout(numbers);
    top->addSpacing(12);
    top->addLayout(switches, 1);
    top->addSpacing(12);
    top->addWidget(buttons);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* strength = new QHBoxLayout;
    strength->addWidget(new QLabel(
        QCoreApplication::translate("CNimboSetupDialog", "Nimboの強さを選択して下さい。")));
    strength->addStretch(1);
    const struct {
        const char* name;
        const char* text;
        int depth;
    } presets[] = {{"Weak", QT_TRANSLATE_NOOP("CNimboSetupDialog", "弱い(&E)"), 3},
                   {"Normal", QT_TRANSLATE_NOOP("CNimboSetupDialog", "普通(&N)"), 5},
                   {"Strong", QT_TRANSLATE_NOOP("CNimboSetupDialog", "強い(&H)"), 7}};
    for (const auto& p : presets) {
        auto* button = new QPushButton(QCoreApplication::translate("CNimboSetupDialog", p.text));
        button->setObjectName(QLatin1String(p.name));
        // Without this a focused preset button would take over the Enter key from OK.
        button->setAutoDefault(false);
        // Copied for the lambda, because the presets array is gone once the constructor returns.
        const int depth = p.depth;
        connect(button, &QPushButton::clicked, this, [this, depth] { FillStrength(depth); });
        strength->addWidget(button);
    }

    // Adding the nested layouts to the dialog's own layout makes the dialog the parent of their
    // widgets, which it then deletes.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(strength);
    setMinimumWidth(360);
}

// Changes the edits and not the settings, so Cancel still discards a preset. Depth 5 gives 5, 12
// and 14, the defaults of the table; the fixed offsets satisfy the rule that HisshoDepth is at
// least KansakiDepth.
void CNimboSetupDialog::FillStrength(int depth) {
    m_depth->setText(QString::number(depth));
    m_kansakiDepth->setText(QString::number(depth + 7));
    m_hisshoDepth->setText(QString::number(depth + 9));
}

void CNimboSetupDialog::accept() {
    const CNimboNumbersCheck check = ApplyNimboNumbers(
        ReadDialogNumber(m_depth->text()), ReadDialogNumber(m_kansakiDepth->text()),
        ReadDialogNumber(m_hisshoDepth->text()), m_settings);
    // A refused number returns without QDialog::accept, so the dialog stays open, and the switches
    // and the file name are not copied. The faulty edit is selected for retyping even when no
    // error function is set.
    if (check != CNimboNumbersCheck::Passed) {
        QLineEdit* wrong = check == CNimboNumbersCheck::Depth          ? m_depth
                           : check == CNimboNumbersCheck::KansakiDepth ? m_kansakiDepth
                                                                       : m_hisshoDepth;
        if (m_error)
            m_error(this, kTitle,
                    QCoreApplication::translate("CNimboSetupDialog", NimboCheckMessage(check)));
        wrong->setFocus();
        wrong->selectAll();
        return;
    }
    m_settings.m_showProgress = m_showProgress->isChecked();
    m_settings.m_maemukiCut = m_maemukiCut->isChecked();
    m_settings.m_useJoseki = m_useJoseki->isChecked();
    m_settings.m_clientJoseki = m_clientJoseki->isChecked();
    // The limit of 259 counts UTF-8 bytes, not characters: 100 kana of three bytes each are cut to
    // 86, which is 258 bytes.
    m_settings.m_josekiFile =
        std::string(CutUtf8(m_josekiFile->text().toStdString(), CNimboSettings::kMaxJosekiFile));
    QDialog::accept();
}

int RunNimboSetup(QWidget* window, CNimboSettings& settings,
                  const std::function<bool(const CNimboSettings&)>& write, NimboErrorBox error) {
    // The error function is copied into the dialog, not moved, because it is needed again after a
    // failed write.
    CNimboSetupDialog dialog(window, settings, error);
    if (dialog.exec() != QDialog::Accepted) return 0;
    // The write runs even without an error function. When it fails the result is still 1, since
    // the settings in memory have changed.
    if (write && !write(settings) && error)
        error(window, kTitle,
              QCoreApplication::translate("CNimboSetupDialog", "レジストリへの登録に失敗しました"));
    return 1;
}

// Takes the line that CNimboRoutine::Init reports; 0 stands for a file that could not be opened,
// any other number is shown in the text.
void ShowJosekiError(QWidget* window, int line, const NimboErrorBox& error) {
    if (!error) return;
    const QString text =
        line == 0
            ? QCoreApplication::translate(
                  "CNimboSetupDialog", "定石ファイルが見つかりません\nファイル名を確認して下さい")
            : QCoreApplication::translate("CNimboSetupDialog", "不正な定石です\n\nError Line: %1")
                  .arg(line);
    error(window, QCoreApplication::translate("CNimboSetupDialog", "Nimbo - 定石読み込み"), text);
}
