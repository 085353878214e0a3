// CViewBoard: the move presentation plan of the three hooks.
#include "ui/board/CViewBoard.h"

#include "settings/CSettings.h"
#include "ui/board/IBoardPresenter.h"

CViewBoard::CViewBoard(IBoardPresenter& wnd, const CSettings& settings)
    : m_pWnd(&wnd), m_pSettings(&settings) {}

// The sound plan that follows: Sound off, no sound; all at once, one per move; Animate and
// AnimateEffect on without all at once, one per turned disc and none for the placed disc;
// otherwise one per move at placement.
bool CViewBoard::AllAtOnce() const {
    return m_pSettings->LikeBoobyAnimate && m_pSettings->Animate;
}

void CViewBoard::OnPut(int x, int y, int) {
    m_pWnd->MoveKeyCursor(x, y);
    // The new disc shows; the discs about to turn still show their old colour.
    m_pWnd->RedrawBoard();
    if (AllAtOnce()) {
        m_pWnd->PlayPutSound();
        m_snapshot.CopyFrom(*this);
        m_snapshotTaken = true;
    } else if (!m_pSettings->AnimateEffect || !m_pSettings->Animate) {
        m_pWnd->PlayPutSound();
    }
}

void CViewBoard::OnFlip(int x, int y, int) {
    if (AllAtOnce()) return;
    if (m_pSettings->Animate) {
        if (m_pSettings->AnimateEffect) m_pWnd->PlayPutSound();
        m_pWnd->AnimateFlip(x, y);
    } else {
        m_pWnd->DrawStoneNow(x, y);
    }
}

void CViewBoard::OnMoveDone() {
    if (m_snapshotTaken && AllAtOnce()) m_pWnd->AnimateFlipAll(m_snapshot, *this);
    m_snapshotTaken = false;
    // Whatever was shown on the way, this leaves the exact final picture.
    m_pWnd->RedrawBoard();
}
