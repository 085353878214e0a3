// The transcript reader.
#include "records/Transcript.h"

#include "model/AsciiCase.h"
#include "model/SquareText.h"

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSquare(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return false;
    const int x = ColumnOfLetter(text[i]);
    const int y = RowOfDigit(text[i + 1]);
    return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}

// One step of a transcript: a move (x, y) or a pass (x 0).
struct CStep {
    int x;
    int y;
};

}  // namespace

CTranscriptRead ReadTranscript(std::string_view text, CImportedGame& game) {
    CTranscriptRead read;
    std::vector<CStep> steps;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSeparator(c)) {
            ++i;
        } else if (c == ',') {
            read.marked = true;
            ++i;
        } else if (IsDigit(c)) {
            // A move number: digits, then any dots ("1." or "1...").
            while (i < text.size() && IsDigit(text[i])) ++i;
            while (i < text.size() && text[i] == '.') ++i;
            read.marked = true;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            steps.push_back({0, 0});
            read.marked = true;
            i += 2;
        } else if (EqualsNoCaseAscii(text.substr(i, 4), "pass")) {
            steps.push_back({0, 0});
            read.marked = true;
            i += 4;
        } else if (IsSquare(text, i)) {
            steps.push_back({ColumnOfLetter(text[i]), RowOfDigit(text[i + 1])});
            i += 2;
        } else {
            return {};
        }
        // Passes and moves of one game: each move fills a square, and passes between them
        // are no more than one per move (and two at the end).
        if (steps.size() > 2 * CGameRecord::kMaxMoves + 2) return {};
    }
    if (steps.empty()) return {};
    read.recognised = true;

    CImportedGame result;
    CMoveReplay replay(result.start, BLACK);
    for (std::size_t n = 0; n < steps.size(); ++n) {
        const CStep& s = steps[n];
        if (s.x == 0) {
            replay.Pass();
            continue;
        }
        const CImportError error = replay.MoveInferred(s.x, s.y);
        if (error != CImportError::None) {
            read.failure = ImportFailure(error, s.x == 0 ? std::string("--") : SquareText(s.x, s.y),
                                         static_cast<int>(n) + 1);
            return read;
        }
    }
    result.moves = replay.Moves();
    game = std::move(result);
    return read;
}
