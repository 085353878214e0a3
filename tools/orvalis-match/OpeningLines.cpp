// Reading opening lines from a joseki file and ordering them for a match.
#include "tools/orvalis-match/OpeningLines.h"

#include <random>
#include <set>

#include "book/COpeningTree.h"
#include "model/CFile.h"
#include "model/CGameRecord.h"
#include "model/CTextLineReader.h"
#include "model/SquareText.h"
#include "records/MoveListText.h"

namespace {

std::string CleanLine(std::string line) {
    const std::size_t comment = line.find(';');
    if (comment != std::string::npos) line.erase(comment);
    std::string text;
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') text.push_back(c);
    return text;
}

// The record's first `count` moves as lower-case text.
std::string MovesText(const CGameRecord& record, int count) {
    std::string text;
    for (int i = 0; i < count && i < record.Length(); ++i)
        text += SquareText(record.Move(i).x, record.Move(i).y);
    return text;
}

}  // namespace

bool ReadOpeningLines(const std::string& path, int maxMoves, std::vector<COpeningLine>& lines,
                      COpeningSkips& skips) {
    const CFile file(path);
    if (!file) return false;
    CTextLineReader reader(file.get(), COpeningTree::kFileLineLimit);
    std::set<std::string> seen;
    CGameRecord scratch;
    std::string piece;
    for (int number = 1; reader.ReadLine(piece); ++number) {
        const std::string text = CleanLine(piece);
        if (text.empty()) continue;
        // The move-list reader would drop a final odd character; the joseki reader refuses it.
        if (text.size() % 2 != 0 || !ReadMoveListText(scratch, text)) {
            skips.illegal.push_back(number);
            continue;
        }
        const int count = maxMoves > 0 ? maxMoves : scratch.Length();
        COpeningLine line{number, MovesText(scratch, count)};
        ReadMoveListText(scratch, line.moves);
        if (scratch.IsGameOver())
            skips.finished.push_back(number);
        else if (!seen.insert(line.moves).second)
            skips.repeated.push_back(number);
        else
            lines.push_back(std::move(line));
    }
    return std::ferror(file.get()) == 0;
}

std::vector<std::size_t> OpeningOrder(std::size_t lineCount, std::size_t pairs, bool shuffle,
                                      unsigned seed) {
    std::vector<std::size_t> lines(lineCount);
    for (std::size_t i = 0; i < lineCount; ++i) lines[i] = i;
    if (shuffle) {
        // Fisher-Yates on the raw numbers of mt19937, which the language fixes, rather than a
        // library distribution, so that a seed picks the same lines everywhere.
        std::mt19937 random(seed);
        for (std::size_t i = lineCount; i > 1; --i) std::swap(lines[i - 1], lines[random() % i]);
    }
    std::vector<std::size_t> order;
    for (std::size_t p = 0; p < pairs && lineCount > 0; ++p) order.push_back(lines[p % lineCount]);
    return order;
}
