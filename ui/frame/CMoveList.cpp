// CMoveList: the record's move list.
#include "ui/frame/CMoveList.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <algorithm>

#include "model/SquareText.h"

// Pairs the record's moves into black/white rows whose cells hold move indices, -1 for an empty
// cell or kPass for a pass. Colours B, W, B, B, W give {0, 1}, {2, kPass}, {3, 4}: the second
// black move in a row closes the row before it with a pass.
std::vector<CMoveListRow> MoveListRows(const CGameRecord& record) {
    std::vector<CMoveListRow> rows;
    int previous = WHITE;  // a game that black opens starts a row
    for (int i = 0; i < record.Length(); ++i) {
        const int color = record.Move(i).color;
        if (color == BLACK) {
            // After a black move, black again: white passed in between.
            if (previous == BLACK) rows.back().white = CMoveListRow::kPass;
            // White's cell stays -1 until the next move fills it, so a record that ends on a black
            // move leaves it empty.
            rows.push_back({i, -1});
        } else {
            // This test has to come first: previous starts as WHITE, so an opening white move
            // would otherwise be shown as following a black pass.
            if (rows.empty())
                rows.push_back({-1, i});  // white opens the game
            else if (previous == WHITE)
                rows.push_back({CMoveListRow::kPass, i});  // black passed
            else
                rows.back().white = i;
        }
        previous = color;
    }
    return rows;
}

CMoveList::CMoveList(QWidget* parent) : QTableWidget(0, 2, parent) {
    setObjectName("MoveList");
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setFocusPolicy(Qt::NoFocus);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SetHeaders();
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        const int entry = EntryAt(row, column);
        // A pass or an empty cell chooses nothing; the selection stays on the move shown.
        if (entry < 0) {
            Select(m_current);
            return;
        }
        // Entries count from 0, while the signal carries the number of moves played once that move
        // is made: clicking entry 0 emits 1. Select takes the same count.
        emit moveClicked(entry + 1);
    });
}

void CMoveList::SetHeaders() {
    setHorizontalHeaderLabels({QCoreApplication::translate("CMoveList", "黒"),
                               QCoreApplication::translate("CMoveList", "白")});
}

void CMoveList::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) SetHeaders();
    QTableWidget::changeEvent(event);
}

// Folds every negative cell value into -1, so callers can't tell a pass from an empty cell and
// need only one test.
int CMoveList::EntryAt(int row, int column) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return -1;
    const CMoveListRow& r = m_rows[static_cast<std::size_t>(row)];
    const int entry = column == 0 ? r.black : column == 1 ? r.white : -1;
    return entry >= 0 ? entry : -1;
}

// Rebuilds the table only when the moves differ from those last shown; stepping through an
// unchanged record just moves the selection.
void CMoveList::SetRecord(const CGameRecord& record) {
    std::vector<MoveEntry> moves;
    moves.reserve(static_cast<std::size_t>(record.Length()));
    for (int i = 0; i < record.Length(); ++i) moves.push_back(record.Move(i));
    const bool same = moves.size() == m_moves.size() &&
                      std::equal(moves.begin(), moves.end(), m_moves.begin(),
                                 [](const MoveEntry& a, const MoveEntry& b) {
                                     // Only the fields that the cells and the row pairing depend
                                     // on are compared.
                                     return a.x == b.x && a.y == b.y && a.color == b.color;
                                 });
    if (!same) {
        m_moves = std::move(moves);
        m_rows = MoveListRows(record);
        clearContents();
        setRowCount(static_cast<int>(m_rows.size()));
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < 2; ++column) {
                const CMoveListRow& r = m_rows[static_cast<std::size_t>(row)];
                const int entry = column == 0 ? r.black : r.white;
                QString text;
                if (entry == CMoveListRow::kPass) {
                    text = QCoreApplication::translate("CMoveList", "パス");
                } else if (entry >= 0) {
                    const MoveEntry& m = m_moves[static_cast<std::size_t>(entry)];
                    // The number is the move's place in the record, so passes don't use one up.
                    text = QString("%1. %2").arg(entry + 1).arg(
                        QString::fromStdString(SquareText(m.x, m.y)));
                }
                auto* item = new QTableWidgetItem(text);
                Qt::ItemFlags flags = Qt::ItemIsEnabled;
                if (entry >= 0) flags |= Qt::ItemIsSelectable;
                item->setFlags(flags);
                if (entry == CMoveListRow::kPass) item->setForeground(palette().color(QPalette::PlaceholderText));
                setItem(row, column, item);
            }
        // The new cells have no selection yet; -1 differs from a current of 0 or more, so the
        // check below selects again.
        m_current = -1;
    }
    if (record.Current() != m_current) Select(record.Current());
}

// current is the count of moves played: 3 selects entry 2, and 0 leaves nothing selected and
// scrolls to the top.
void CMoveList::Select(int current) {
    m_current = current;
    clearSelection();
    // The move that led to the position shown: entry current - 1.
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < 2; ++column)
            if (EntryAt(row, column) == current - 1 && current > 0) {
                // Changing the current cell from code doesn't emit cellClicked, so this can't come
                // back as a moveClicked.
                setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
                scrollToItem(item(row, column));
                return;
            }
    if (current <= 0) scrollToTop();
}
