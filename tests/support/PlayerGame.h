// For the tests of delivered plug-ins: a whole game in which one connected player answers for
// both colours from the start position; every answer must be a legal move.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "model/CGameRecord.h"
#include "model/Colors.h"
#include "players/CPlayer.h"

inline void ExpectWholeLegalGame(CPlayer& player) {
    CGameRecord record;
    int color = BLACK;
    while (!record.IsGameOver()) {
        if (!record.HasMove(color)) color = Opponent(color);
        player.m_color = color;
        int x = 0, y = 0;
        const std::string tail = player.Think(record, x, y);
        ASSERT_TRUE(x >= 1 && x <= 8 && y >= 1 && y <= 8 && record.CanPut(x, y, color))
            << x << "," << y << " after " << record.Length() << ": " << tail;
        record.Play(x, y, color);
        color = Opponent(color);
    }
}
