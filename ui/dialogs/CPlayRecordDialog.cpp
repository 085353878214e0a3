// The record-playback dialog.
#include "ui/dialogs/CPlayRecordDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include "settings/CSettings.h"

// Asks where record playback should start and how long to wait between moves. The constructor
// keeps the two starting values in members and builds the controls, and showEvent() has
// OnInitDialog() copy the members into them. accept() does the reverse before closing, and
// RunPlayRecordDialog passes the results to its caller. Cancelling leaves the members and the
// caller's variables as they were.
CPlayRecordDialog::CPlayRecordDialog(int startChoice, int interval, QWidget* parent)
    : QDialog(parent),
      m_startChoice(startChoice),
      m_interval(interval),
      m_start(new QButtonGroup(this)),
      m_delay(new QSpinBox) {
    setWindowTitle(QCoreApplication::translate("CPlayRecordDialog", "棋譜を再生"));

    auto* fromFirst =
        new QRadioButton(QCoreApplication::translate("CPlayRecordDialog", "初手から再生する(&S)"));
    auto* fromCurrent = new QRadioButton(
        QCoreApplication::translate("CPlayRecordDialog", "現在の位置から再生する(&C)"));
    fromFirst->setObjectName(QStringLiteral("fromFirstButton"));
    fromCurrent->setObjectName(QStringLiteral("fromCurrentButton"));
    // The button ids are the values of m_startChoice: 0 plays from the first move, 1 from the
    // current position.
    m_start->addButton(fromFirst, 0);
    m_start->addButton(fromCurrent, 1);

    m_delay->setObjectName(QStringLiteral("intervalEdit"));
    // The limits come from the setting's own field description, so the dialog accepts the same
    // range as that description gives.
    const CSettingField& delay = SettingFieldOf(&CSettings::PlayRecordDelay);
    m_delay->setRange(delay.minimum, delay.maximum);
    m_delay->setSingleStep(100);
    m_delay->setAlignment(Qt::AlignRight);
    auto* unit = new QLabel(QCoreApplication::translate("CPlayRecordDialog", "ミリ秒"));
    unit->setBuddy(m_delay);

    auto* intervalRow = new QHBoxLayout;
    intervalRow->addWidget(m_delay);
    intervalRow->addWidget(unit);
    intervalRow->addStretch(1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("CPlayRecordDialog", "キャンセル"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fromFirst);
    layout->addWidget(fromCurrent);
    layout->addSpacing(8);
    layout->addLayout(intervalRow);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(buttons, &QDialogButtonBox::accepted, this, &CPlayRecordDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPlayRecordDialog::reject);
}

// A spontaneous show comes from the window system, for example on restoring a minimised window;
// reloading then would discard what the user has entered.
void CPlayRecordDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) OnInitDialog();
    QDialog::showEvent(event);
}

void CPlayRecordDialog::OnInitDialog() {
    // Any value other than 1 selects the first button, so an unexpected number never asks the
    // group for an id it lacks.
    m_start->button(m_startChoice == 1 ? 1 : 0)->setChecked(true);
    // The spin box clamps to the range set in the constructor, so an interval outside it appears
    // as the nearest limit.
    m_delay->setValue(m_interval);
}

void CPlayRecordDialog::accept() {
    // The text being typed counts, as if the edit had lost the focus.
    m_delay->interpretText();
    // checkedId() is -1 when nothing is checked, which becomes 0 here.
    m_startChoice = m_start->checkedId() == 1 ? 1 : 0;
    m_interval = m_delay->value();
    QDialog::accept();
}

// Both references supply the initial values and are written after OK alone.
bool RunPlayRecordDialog(int& startChoice, int& interval, QWidget* parent) {
    CPlayRecordDialog dialog(startChoice, interval, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    startChoice = dialog.m_startChoice;
    interval = dialog.m_interval;
    return true;
}
