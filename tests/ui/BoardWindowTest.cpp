// The board window as the controller's port on Qt: the picture after a change of mode, Escape
// seen in every window while long work runs, and the clipboard state behind 貼り付け.
#include <gtest/gtest.h>

#include <QImage>

#include "MainFrameFixture.h"
#include "MoveListText.h"

namespace {

// The next-move mark of a stepped-back record is drawn outside setup mode only; the picture
// follows the mode at once, before anything else (the setup toolbar's layout) redraws it.
TEST_F(MainFrame, SetupModeRedrawsTheNextMoveMark) {
    CGameRecord& r = Board().Controller().Record();
    ASSERT_TRUE(ReadMoveListText(r, "f5d6c3"));
    ASSERT_TRUE(Enabled(32774));
    m_frame->Action(32774)->trigger();  // back: c3, black's, is the next move
    ASSERT_EQ(r.Current(), 2);
    const QRgb mark = qRgb(0, 0, 0);
    const QRgb board = qRgb(130, 192, 255);
    auto centreOfC3 = [this] { return Board().Picture().pixel(Centre(3, 3)); };
    EXPECT_EQ(centreOfC3(), mark);
    m_frame->Action(32785)->trigger();
    EXPECT_EQ(centreOfC3(), board) << "entered";
    m_frame->Action(32785)->trigger();
    EXPECT_EQ(centreOfC3(), mark) << "left";
}

}  // namespace
