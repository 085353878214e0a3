// CViewBoard: the live board of the window's record, whose move hooks show every move (redraw,
// turning animation, effect sound) through an IBoardPresenter. User-interface thread only.
#pragma once

#include "model/CBoard.h"

class CSettings;
class IBoardPresenter;

class CViewBoard final : public CBoard {
public:
    // Both must outlive the board; the settings are read at every move, so a change applies
    // from the next move on.
    CViewBoard(IBoardPresenter& wnd, const CSettings& settings);
    CViewBoard(const CViewBoard&) = delete;
    CViewBoard& operator=(const CViewBoard&) = delete;

    void OnPut(int x, int y, int color) override;
    void OnFlip(int x, int y, int color) override;
    void OnMoveDone() override;

private:
    // LikeBoobyAnimate with Animate on: the turned discs animate together at the end.
    bool AllAtOnce() const;

    IBoardPresenter* m_pWnd;
    const CSettings* m_pSettings;
    // The position right after the disc was placed, before any disc turned.
    CBoard m_snapshot;
    // m_snapshot belongs to the move in progress; a put that places nothing (OnMoveDone with
    // no OnPut) must not animate against an older move's snapshot.
    bool m_snapshotTaken = false;
};
