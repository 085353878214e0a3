// The box a computer player's illegal square gets, in a game and in the best-move search alike.
#pragma once

#include <cstdio>
#include <string>

#include "model/UiText.h"

// The square as the player answered it, frame columns (0, 9) included.
inline std::string IllegalMoveText(int x, int y) {
    char text[256];
    std::snprintf(
        text, sizeof text,
        UiText("IllegalMoveText",
               "コンピュータが不正な位置に置こうとしました\n外部リバーシルーチンのエラーです"
               "\n\n[%d, %d] - 外部リバーシルーチンの指定した位置\n")
            .c_str(),
        x, y);
    return text;
}
