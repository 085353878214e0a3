// CNewGameDialog: the user's colour and the computer opponent of a new game.
#include "ui/dialogs/CNewGameDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "encoding/Cp932.h"
#include "model/CBoard.h"
#include "players/CPlayer.h"
#include "ui/dialogs/DialogMessageBox.h"

namespace {
// Sets up a game against the computer: the user's colour and an opponent from a list. The caller
// first puts the previous choice into the public members, then calls OnInitDialog(), which scans
// for plug-ins, fills the list and selects that choice. List rows map to m_catalog by a fixed
// offset, which the settings button and accept() both use to find a plug-in's path. accept()
// writes the new choice back into the members, and RunNewGameDialog copies them out after OK.
constexpr int kStandardRow = 0;
// Row 0 is the standard routine, so a plug-in's catalog index is its row minus 1: row 3 is index
// 2.
constexpr int kFirstPluginRow = 1;
}  // namespace

// Uses the dialog as the parent, so a message raised during plug-in setup appears over it.
void CNewGameDialog::CSetupMessages::ShowInformation(const std::string& text,
                                                     const std::string& caption) {
    ShowMessageBox(&m_dialog, QMessageBox::Information, QString::fromStdString(caption),
                   QString::fromStdString(text));
}

void CNewGameDialog::CSetupMessages::ShowMessage(const std::string& text) {
    ShowMessageBox(&m_dialog, QMessageBox::NoIcon, QString::fromUtf8(kMessageBoxCaption),
                   QString::fromStdString(text));
}

// Builds and connects the widgets but leaves the list empty and both colours unchecked until
// OnInitDialog() runs. m_setupMessages keeps a reference to this dialog, which is valid because it
// is a member and dies with it.
CNewGameDialog::CNewGameDialog(std::string programDir, QWidget* parent)
    : QDialog(parent), m_programDir(std::move(programDir)), m_setupMessages(*this) {
    setWindowTitle(QCoreApplication::translate("CNewGameDialog", "新しい対局"));

    auto* colors = new QGroupBox(QCoreApplication::translate("CNewGameDialog", "あなたの石"));
    auto* colorRow = new QHBoxLayout(colors);
    m_black = new QRadioButton(QCoreApplication::translate("CNewGameDialog", "黒 (先手)(&B)"));
    m_white = new QRadioButton(QCoreApplication::translate("CNewGameDialog", "白 (後手)(&W)"));
    colorRow->addWidget(m_black);
    colorRow->addWidget(m_white);

    auto* opponent = new QGroupBox(QCoreApplication::translate("CNewGameDialog", "相手"));
    auto* opponentBox = new QVBoxLayout(opponent);
    m_opponents = new QListWidget;
    m_opponents->setObjectName("Opponents");
    opponentBox->addWidget(m_opponents);
    m_settings = new QPushButton(
        QCoreApplication::translate("CNewGameDialog", "相手の設定・強さ(&S)..."));
    // As an auto-default button it would take over Enter on getting the focus, opening the
    // settings instead of starting the game.
    m_settings->setAutoDefault(false);
    opponentBox->addWidget(m_settings, 0, Qt::AlignLeft);
    connect(m_settings, &QPushButton::clicked, this, &CNewGameDialog::OnSettings);
    connect(m_opponents, &QListWidget::currentRowChanged, this,
            &CNewGameDialog::UpdateSettingsButton);
    connect(m_opponents, &QListWidget::itemDoubleClicked, this, &CNewGameDialog::accept);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("CNewGameDialog", "対局開始"));
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("CNewGameDialog", "キャンセル"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CNewGameDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CNewGameDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(colors);
    layout->addWidget(opponent, 1);
    layout->addWidget(buttons);
    setMinimumWidth(320);
}

// Needs the choice members set beforehand; nothing in this class calls it on show, so whoever
// creates the dialog must do so before exec().
void CNewGameDialog::OnInitDialog() {
    ScanPlugins(m_catalog, m_programDir);
    m_opponents->clear();
    m_opponents->addItem(QCoreApplication::translate("CNewGameDialog", "入門用"));
    // Rows are added in catalog order, which keeps the row offset valid. The names are converted
    // from code page 932 for display, while the paths are handled as UTF-8.
    for (const std::string& name : m_catalog.names)
        m_opponents->addItem(QString::fromStdString(Cp932ToUtf8(name)));
    // Stays in force when the standard routine was chosen or the saved path matches no catalog
    // entry.
    int row = kStandardRow;
    if (m_opponentPlugin == 1) {
        const QString saved = QString::fromStdString(m_opponentPath);
        // Compared without regard to case, so a path saved with different capitals still matches.
        // There is no early exit: if several entries match, the last one wins.
        for (std::size_t i = 0; i < m_catalog.paths.size(); ++i)
            if (QString::compare(saved, QString::fromStdString(m_catalog.paths[i]),
                                 Qt::CaseInsensitive) == 0)
                row = static_cast<int>(i) + kFirstPluginRow;
    }
    m_opponents->setCurrentRow(row);
    (m_humanColor == WHITE ? m_white : m_black)->setChecked(true);
    // Called directly so that the button is right even if selecting the row raised no change
    // signal.
    UpdateSettingsButton();
}

void CNewGameDialog::UpdateSettingsButton() {
    // False both for the standard routine at row 0 and for -1, when no row is current.
    m_settings->setEnabled(m_opponents->currentRow() >= kFirstPluginRow);
}

void CNewGameDialog::OnSettings() {
    const int row = m_opponents->currentRow();
    // The lower bound is tested first, so the subtraction cannot go negative and turn into a huge
    // unsigned index.
    if (row < kFirstPluginRow || static_cast<std::size_t>(row - kFirstPluginRow) >= m_catalog.paths.size())
        return;
    const std::string& path = m_catalog.paths[static_cast<std::size_t>(row - kFirstPluginRow)];
    // A player of its own, loaded only for the settings, as the player dialog does: the
    // plug-in's dialog (with its strength presets) writes the plug-in's own store.
    CPlayer player(static_cast<OrvalisWindow>(static_cast<QWidget*>(this)), nullptr,
                   &m_setupMessages);
    if (!player.Setup(path))
        m_setupMessages.ShowMessage(
            path + QCoreApplication::translate("CNewGameDialog", "の接続に失敗しました").toStdString());
}

// Black is the result whenever white is not checked. A row outside the catalog, including -1,
// counts as the standard routine.
void CNewGameDialog::accept() {
    m_humanColor = m_white->isChecked() ? WHITE : BLACK;
    const int row = m_opponents->currentRow();
    if (row >= kFirstPluginRow && static_cast<std::size_t>(row - kFirstPluginRow) < m_catalog.paths.size()) {
        m_opponentPlugin = 1;
        m_opponentPath = m_catalog.paths[static_cast<std::size_t>(row - kFirstPluginRow)];
    } else {
        // The path is kept for the next time a plug-in is chosen.
        m_opponentPlugin = 0;
    }
    QDialog::accept();
}

// The last three parameters are both input and output: they seed the dialog, and they change only
// after OK.
bool RunNewGameDialog(const std::string& programDir, QWidget* parent, int& humanColor,
                      int& opponentPlugin, std::string& opponentPath) {
    CNewGameDialog dialog(programDir, parent);
    dialog.m_humanColor = humanColor;
    dialog.m_opponentPlugin = opponentPlugin;
    dialog.m_opponentPath = opponentPath;
    dialog.OnInitDialog();
    if (dialog.exec() != QDialog::Accepted) return false;
    humanColor = dialog.m_humanColor;
    opponentPlugin = dialog.m_opponentPlugin;
    opponentPath = dialog.m_opponentPath;
    return true;
}
