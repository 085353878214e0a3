// CMoveList: the moves of the record in two columns, black on the left and white on the right,
// numbered as the record counts them, a pass shown in the passing side's column; the move
// shown on the board is selected, and a click on a move goes to the position after it. UI
// thread only.
#pragma once

#include <QTableWidget>
#include <vector>

#include "model/CGameRecord.h"

// One row of the list: the moves of black and of white in it, as record entries (-1: an empty
// cell; kPass: that side passed).
struct CMoveListRow {
    static constexpr int kPass = -2;
    int black = -1;
    int white = -1;
    bool operator==(const CMoveListRow&) const = default;
};

// The rows of a record: a move of the colour that moved last means the other side passed in
// between; a game that white opens leaves black's first cell empty.
std::vector<CMoveListRow> MoveListRows(const CGameRecord& record);

class CMoveList : public QTableWidget {
    Q_OBJECT
public:
    explicit CMoveList(QWidget* parent = nullptr);

    // The record's moves and the move shown; rebuilt only when they changed.
    void SetRecord(const CGameRecord& record);
    // The record entry in a cell, -1 for an empty or a pass cell.
    int EntryAt(int row, int column) const;

    QSize sizeHint() const override { return {190, 320}; }

signals:
    // The position after `move` moves of the record was chosen.
    void moveClicked(int move);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetHeaders();
    void Select(int current);

    std::vector<MoveEntry> m_moves;
    std::vector<CMoveListRow> m_rows;
    int m_current = -1;
};
