// Scoring a finished game.
#include "controller/CGameScore.h"

#include <cstdio>

#include "model/UiText.h"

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
        std::snprintf(text, sizeof text, UiText("CGameScore", "黒の %d 石勝ちです").c_str(), b - w);
    else if (w > b)
        std::snprintf(text, sizeof text, UiText("CGameScore", "白の %d 石勝ちです").c_str(), w - b);
    else
        std::snprintf(text, sizeof text, "%s", UiText("CGameScore", "引き分けです").c_str());
    score.text = text;
    std::snprintf(text, sizeof text, UiText("CGameScore", "終局 - %d 対 %d").c_str(), b, w);
    score.caption = text;
    return score;
}
