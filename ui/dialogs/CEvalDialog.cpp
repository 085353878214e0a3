// The evaluation-value dialog: a two-column report view and the 着手 and キャンセル buttons.
#include "ui/dialogs/CEvalDialog.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/Square.h"

namespace {
// Lets the user pick a move from a list of squares and their evaluation values. The constructor
// pairs the two vectors into rows and stores the raw square number in each row, so nothing is
// parsed back from the displayed text. The play button and a double click both lead to accept(),
// which copies the selected row's number into m_chosen. RunEvalDialog hands that number to its
// caller after the dialog closes.
constexpr int kListWidth = 200;
constexpr int kListHeight = 240;
constexpr int kSquareColumnWidth = 40;
}  // namespace

// The vectors are moved into the members first, so the body must read m_squares and m_values, not
// the emptied parameters.
CEvalDialog::CEvalDialog(std::vector<int> squares, std::vector<int> values, QWidget* parent)
    : QDialog(parent),
      m_squares(std::move(squares)),
      m_values(std::move(values)),
      m_list(new QTreeWidget),
      m_play(new QPushButton(QCoreApplication::translate("CEvalDialog", "着手"))) {
    setWindowTitle(QCoreApplication::translate("CEvalDialog", "評価値算出"));

    m_list->setObjectName(QStringLiteral("evaluationList"));
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    m_list->setFixedSize(kListWidth, kListHeight);
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QCoreApplication::translate("CEvalDialog", "場所"),
                             QCoreApplication::translate("CEvalDialog", "評価値")});
    m_list->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionsMovable(false);
    // Stops at the shorter vector, so an entry without a partner gets no row.
    for (std::size_t i = 0; i < m_squares.size() && i < m_values.size(); ++i) {
        const int n = m_squares[i];
        const std::string square =
            orvalis::engine::SquareName(orvalis::engine::SquareOfBookCell(n));
        char value[32];
        // Hundredths become units with a forced sign and two decimals: 250 shows as +2.50, -75 as
        // -0.75 and 0 as +0.00.
        std::snprintf(value, sizeof value, "%+02.2f", m_values[i] * 0.01);
        auto* row =
            new QTreeWidgetItem({QString::fromLatin1(square.c_str()), QString::fromLatin1(value)});
        // accept() reads this number back from column 0 under the same role; the two must stay in
        // step.
        row->setData(0, Qt::UserRole, n);
        m_list->addTopLevelItem(row);
    }
    // The square column is 40 pixels wide, or as wide as its heading or its squares need (the
    // heading of another language may be longer); the second column takes the rest of the
    // view, leaving room for a vertical scroll bar.
    m_list->resizeColumnToContents(0);
    const int squareWidth = std::max(kSquareColumnWidth, m_list->columnWidth(0));
    m_list->setColumnWidth(0, squareWidth);
    // With a 16-pixel scroll bar and a 40-pixel square column this gives 200 - 16 - 40 - 4 = 140.
    m_list->setColumnWidth(1, kListWidth - style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                                  squareWidth - 4);

    m_play->setObjectName(QStringLiteral("playButton"));
    m_play->setDefault(true);
    m_play->setEnabled(false);
    auto* cancel = new QPushButton(QCoreApplication::translate("CEvalDialog", "キャンセル"));
    cancel->setObjectName(QStringLiteral("cancelButton"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_play);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_play, &QPushButton::clicked, this, &CEvalDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CEvalDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &CEvalDialog::UpdatePlayButton);
    // The selection is tested here so that a double click that leaves no row selected does not
    // bring up the reminder box.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_list->selectedItems().isEmpty()) accept();
    });
    m_list->setFocus();
}

void CEvalDialog::UpdatePlayButton() {
    m_play->setEnabled(!m_list->selectedItems().isEmpty());
}

// The button is disabled and the double click ignored without a selection, so the empty case here
// covers a direct call to accept().
void CEvalDialog::accept() {
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty()) {
        m_messageBox(this, QMessageBox::NoIcon, QString::fromUtf8(kMessageBoxCaption),
                     QCoreApplication::translate("CEvalDialog", "着手場所を選択して下さい"));
        return;
    }
    // Must be set before the base call closes the dialog, since RunEvalDialog reads it as soon as
    // exec() returns.
    m_chosen = selected.first()->data(0, Qt::UserRole).toInt();
    QDialog::accept();
}

// On cancel, chosen keeps the value the caller passed in.
bool RunEvalDialog(const std::vector<int>& squares, const std::vector<int>& values, int& chosen,
                   QWidget* parent) {
    CEvalDialog dialog(squares, values, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    chosen = dialog.m_chosen;
    return true;
}
