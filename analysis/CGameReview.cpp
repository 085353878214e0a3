// The review of a game record: its positions, the losses, the worst moves and the texts.
#include "analysis/CGameReview.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Bitboard.h"
#include "engine/Square.h"
#include "model/UiText.h"

using orvalis::engine::Bits;
using orvalis::engine::CMoveValue;
using orvalis::engine::CMoveValueSet;
using orvalis::engine::SquareName;

// Replays the record on two colour bitboards and stores each position from the mover's side before
// the move is applied. The colour comes from `sides`, not from alternation, so two moves in a row
// by one colour replay as given. The result may be shorter than the record, but entry i is still
// move i + 1.
std::vector<CReviewMove> ReviewMoves(std::uint64_t startBlack, std::uint64_t startWhite,
                                     const std::vector<int>& squares,
                                     const std::vector<int>& sides) {
    std::vector<CReviewMove> moves;
    Bits black = startBlack;
    Bits white = startWhite;
    for (std::size_t i = 0; i < squares.size() && i < sides.size(); ++i) {
        const int s = squares[i];
        // Must precede the shifts by `s` below, which are undefined outside 0..63.
        if (s < 0 || s > 63) break;
        CReviewMove move;
        move.number = static_cast<int>(i) + 1;
        move.side = sides[i] == 1 ? 1 : -1;
        move.square = s;
        move.player = move.side == 1 ? black : white;
        move.opponent = move.side == 1 ? white : black;
        const Bits flips = orvalis::engine::Flips(s, move.player, move.opponent);
        // The shift binds tighter than `&`, so this tests bit `s` of the occupied squares.
        if (!flips || ((move.player | move.opponent) >> s & 1)) break;
        const Bits mine = move.player | flips | (Bits{1} << s);
        const Bits theirs = move.opponent & ~flips;
        // Back from mover and opponent to fixed colours, since the next move may belong to either
        // side.
        black = move.side == 1 ? mine : theirs;
        white = move.side == 1 ? theirs : mine;
        moves.push_back(move);
    }
    return moves;
}

// Both lookups come before the first write, so a false return leaves `move` as it was.
bool FillReview(CReviewMove& move, const CMoveValueSet& values) {
    CMoveValue played;
    const int best = values.Best();
    if (best < 0 || !values.ValueOf(move.square, played)) return false;
    const CMoveValue& top = values.moves[static_cast<std::size_t>(best)];
    move.known = true;
    move.best = top.value;
    move.bestSquare = top.square;
    move.played = played.value;
    // The loss is the difference of the two values, so one inexact value makes it inexact too.
    move.exact = top.exact && played.exact;
    return true;
}

std::vector<int> WorstMoves(const std::vector<CReviewMove>& moves, int side, int count) {
    std::vector<int> worst;
    for (std::size_t i = 0; i < moves.size(); ++i)
        if (moves[i].known && moves[i].side == side && moves[i].Loss() > 0)
            worst.push_back(static_cast<int>(i));
    // Stability keeps record order among equal losses: losses 200, 600, 200 with a count of 2 give
    // indexes 1, 0.
    std::stable_sort(worst.begin(), worst.end(), [&](int a, int b) {
        return moves[static_cast<std::size_t>(a)].Loss() >
               moves[static_cast<std::size_t>(b)].Loss();
    });
    if (static_cast<int>(worst.size()) > count) worst.resize(static_cast<std::size_t>(count));
    return worst;
}

// Exact values are cut to whole discs, 400 giving "+4"; for the others 347 becomes 35 tenths and
// prints "+3.5".
std::string FormatValue(int hundredths, bool exact) {
    char text[32];
    if (exact) {
        const int discs = hundredths / 100;
        if (discs == 0)
            std::snprintf(text, sizeof text, "0");
        else
            std::snprintf(text, sizeof text, "%+d", discs);
    } else {
        // Rounded to the nearest tenth, half away from zero; a value that rounds to 0 is "0.0".
        const int tenths = (std::abs(hundredths) + 5) / 10;
        // Without this case a value such as 4 would print as "+0.0". The other branch takes the
        // sign from `hundredths`, because `tenths` is already absolute: -5 gives "-0.1".
        if (tenths == 0)
            std::snprintf(text, sizeof text, "0.0");
        else
            std::snprintf(text, sizeof text, "%c%d.%d", hundredths < 0 ? '-' : '+', tenths / 10,
                          tenths % 10);
    }
    return text;
}

namespace {

std::string SideName(int side) {
    return side == 1 ? UiText("CGameReview", "黒") : UiText("CGameReview", "白");
}

std::string LossText(const CReviewMove& move) {
    const std::string loss = FormatValue(move.Loss(), move.exact);
    // The loss is never negative: no sign.
    return loss[0] == '+' ? loss.substr(1) : loss;
}

}  // namespace

// Expects a move that FillReview has filled, as `known` is not tested here. A move that ties with
// the best has no loss and gets the best-move text, even when `bestSquare` is another square.
std::string ReviewLine(const CReviewMove& move) {
    char head[96];
    // The translated text serves as the format, so each translation must keep %d, %s, %s in this
    // order.
    std::snprintf(head, sizeof head, UiText("CGameReview", "第%d手 %s %s： ").c_str(), move.number,
                  SideName(move.side).c_str(), SquareName(move.square).c_str());
    std::string line = head;
    if (move.Loss() <= 0 || move.bestSquare == move.square) {
        line += UiText("CGameReview", "最善手 (") + FormatValue(move.played, move.exact) + ")";
        return line;
    }
    line += SquareName(move.bestSquare) + UiText("CGameReview", " が最善手  損失 ") +
            LossText(move) + " (" + SquareName(move.bestSquare) + " " +
            FormatValue(move.best, move.exact) + ", " + SquareName(move.square) + " " +
            FormatValue(move.played, move.exact) + ")";
    return line;
}

std::string WorstLine(const std::vector<CReviewMove>& moves, int side) {
    std::string line = SideName(side) + UiText("CGameReview", "の悪手: ");
    const std::vector<int> worst = WorstMoves(moves, side);
    if (worst.empty()) return line + UiText("CGameReview", "なし");
    for (std::size_t k = 0; k < worst.size(); ++k) {
        const CReviewMove& move = moves[static_cast<std::size_t>(worst[k])];
        char item[96];
        // The first %s is the separator, empty for the first item.
        std::snprintf(item, sizeof item, UiText("CGameReview", "%s第%d手 %s (損失 %s)").c_str(),
                      k ? ", " : "", move.number, SquareName(move.square).c_str(),
                      LossText(move).c_str());
        line += item;
    }
    return line;
}
