// Scoring a finished game under the three rules for empty squares, and the result texts.
#pragma once

#include <string>

enum : int { RULE_JAPANESE = 0, RULE_AMERICAN = 1, RULE_IOS = 2 };

struct CGameScore {
    int black = 0;
    int white = 0;
    std::string text;  // "黒の %d 石勝ちです", "白の %d 石勝ちです" or "引き分けです"
    std::string caption;  // "終局 - %d 対 %d"
};

// The counts adjusted by the rule (any unknown rule counts as American).
CGameScore ScoreGame(int black, int white, int rule);
