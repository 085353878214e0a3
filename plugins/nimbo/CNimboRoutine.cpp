// The move request, the comments and the single-move query of Nimbo, independent of any
// window so that the tests drive them directly.
#include "plugins/nimbo/CNimboRoutine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "encoding/Cp932.h"
#include "model/SquareText.h"
#include "model/UiText.h"
#include "plugins/nimbo/core/NimboBoard.h"

using orvalis::nimbo::BuildEmptyList;
using orvalis::nimbo::CNimboMove;
using orvalis::nimbo::CNimboSearchSettings;
using orvalis::nimbo::EmptyList;
using orvalis::nimbo::KmhOrder;
using orvalis::nimbo::MakeMove;
using orvalis::nimbo::MidgameSearch;
using orvalis::nimbo::NegateStones;
using orvalis::nimbo::ThinkMove;

namespace {

// One row of the table that turns a swing in value into a remark. A row fills either the two Above
// bounds or the two Below bounds; the three texts are alternatives chosen by a random index.
struct CSwingRule {
    int m_deltaAbove;  // delta must exceed this (rules 1-3) ...
    int m_deltaBelow;  // ... or stay below this (rules 4-6)
    int m_valueAbove;
    int m_valueBelow;
    const char* m_texts[3];
};

constexpr int kNone = 0;
// The first rule that holds wins; a zero bound of a pair means "not used".
const CSwingRule kSwingRules[] = {
    {1000,
     kNone,
     -1000,
     kNone,
     {"まじめに考えて下さい！", "下手糞ですね＼(^o^)／", "そこは自殺行為ですよ"}},
    {350, kNone, -500, kNone, {"ちょっとは考えてよ", "そんな所ダメですよ", "疑問手ですね"}},
    {100, kNone, -200, kNone, {"暖手ですよ", "よしよし・・・", "暖手ですね"}},
    {kNone, -1000, kNone, 1000, {"勝負手で決められたかな？", "神の一手ですね", "完敗です"}},
    {kNone, -350, kNone, 500, {"逆転されました・・・", "困った (;_;)", "強すぎますよ"}},
    {kNone, -100, kNone, 200, {"いい手ですね", "なかなかやりますね", "なるほど、うまいなあ"}},
};

// A non-zero m_deltaAbove selects the rising test, otherwise the falling one applies, and all
// bounds are strict. With delta 1200 and v -1200 no row holds: the first needs v above -1000, the
// second above -500, the third above -200.
bool RuleHolds(const CSwingRule& rule, int delta, int v) {
    if (rule.m_deltaAbove != kNone) return delta > rule.m_deltaAbove && v > rule.m_valueAbove;
    return delta < rule.m_deltaBelow && v < rule.m_valueBelow;
}

constexpr const char* kBookComment = "定石通りです";
constexpr const char* kOnlySquareComment = "ここしかおけない(^^;)";

}  // namespace

bool DecodeNimboPosition(const char* text, BookBoard& board, int& side) {
    return DecodeBookPosition(text, board, side);
}

std::string FormatNimboReply(int square, const std::string& comment, int value) {
    // Scaled and rounded in single precision, so 9999 prints as 99.989998 as it always has.
    float scaled = static_cast<float>(value) * 0.01f;
    // The limit acts after scaling: 1000000 becomes 10000 and is cut to 9999, while 150 ends the
    // reply as |1.500000.
    if (scaled > 9999.0f) scaled = 9999.0f;
    if (scaled < -9999.0f) scaled = -9999.0f;
    char tail[64];
    std::snprintf(tail, sizeof tail, "|%f", static_cast<double>(scaled));
    std::string reply;
    reply += ColumnLetterUpper(BookSquareX(square));
    reply += RowDigit(BookSquareY(square));
    reply += '|';
    reply += comment;
    reply += tail;
    return reply;
}

bool OpponentMoveObserved(const BookBoard& last, const BookBoard& before, int side) {
    for (int square = 0; square < 91; ++square) {
        if (!IsBookSquare(square)) continue;
        // Each try starts again from last, because MakeMove writes its result into played. The
        // whole boards are compared, so a pass by the opponent counts as not observed.
        BookBoard played = last;
        if (MakeMove(last, played, square, -side) && played == before) return true;
    }
    return false;
}

const char* NimboComment(bool observed, int delta, int v, int random) {
    if (observed) {
        for (const CSwingRule& rule : kSwingRules)
            if (RuleHolds(rule, delta, v)) return rule.m_texts[random];
    }
    // Also reached when an observed move meets no rule. The even band is lopsided: -400 to 800
    // inclusive.
    if (v < -3000) return "敗勢です....";
    if (v < -400) return "不利です..";
    if (v > 3000) return "勝勢です!!";
    if (v > 800) return "有利です!";
    return "互角です";
}

CNimboRoutine::CNimboRoutine() : m_random([] { return std::rand() % 3; }) {}

void CNimboRoutine::Show(const char* text) const {
    if (m_progress) m_progress(text);
}

const char* CNimboRoutine::Think(const char* position) {
    BookBoard board;
    int side = 0;
    // A refused string leaves m_reply, m_lastBoard and m_lastValue as they were.
    if (!DecodeNimboPosition(position, board, side)) return nullptr;
    return Think(board, side);
}

const char* CNimboRoutine::Think(const BookBoard& board, int side) {
    if (m_settings.m_useJoseki) {
        Show(UiText("CNimboRoutine", "定石を調べています...").c_str());
        const int square = m_tree.FindMove(board, BOOK_UNIFORM, side);
        // A book reply has the value 0 and returns before m_lastBoard and m_lastValue are
        // recorded, so the next comment is still measured against the last searched move. The
        // one-square reply below does the same.
        if (square != 0) {
            return m_reply.Set(FormatNimboReply(square, Utf8ToCp932(kBookComment), 0));
        }
    }

    // The search runs with the mover as black, so for white the colours are swapped in a copy.
    // Square numbers stay the same, which lets the chosen move be played on the original board.
    BookBoard black = board;
    if (side == BOOK_WHITE) NegateStones(black);
    EmptyList list = BuildEmptyList(black);
    if (list.m_count == 0) return nullptr;
    const CNimboSearchSettings search = m_settings.SearchSettings();
    if (list.m_count == 1) {
        return m_reply.Set(FormatNimboReply(list.m_squares[0], Utf8ToCp932(kOnlySquareComment), 0));
    }
    KmhOrder(black, list, search, m_progress);
    const CNimboMove move = ThinkMove(black, list, search, m_progress);
    BookBoard after = board;
    // The host asks only when a move exists; a position without one is refused.
    if (!MakeMove(board, after, move.m_square, side)) return nullptr;

    // The previous board and value are needed here and for the delta, so both are replaced only
    // afterwards. A value of 150 after -250 gives a delta of 400.
    const bool observed = OpponentMoveObserved(m_lastBoard, board, side);
    int random = m_random ? m_random() : 0;
    // NimboComment indexes three texts with this number unchecked, so anything else from m_random
    // becomes 0.
    if (random < 0 || random > 2) random = 0;
    const char* comment = NimboComment(observed, move.m_value - m_lastValue, move.m_value, random);
    m_lastBoard = after;
    m_lastValue = move.m_value;
    return m_reply.Set(FormatNimboReply(move.m_square, Utf8ToCp932(comment), move.m_value));
}

int CNimboRoutine::PosState(const BookBoard& board, int square, int side) const {
    BookBoard black = board;
    if (side == BOOK_WHITE) NegateStones(black);
    BookBoard after = black;
    if (!MakeMove(black, after, square, BOOK_BLACK)) return 0;
    const EmptyList list = BuildEmptyList(after);
    // With the defaults (Depth 5, HisshoDepth 14), 28 or fewer empty squares after the move give
    // depth 6, and 29 give depth 5.
    const int depth =
        list.m_count <= m_settings.m_hisshoDepth + 14 ? m_settings.m_depth + 1 : m_settings.m_depth;
    return MidgameSearch(after, list, BOOK_WHITE, -10000, depth, 0);
}

bool CNimboRoutine::Init(int& errorLine) {
    errorLine = 0;
    // The tree is created even with the joseki switched off. The file is read here and not in
    // Think, so a changed file name needs another Init.
    m_tree.Create();
    if (!m_settings.m_useJoseki) return true;
    return m_tree.LoadFile(m_settings.m_josekiFile, errorLine);
}

void CNimboRoutine::Finish() {
    m_tree.Release();
}
