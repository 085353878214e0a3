// IBoardPresenter: what the board's move hooks ask of the board window. The window implements
// it with the board painter on its back buffer; tests implement it with a recorder.
#pragma once

class CBoard;

class IBoardPresenter {
public:
    // Moves the keyboard cursor (m_keyX, m_keyY) to the square.
    virtual void MoveKeyCursor(int x, int y) = 0;
    // DrawBoard with no target: a full redraw shown at once.
    virtual void RedrawBoard() = 0;
    // The turn-over animation of the disc now at (x, y), shown frame by frame.
    virtual void AnimateFlip(int x, int y) = 0;
    // The turn-over of every square that differs between the two boards, shown frame by frame.
    virtual void AnimateFlipAll(const CBoard& before, const CBoard& after) = 0;
    // DrawStone of (x, y) straight onto the window.
    virtual void DrawStoneNow(int x, int y) = 0;
    // The effect sound of one placed or turned disc (silent when Sound is off).
    virtual void PlayPutSound() = 0;

protected:
    ~IBoardPresenter() = default;
};
