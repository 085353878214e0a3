// CBoardWndState: the board window's game state that the controller, its command handlers,
// the window and the command-line tools share. Written only by the controller and its handlers.
#pragma once

#include <memory>
#include <utility>

#include "model/CGameRecord.h"

// An owning pointer that passes on its constness: through a const owner the object is const.
template <class T>
class CConstOwner {
public:
    CConstOwner() = default;
    CConstOwner(std::unique_ptr<T> object) : m_object(std::move(object)) {}
    CConstOwner& operator=(std::unique_ptr<T> object) {
        m_object = std::move(object);
        return *this;
    }
    T& operator*() { return *m_object; }
    const T& operator*() const { return *m_object; }
    T* operator->() { return m_object.get(); }
    const T* operator->() const { return m_object.get(); }

private:
    std::unique_ptr<T> m_object;
};

struct CBoardWndState {
    // The record; its live board is the window's drawing board (a plain CBoard in tests and
    // tools). The pointer passes on its constness, so a const state gives a const record.
    CConstOwner<CGameRecord> m_pRecord;
    int m_turn = BLACK;        // the side to move
    int m_playing = 0;         // a game is in progress
    int m_setupMode = 0;       // board-setup mode is on
    int m_firstColor = BLACK;  // the side to move first when the start is not the standard one
    float m_evalValue = 0;     // the value of the last computer reply
    double m_blackTime = 0;    // thinking time of each side in this game, seconds
    double m_whiteTime = 0;

    const CGameRecord& Record() const { return *m_pRecord; }
};
