// CPelkoRoutine: the logic behind Pelko's entry points without any window — decoding the
// position string, the built-in opening lines, the forced and impossible cases, the search,
// the comment by kind of search and the reply text.
#pragma once

#include <functional>
#include <string>

#include "book/BookBoard.h"
#include "book/COpeningTree.h"
#include "plugins/common/CPluginReply.h"
#include "plugins/pelko/CPelkoSettings.h"
#include "plugins/pelko/core/PelkoSearch.h"

// Decodes a position string: at least 66 characters, '|' at offset 1, '*' or '0' to move
// and only '*', '0' and '-' on the 64 squares. false (board and side untouched) otherwise.
bool DecodePelkoPosition(const char* text, BookBoard& board, int& side);

// The comment (UTF-8) on a raw search result `v` of search kind `kind` (0 midgame, 1
// win/loss/draw, 2 exact).
const char* PelkoComment(int kind, int v);

// The value the host is told of a raw result: divided by 10000 (towards zero) from a
// magnitude of 10000 on, as is.
int PelkoReportedValue(int v);

// The reply "%c%d|%s|%f": upper-case column letter, row, `message` (code page 932), and
// `value` in single precision limited to -9999 ... 9999.
std::string FormatPelkoReply(int square, const std::string& message, int value);

// The reply to a search result: `square`, the message "Pelko  %+d   %s" with the reported
// value and the comment on the raw result `v` of kind `kind`, and the reported value.
std::string PelkoSearchReply(int square, int kind, int v);

class CPelkoRoutine {
public:
    // The tree reseeds its generator from the clock (in seconds) at every lookup: two
    // requests on a book position within one second get the same book move.
    CPelkoRoutine() { m_tree.SetReseedEveryFind(true); }

    CPelkoSettings m_settings;
    COpeningTree m_tree;
    orvalis::pelko::CPelkoEngine m_engine;

    // The move request: the reply (code page 932) in a buffer of this object that the next
    // request overwrites, or null when the position string is malformed.
    const char* Think(const char* position);
    // The same on a decoded position.
    const char* Think(const BookBoard& board, int side);

    // Loading: one use of the tree, the stored settings read by the caller first; with
    // UseJoseki on the built-in lines go into the tree. Unloading gives the use back.
    void Load();
    void Unload();

    // Called around the search of a request with two or more legal moves (the progress
    // strip); may be empty.
    std::function<void()> m_searchStarts;
    std::function<void()> m_searchEnds;

private:
    CPluginReply m_reply;
};
