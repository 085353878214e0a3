// CBoardWndState: the board window's game state that the controller, its command handlers,
// the window and the command-line tools share. Written only by the controller and its handlers.
#pragma once

#include <experimental/propagate_const>
#include <memory>

#include "CGameRecord.h"

struct CBoardWndState {
    // The record; its live board is the window's drawing board (a plain CBoard in tests and
    // tools). The pointer passes on its constness, so a const state gives a const record.
    std::experimental::propagate_const<std::unique_ptr<CGameRecord>> m_pRecord;
    int m_turn = BLACK;        // the side to move
    int m_playing = 0;         // a game is in progress
    int m_setupMode = 0;       // board-setup mode is on
    int m_firstColor = BLACK;  // the side to move first when the start is not the standard one
    float m_evalValue = 0;     // the value of the last computer reply
    double m_blackTime = 0;    // thinking time of each side in this game, seconds
    double m_whiteTime = 0;

    const CGameRecord& Record() const { return *m_pRecord; }
};
