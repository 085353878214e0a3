// The move list: its rows of a record with passes and a white opening, and its dock in the main
// frame following the record, going to a clicked move; the mouse wheel over the board.
#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "model/SquareText.h"
#include "records/MoveListText.h"
#include "tests/ui/frame/MainFrameFixture.h"
#include "ui/CBoardWnd.h"
#include "ui/frame/CMoveList.h"

namespace {

// Rows as "1.f5 2.d6|3.c3 --": each cell the entry's number and square, "--" a pass, "" empty.
std::string RowsText(const CGameRecord& record) {
    std::string text;
    const auto cell = [&](int entry) -> std::string {
        if (entry == CMoveListRow::kPass) return "--";
        if (entry < 0) return "";
        const MoveEntry& m = record.Move(entry);
        return std::to_string(entry + 1) + "." + SquareText(m.x, m.y);
    };
    for (const CMoveListRow& row : MoveListRows(record)) {
        if (!text.empty()) text += "|";
        text += cell(row.black) + " " + cell(row.white);
    }
    return text;
}

TEST(MoveListRows, PassesAndAWhiteOpening) {
    const struct {
        const char* name;
        std::vector<std::tuple<int, int, int>> moves;  // x, y, colour
        const char* rows;
    } cases[] = {
        {"empty", {}, ""},
        {"one black move", {{6, 5, BLACK}}, "1.f5 "},
        {"a full row and a half", {{6, 5, BLACK}, {4, 6, WHITE}, {3, 3, BLACK}},
         "1.f5 2.d6|3.c3 "},
        {"white passes", {{6, 5, BLACK}, {4, 6, WHITE}, {3, 3, BLACK}, {3, 4, BLACK}},
         "1.f5 2.d6|3.c3 --|4.c4 "},
        {"black passes", {{6, 5, BLACK}, {4, 6, WHITE}, {3, 3, WHITE}}, "1.f5 2.d6|-- 3.c3"},
        {"white opens", {{6, 5, WHITE}, {4, 6, BLACK}}, " 1.f5|2.d6 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows follow the colours alone; the moves need not be legal here.
        CGameRecord record;
        for (const auto& [x, y, color] : c.moves) record.Append(x, y, color);
        EXPECT_EQ(RowsText(record), c.rows);
    }
}

using MoveListWindow = MainFrame;

// The dock toggles from its command, lists the record as it changes, marks the move shown and
// goes to a clicked move; a pass cell chooses nothing.
TEST_F(MoveListWindow, TheDockFollowsTheRecordAndGoesToAClickedMove) {
    QDockWidget* dock = m_frame->MoveListDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_FALSE(dock->isVisible());
    m_frame->Execute(CommandId::ViewMoveList);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dock));
    EXPECT_TRUE(m_frame->Action(CommandId::ViewMoveList)->isChecked());
    CMoveList& list = m_frame->MoveList();

    CGameRecord& r = Board().Controller().Record();
    ASSERT_TRUE(ReadMoveListText(r, "f5d6c3d3c4"));
    m_frame->RefreshCommandStates();
    ASSERT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.item(0, 0)->text(), "1. f5");
    EXPECT_EQ(list.item(0, 1)->text(), "2. d6");
    EXPECT_EQ(list.item(2, 0)->text(), "5. c4");
    EXPECT_EQ(list.item(2, 1)->text(), "");
    // The last move is the one shown.
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.selectedItems().front(), list.item(2, 0));

    // A click on d6 shows the position after move 2.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(0, 1)).center());
    EXPECT_EQ(r.Current(), 2);
    EXPECT_EQ(Board().Controller().State().m_turn, BLACK);
    m_frame->RefreshCommandStates();
    EXPECT_EQ(list.selectedItems().front(), list.item(0, 1));
    // An empty cell chooses nothing.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(2, 1)).center());
    EXPECT_EQ(r.Current(), 2);

    // Back to the start: nothing selected; then a new game empties the list.
    m_frame->Execute(CommandId::First);
    m_frame->RefreshCommandStates();
    EXPECT_TRUE(list.selectedItems().isEmpty());
    m_frame->Execute(CommandId::NewGame);
    m_frame->RefreshCommandStates();
    EXPECT_EQ(list.rowCount(), 0);

    m_frame->Execute(CommandId::ViewMoveList);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_FALSE(m_frame->Action(CommandId::ViewMoveList)->isChecked());
}

// The wheel over the board steps through the record a notch at a time; a touchpad's small
// deltas add up to a notch.
TEST_F(MoveListWindow, TheWheelOverTheBoardStepsThroughTheRecord) {
    CGameRecord& r = Board().Controller().Record();
    ASSERT_TRUE(ReadMoveListText(r, "f5d6c3d3c4"));
    const auto wheel = [&](int delta) {
        const QPointF at = Centre(4, 4);
        QWheelEvent event(at, Board().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&Board(), &event);
    };
    wheel(120);  // away from the user: back
    EXPECT_EQ(r.Current(), 4);
    wheel(240);
    EXPECT_EQ(r.Current(), 2);
    wheel(-120);
    EXPECT_EQ(r.Current(), 3);
    wheel(60);
    EXPECT_EQ(r.Current(), 3);
    wheel(60);
    EXPECT_EQ(r.Current(), 2);
}

}  // namespace
