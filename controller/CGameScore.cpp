// Scoring a finished game.
#include "controller/CGameScore.h"

#include <cstdio>

CGameScore ScoreGame(int b, int w, int rule) {
    if (rule == RULE_JAPANESE) {
        // A side wiped out loses every square; otherwise the empty squares are shared, an odd
        // one going to nobody.
        if (b < w && b == 0) w = 64;
        if (b > w && w == 0) b = 64;
        if (b + w != 64) {
            const int half = (64 - b - w) / 2;
            b += half;
            w += half;
        }
    } else if (rule == RULE_IOS) {
        if (b + w != 64) {
            if (b < w) w = 64 - b;
            if (b > w) b = 64 - w;
        }
    }
    CGameScore score;
    score.black = b;
    score.white = w;
    char text[64];
    if (b > w)
        std::snprintf(text, sizeof text, "黒の %d 石勝ちです", b - w);
    else if (w > b)
        std::snprintf(text, sizeof text, "白の %d 石勝ちです", w - b);
    else
        std::snprintf(text, sizeof text, "引き分けです");
    score.text = text;
    std::snprintf(text, sizeof text, "終局 - %d 対 %d", b, w);
    score.caption = text;
    return score;
}
