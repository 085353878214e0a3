// The transcript reader.
#include "records/Transcript.h"

#include "model/AsciiCase.h"
#include "model/SquareText.h"
#include "records/PastedText.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSquare(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return false;
    const int x = ColumnOfLetter(text[i]);
    const int y = RowOfDigit(text[i + 1]);
    return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}
// The length of the pass written at i ("--", "pass", "pa", "ps", "パス"), 0 when none is.
std::size_t PassAt(std::string_view text, std::size_t i) {
    const std::string_view rest = text.substr(i);
    if (rest.substr(0, 2) == "--") return 2;
    if (EqualsNoCaseAscii(rest.substr(0, 4), "pass")) return 4;
    if (EqualsNoCaseAscii(rest.substr(0, 2), "pa") || EqualsNoCaseAscii(rest.substr(0, 2), "ps"))
        return 2;
    if (rest.substr(0, 6) == "パス") return 6;
    return 0;
}

// One step of a transcript: a move (x, y) or a pass (x 0).
struct CStep {
    int x;
    int y;
};

}  // namespace

CTranscriptRead ReadTranscript(std::string_view pasted, CImportedGame& game) {
    CTranscriptRead read;
    // Full-width characters and a byte-order mark are more than the move-list text takes.
    const std::string folded = FoldPastedText(pasted, &read.marked);
    const std::string_view text = folded;
    std::vector<CStep> steps;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        std::size_t pass = 0;
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            // What the move-list text removes.
            ++i;
        } else if (IsPastedBlank(c) || c == ',' || c == ';' ||
                   (c == '-' && (i + 1 == text.size() || text[i + 1] != '-'))) {
            // Separators; a single "-" is one ("f5-d6-c3"), two are a pass.
            read.marked = true;
            ++i;
        } else if (IsDigit(c)) {
            // A move number, "1", "1.", "1..." or "1)"; the score at the end of a game
            // ("34-30") reads as two numbers with a separator between them.
            while (i < text.size() && IsDigit(text[i])) ++i;
            if (i < text.size() && text[i] == ')')
                ++i;
            else
                while (i < text.size() && text[i] == '.') ++i;
            read.marked = true;
        } else if ((pass = PassAt(text, i)) > 0) {
            steps.push_back({0, 0});
            read.marked = true;
            i += pass;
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
