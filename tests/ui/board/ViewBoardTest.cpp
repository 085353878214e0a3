// The live board's move hooks: what the window is asked to show and sound for every
// combination of Animate, LikeBoobyAnimate and AnimateEffect, in order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CGameRecord.h"
#include "model/SquareText.h"
#include "tests/ui/board/BoardTestSupport.h"
#include "ui/board/CViewBoard.h"
#include "ui/board/IBoardPresenter.h"

using namespace board_test;

namespace {
std::string Square(int x, int y) {
    return SquareText(x, y);
}

// Records each request with the colours of b1, a2 and b2 (the discs black's a1 turns) as the
// live board shows them at that moment.
class CRecordingPresenter final : public IBoardPresenter {
public:
    const CBoard* live = nullptr;
    std::vector<std::string> calls;

    void MoveKeyCursor(int x, int y) override { calls.push_back("cursor " + Square(x, y)); }
    void RedrawBoard() override { calls.push_back("redraw " + Turned(*live)); }
    void AnimateFlip(int x, int y) override {
        calls.push_back("flip " + Square(x, y) + " " + Turned(*live));
    }
    void AnimateFlipAll(const CBoard& before, const CBoard& after) override {
        std::string call = "all";
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (before.Get(x, y) != after.Get(x, y)) call += " " + Square(x, y);
        calls.push_back(call + " " + Turned(before) + ">" + Turned(after) +
                        (&after == live ? "" : " (not the live board)"));
    }
    void DrawStoneNow(int x, int y) override {
        calls.push_back("stone " + Square(x, y) + " " + Turned(*live));
    }
    void PlayPutSound() override { calls.push_back("sound"); }

private:
    static std::string Turned(const CBoard& board) {
        std::string s;
        for (auto [x, y] : {std::pair{2, 1}, {1, 2}, {2, 2}})
            s += board.Get(x, y) == BLACK ? 'B' : board.Get(x, y) == WHITE ? 'W' : '-';
        return s;
    }
};

// Black to play a1, turning b1 (right), a2 (down) and b2 (down-right) in that order.
class ViewBoard : public ::testing::Test {
protected:
    ViewBoard() : m_board(m_presenter, m_settings) {
        CBoard position = EmptyBoard();
        position.Set(2, 1, WHITE);
        position.Set(1, 2, WHITE);
        position.Set(2, 2, WHITE);
        position.Set(3, 1, BLACK);
        position.Set(1, 3, BLACK);
        position.Set(3, 3, BLACK);
        m_board.CopyFrom(position);
        m_presenter.live = &m_board;
    }
    void Use(int animate, int likeBooby, int effect) {
        m_settings.Animate = animate;
        m_settings.LikeBoobyAnimate = likeBooby;
        m_settings.AnimateEffect = effect;
    }
    CSettings m_settings;
    CRecordingPresenter m_presenter;
    CViewBoard m_board;
};

using Calls = std::vector<std::string>;
const Calls kPlain = {"cursor a1",    "redraw WWW",   "sound",     "stone b1 BWW",
                      "stone a2 BBW", "stone b2 BBB", "redraw BBB"};
const Calls kOneByOne = {"cursor a1",   "redraw WWW",  "sound",     "flip b1 BWW",
                         "flip a2 BBW", "flip b2 BBB", "redraw BBB"};
const Calls kOneByOneSounding = {"cursor a1",   "redraw WWW", "sound",       "flip b1 BWW", "sound",
                                 "flip a2 BBW", "sound",      "flip b2 BBB", "redraw BBB"};
const Calls kAllAtOnce = {"cursor a1", "redraw WWW", "sound", "all a2 b1 b2 WWW>BBB", "redraw BBB"};
}  // namespace

TEST_F(ViewBoard, HookPlanForEveryAnimationSetting) {
    struct Case {
        int animate, likeBooby, effect;
        const Calls* expected;
    };
    const Case cases[] = {
        {0, 0, 0, &kPlain},     {0, 0, 1, &kPlain},
        {0, 1, 0, &kPlain},     {0, 1, 1, &kPlain},  // all-at-once needs Animate too
        {1, 0, 0, &kOneByOne},  {1, 0, 1, &kOneByOneSounding},
        {1, 1, 0, &kAllAtOnce}, {1, 1, 1, &kAllAtOnce},
    };
    const CBoard start = m_board;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Animate " << c.animate << " LikeBoobyAnimate "
                                          << c.likeBooby << " AnimateEffect " << c.effect);
        m_board.CopyFrom(start);
        m_presenter.calls.clear();
        Use(c.animate, c.likeBooby, c.effect);
        ASSERT_EQ(m_board.Put(1, 1, BLACK), 1);
        EXPECT_EQ(m_presenter.calls, *c.expected);
    }
}

TEST_F(ViewBoard, APutThatTurnsNothingOnlyRedrawsEvenAfterAnAnimatedMove) {
    Use(1, 1, 0);
    ASSERT_EQ(m_board.Put(1, 1, BLACK), 1);
    m_presenter.calls.clear();
    // h8 turns nothing: no disc is placed, and the snapshot of the a1 move (still showing
    // b1, a2 and b2 white) must not be animated against the board now.
    EXPECT_EQ(m_board.Put(8, 8, BLACK), 0);
    EXPECT_EQ(m_presenter.calls, (Calls{"redraw BBB"}));
}

TEST(ViewBoardInRecord, PlayedMovesArePresentedButReplaysAreNot) {
    CSettings settings;
    settings.Animate = 1;
    settings.LikeBoobyAnimate = 1;
    CRecordingPresenter presenter;
    CGameRecord record(std::make_unique<CViewBoard>(presenter, settings));
    presenter.live = &record.Live();
    ASSERT_EQ(record.Play(6, 5, BLACK), 1);  // f5 turns e5
    ASSERT_EQ(presenter.calls.size(), 5u);
    EXPECT_EQ(presenter.calls[0], "cursor f5");
    EXPECT_EQ(presenter.calls[3].substr(0, 6), "all e5");
    presenter.calls.clear();
    ASSERT_EQ(record.GoTo(0), 1);
    ASSERT_EQ(record.GoLast(), 1);
    EXPECT_TRUE(presenter.calls.empty());
}
