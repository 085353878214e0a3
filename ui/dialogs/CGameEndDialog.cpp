// The game-end dialog.
#include "ui/dialogs/CGameEndDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

CGameEndDialog::CGameEndDialog(const QString& caption, const QString& text, QWidget* parent)
    : QDialog(parent), m_caption(caption), m_text(text), m_result(new QLabel) {
    // A title bar without the close button: the dialog ends through its two buttons (Escape
    // stays "閉じる", as QDialog maps it to reject()).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(m_caption);

    m_result->setObjectName(QStringLiteral("resultText"));
    // Shown as given, never read as rich text.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setAlignment(Qt::AlignCenter);
    m_result->setMinimumWidth(240);
    m_result->setContentsMargins(0, 12, 0, 12);

    auto* newGame = new QPushButton(QCoreApplication::translate("CGameEndDialog", "新規対局(&S)"));
    auto* close = new QPushButton(QCoreApplication::translate("CGameEndDialog", "閉じる(&C)"));
    newGame->setObjectName(QStringLiteral("newGameButton"));
    close->setObjectName(QStringLiteral("closeButton"));
    // Enter closes unless the user moved to "新規対局" on purpose.
    close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(newGame);
    buttons->addWidget(close);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_result, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(newGame, &QPushButton::clicked, this, [this] { done(kNewGame); });
    connect(close, &QPushButton::clicked, this, &CGameEndDialog::reject);
    close->setFocus();
}

void CGameEndDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) OnInitDialog();
    QDialog::showEvent(event);
}

void CGameEndDialog::OnInitDialog() {
    setWindowTitle(m_caption);
    m_result->setText(m_text);
}

bool RunGameEndDialog(const std::string& caption, const std::string& text, QWidget* parent) {
    CGameEndDialog dialog(QString::fromStdString(caption), QString::fromStdString(text), parent);
    return dialog.exec() == CGameEndDialog::kNewGame;
}
