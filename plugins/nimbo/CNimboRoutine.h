// CNimboRoutine: the logic behind Nimbo's entry points without any window — decoding the
// position string, the joseki lookup, the one-square case, the search, the comments on the
// game, the reply text and the single-move query NimboPosState.
#pragma once

#include <functional>
#include <string>

#include "book/BookBoard.h"
#include "book/COpeningTree.h"
#include "plugins/common/CPluginReply.h"
#include "plugins/nimbo/CNimboSettings.h"
#include "plugins/nimbo/core/NimboSearch.h"

// Decodes a position string: at least 66 characters, '|' at offset 1, '*' or '0' to move
// and only '*', '0' and '-' on the 64 squares. false (board and side untouched) otherwise.
bool DecodeNimboPosition(const char* text, BookBoard& board, int& side);

// The reply "%c%d|%s|%f" for `square` with `comment` (already code page 932) and `value` in
// evaluation units, scaled by 0.01 in single precision and limited to -9999 ... 9999.
std::string FormatNimboReply(int square, const std::string& comment, int value);

// True when the opponent of `side` reaches `before` from `last` with one ordinary move.
bool OpponentMoveObserved(const BookBoard& last, const BookBoard& before, int side);

// The comment (UTF-8) on a computed move of value v: with the opponent's move observed the
// swing delta = v - last value picks a rule and `random` (0..2) its entry; otherwise, or when
// no rule holds, v alone is judged.
const char* NimboComment(bool observed, int delta, int v, int random);

class CNimboRoutine {
public:
    // The texts shown while thinking (UTF-8); empty until a progress strip takes them.
    orvalis::nimbo::NimboProgress m_progress;
    // 0, 1 or 2 for the comment entry; the C library's generator by default.
    std::function<int()> m_random;

    CNimboSettings m_settings;
    // The board after Nimbo's previous computed move and its value, for the comments.
    BookBoard m_lastBoard{};
    int m_lastValue = 0;
    COpeningTree m_tree;

    CNimboRoutine();

    // The move request: the reply (code page 932) in a buffer of this object that the next
    // request overwrites, or null when the position string is malformed or has no move.
    const char* Think(const char* position);
    // The same request on a decoded position (DecodeNimboPosition), for a caller that has
    // decoded it already.
    const char* Think(const BookBoard& board, int side);

    // The value of `square` played by `side` on `board` for the mover (evaluation units), or
    // 0 when the move is illegal. Changes nothing here.
    int PosState(const BookBoard& board, int square, int side) const;

    // One use of the tree; with UseJoseki on the joseki file is loaded into it. false with
    // the rejected line (0: the file could not be opened) when loading failed.
    bool Init(int& errorLine);
    void Finish();

private:
    void Show(const char* text) const;

    CPluginReply m_reply;
};
