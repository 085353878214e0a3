// The move request and the comments of Pelko, independent of any window so that the tests
// drive them directly.
#include "plugins/pelko/CPelkoRoutine.h"

#include <cstdio>
#include <cstring>

#include "encoding/Cp932.h"
#include "model/SquareText.h"
#include "plugins/pelko/core/PelkoOpenings.h"

using orvalis::pelko::CPelkoResult;
using orvalis::pelko::FlipCount;
using orvalis::pelko::kPelkoOpenings;

namespace {

constexpr char kName[] = "Pelko";

// "%s  %s": the name, two blanks and the text.
std::string Message(const char* text) {
    return Utf8ToCp932(std::string(kName) + "  " + text);
}

}  // namespace

bool DecodePelkoPosition(const char* text, BookBoard& board, int& side) {
    return DecodeBookPosition(text, board, side);
}

// The tests run from the extremes inward and the first match wins, so 640000 must come before the
// test for 10000. In the last group 250 passes 400 and 300 and stops at 200.
const char* PelkoComment(int kind, int v) {
    if (kind == 2) {
        if (v == 64) return "パーフェクト勝ちだ";
        if (v == -64) return "全滅で負けちゃった";
        if (v > 0) return "ルンルン";
        if (v < 0) return "くそ～";
        return "やれやれ";
    }
    if (kind == 1) {
        if (v > 0) return "勝った～！";
        if (v < 0) return "負けたかも";
        return "引き分け？";
    }
    if (v == 640000) return "パーフェクト勝ち！";
    if (v >= 10000) return "勝っちゃった";
    if (v >= 400) return "完勝だ～";
    if (v >= 300) return "楽勝～！";
    if (v >= 200) return "GoGo!!";
    if (v >= 100) return "いいぞ～";
    if (v >= 50) return "よしよし";
    if (v > 0) return "ここだ";
    if (v == -640000) return "むむ、全滅まけだ";
    if (v <= -10000) return "う～む、負けか";
    if (v <= -400) return "死んだ～";
    if (v <= -300) return "最悪だ～";
    if (v <= -200) return "苦しい..";
    if (v <= -100) return "やばいぞ";
    if (v <= -50) return "不利だ";
    if (v < 0) return "うむむ";
    return "互角かな";
}

// Brings values of 10000 and beyond back to a small number: 640000 becomes 64 and -120000 becomes
// -12, while 9999 stays. The division drops the remainder toward zero.
int PelkoReportedValue(int v) {
    return v >= 10000 || v <= -10000 ? v / 10000 : v;
}

// Builds the square, the message and the value with bars between: square 10 with value 64 gives
// "A1|", the message and "|64.000000". The message is copied byte for byte, so callers convert it
// to CP932 first.
std::string FormatPelkoReply(int square, const std::string& message, int value) {
    float single = static_cast<float>(value);
    if (single > 9999.0f) single = 9999.0f;
    if (single < -9999.0f) single = -9999.0f;
    char tail[64];
    std::snprintf(tail, sizeof tail, "|%f", static_cast<double>(single));
    std::string reply;
    // Square 0 (no move) is column 0, row 0: "@0".
    reply += ColumnLetterUpper(BookSquareX(square));
    reply += RowDigit(BookSquareY(square));
    reply += '|';
    reply += message;
    reply += tail;
    return reply;
}

std::string PelkoSearchReply(int square, int kind, int v) {
    const int value = PelkoReportedValue(v);
    char text[160];
    std::snprintf(text, sizeof text, "%s  %+d   %s", kName, value, PelkoComment(kind, v));
    // The comment is chosen from the raw v, since its thresholds refer to that scale; only the
    // printed number is the reduced one.
    return FormatPelkoReply(square, Utf8ToCp932(text), value);
}

const char* CPelkoRoutine::Think(const char* position) {
    BookBoard board;
    int side = 0;
    if (!DecodePelkoPosition(position, board, side)) return nullptr;
    return Think(board, side);
}

// Tries the cheap answers first: an opening move, then no move or a single move. Only a real
// choice starts the search.
const char* CPelkoRoutine::Think(const BookBoard& board, int side) {
    m_engine.m_flips.Clear();
    if (m_settings.m_useJoseki) {
        const int square = m_tree.FindMove(board, BOOK_WEIGHTED, side);
        if (square != 0) return m_reply.Set(FormatPelkoReply(square, Message("定石だもんね。"), 0));
    }

    // The engine works for black, so for white the colours are swapped on a copy. Squares keep
    // their numbers, so the result needs no converting back.
    BookBoard black = board;
    if (side == BOOK_WHITE)
        for (std::int8_t& cell : black.cells)
            if (cell == BOOK_BLACK || cell == BOOK_WHITE) cell = static_cast<std::int8_t>(-cell);
    m_engine.Start(black);
    int count = 0;
    // Holds the latest legal square found, which is the only one when count is 1.
    int last = 0;
    for (int node = m_engine.m_chain.First(); node != 0;
         node = m_engine.m_chain.m_nodes[node].m_next) {
        const int square = m_engine.m_chain.m_nodes[node].m_square;
        if (FlipCount(black, square, BOOK_BLACK) > 0) {
            ++count;
            last = square;
        }
    }
    if (count == 0) return m_reply.Set(FormatPelkoReply(0, Message("どこにも打てません。"), 0));
    if (count == 1) {
        // One empty square left means this move fills the board, which gets its own message.
        const bool filling = m_engine.m_chain.m_count == 1;
        return m_reply.Set(FormatPelkoReply(
            last, Message(filling ? "ありがとうございました。" : "指定打ちだね。"), 0));
    }

    // The callbacks enclose only the search, so the early replies above trigger neither.
    if (m_searchStarts) m_searchStarts();
    const CPelkoResult result =
        m_engine.PelkoSearch(m_settings.m_depth, m_settings.m_perfect, count);
    if (m_searchEnds) m_searchEnds();
    return m_reply.Set(PelkoSearchReply(result.m_square, result.m_kind, result.m_value));
}

void CPelkoRoutine::Load() {
    // The tree is created even with the openings switched off; just the lines are left out then.
    m_tree.Create();
    if (!m_settings.m_useJoseki) return;
    for (const char* line : kPelkoOpenings) m_tree.AddLineText(line);
}

void CPelkoRoutine::Unload() {
    m_tree.Release();
}
