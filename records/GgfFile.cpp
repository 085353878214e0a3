// The GGF reader and writer.
#include "records/GgfFile.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/Square.h"
#include "model/SquareText.h"
#include "records/PastedText.h"
#include "records/ReplaceFile.h"

namespace {

// Reads games out of GGF text and writes a game record back as GGF. The reader finds each "(;" and
// hands the position after it to a CGameParser, which moves that same position forward, collects
// the properties and only then sets up the board and replays the moves. A failed game is reported
// and skipped, so the games after it can still be read. The writer produces a single game,
// escaping the information values so that the reader restores them and spelling out the passes
// that the record only implies.
constexpr std::size_t kTokenLimit = 16;  // bytes of a failing value kept for the message
constexpr std::size_t kInfoLimit = 256;  // bytes kept of each piece of game information
// Moves and passes of one game: 60 squares, with a pass between two moves at most.
constexpr std::size_t kMoveTokenLimit = 2 * CGameRecord::kMaxMoves + 2;

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || IsLineEnd(c) || c == '\f' || c == '\v';
}
bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLetter(char c) {
    return IsUpperLetter(c) || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Cut(std::string_view s, std::size_t limit) {
    return PlainLine(s, limit);
}

// A game-server client shows each line of a message behind "|", and breaks long lines: a line
// end, blanks and "|" at text[i] continue the line before it. The length of that mark, 0 if
// there is none.
std::size_t ContinuationAt(std::string_view text, std::size_t i) {
    std::size_t j = i;
    if (j < text.size() && text[j] == '\r') ++j;
    if (j < text.size() && text[j] == '\n') ++j;
    if (j == i) return 0;
    while (j < text.size() && (text[j] == ' ' || text[j] == '\t')) ++j;
    return j < text.size() && text[j] == '|' ? j + 1 - i : 0;
}

// A value as written, its escapes undone.
std::string Unescaped(std::string_view raw) {
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
        value.push_back(raw[i]);
    }
    return value;
}

// Reads the properties of one game from text[pos] (just after its "(;") up to its ";)", and
// hands each to a callback as its name and its value as written (escapes kept). pos ends after
// the game (or at the end of the text when it is not closed).
class CGameScanner {
public:
    CGameScanner(std::string_view text, std::size_t& pos) : m_text(text), m_pos(pos) {}

    // onProperty(name, raw) returns a failure to stop at.
    template <class F>
    CImportFailure Scan(F&& onProperty) {
        std::string raw;
        for (;;) {
            SkipBlanks();
            if (m_pos >= m_text.size()) return ImportFailure(CImportError::Unterminated);
            const char c = m_text[m_pos];
            if (c == ';' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == ')') {
                m_pos += 2;
                m_closed = true;
                return {};
            }
            if (!IsLetter(c)) {
                ++m_pos;
                return ImportFailure(CImportError::Syntax, Cut(m_text.substr(m_pos - 1, 1), 4));
            }
            const std::size_t nameStart = m_pos;
            while (m_pos < m_text.size() && IsLetter(m_text[m_pos])) ++m_pos;
            const std::string_view name = m_text.substr(nameStart, m_pos - nameStart);
            SkipBlanks();
            if (m_pos >= m_text.size()) return ImportFailure(CImportError::Unterminated);
            if (m_text[m_pos] != '[')
                return ImportFailure(CImportError::Syntax, Cut(name, kTokenLimit));
            raw.clear();
            if (!ReadValue(raw)) return ImportFailure(CImportError::Unterminated);
            if (CImportFailure f = onProperty(name, std::string_view(raw))) return f;
        }
    }

    // The game's ";)" was read.
    bool Closed() const { return m_closed; }

private:
    // Blanks between properties, and the "|" of a client's line.
    void SkipBlanks() {
        bool lineStart = false;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (IsLineEnd(c))
                lineStart = true;
            else if (c == '|' && lineStart)
                lineStart = false;
            else if (!IsBlank(c))
                return;
            ++m_pos;
        }
    }

    // The value of the property whose "[" is at m_pos, as written up to its closing "]" (a
    // backslash keeps the character after it), without the marks of continued lines.
    bool ReadValue(std::string& raw) {
        ++m_pos;
        while (m_pos < m_text.size()) {
            if (const std::size_t mark = ContinuationAt(m_text, m_pos)) {
                m_pos += mark;
                continue;
            }
            const char c = m_text[m_pos++];
            if (c == ']') return true;
            raw.push_back(c);
            if (c == '\\' && m_pos < m_text.size()) raw.push_back(m_text[m_pos++]);
        }
        return false;
    }

    std::string_view m_text;
    std::size_t& m_pos;
    // The game's ";)" was read.
    bool m_closed = false;
};

// TY: "s" for a synchro game, then the board's size, then the variant's letters, each maybe
// with a number ("s8r19": synchro, 8 x 8, random start). The size and the letters, without
// the "s".
struct CGameType {
    std::string_view size;
    std::string_view variant;
};
CGameType GameTypeOf(std::string_view type) {
    type = Trim(type);
    if (!type.empty() && (type.front() == 's' || type.front() == 'S')) type.remove_prefix(1);
    std::size_t digits = 0;
    while (digits < type.size() && IsDigit(type[digits])) ++digits;
    return {type.substr(0, digits), type.substr(digits)};
}
// The anti variant ("a"): the side with fewer discs wins.
bool IsAntiVariant(std::string_view variant) {
    for (char c : variant)
        if (c == 'a' || c == 'A') return true;
    return false;
}

// BO: the size, the 64 squares row by row ("-" empty, "*" black, "O" white, blanks between
// rows allowed), then the side to move.
CImportFailure ReadBoard(std::string_view bo, CBoard& board, int& side) {
    std::size_t i = 0;
    while (i < bo.size() && IsBlank(bo[i])) ++i;
    const std::size_t sizeStart = i;
    while (i < bo.size() && IsDigit(bo[i])) ++i;
    const std::string_view size = bo.substr(sizeStart, i - sizeStart);
    if (size.empty()) return ImportFailure(CImportError::BadBoard, Cut(bo, kTokenLimit));
    if (size != "8") return ImportFailure(CImportError::BoardSize, Cut(size, kTokenLimit));
    CBoard start;
    int square = 0;
    while (square < 64) {
        if (i >= bo.size()) return ImportFailure(CImportError::BadBoard, Cut(bo, kTokenLimit));
        const char c = bo[i++];
        if (IsBlank(c)) continue;
        int value;
        if (c == '-' || c == '.')
            value = EMPTY;
        else if (c == '*' || c == 'X' || c == 'x')
            value = BLACK;
        else if (c == 'O' || c == 'o')
            value = WHITE;
        else
            return ImportFailure(CImportError::BadBoard, Cut(bo, kTokenLimit));
        start.Set(orvalis::engine::SquareX(square), orvalis::engine::SquareY(square), value);
        ++square;
    }
    const std::string_view rest = Trim(bo.substr(i));
    int mover;
    if (rest == "*" || rest == "X" || rest == "x")
        mover = BLACK;
    else if (rest == "O" || rest == "o")
        mover = WHITE;
    else
        return ImportFailure(CImportError::BadBoard, Cut(bo, kTokenLimit));
    board.CopyFrom(start);
    side = mover;
    return {};
}

// One move or pass as written.
struct CMoveToken {
    int color;
    std::string value;
};

// The square or pass of a move's value: the text before its "/" evaluation and time.
std::string_view MoveOfValue(std::string_view value) {
    return Trim(value.substr(0, value.find('/')));
}
bool IsPass(std::string_view move) {
    return EqualsNoCaseAscii(move, "pa") || EqualsNoCaseAscii(move, "pass") ||
           EqualsNoCaseAscii(move, "ps") || move == "パス";
}
// A pass's value as written again: the servers' readers know only "PA", so another spelling
// read ("PS", "pass", "パス") becomes "PA"; its evaluation and time stay.
std::string PassValue(const std::string& raw) {
    if (EqualsNoCaseAscii(MoveOfValue(Unescaped(raw)), "pa")) return raw;
    const std::size_t fields = raw.find('/');
    return "PA" + (fields == std::string::npos ? std::string() : raw.substr(fields));
}

// Reads one game from text[pos] (just after its "(;") up to its ";)".
CImportFailure ParseGame(CGameScanner& scanner, CImportedGame& game) {
    bool hasGm = false;
    bool othello = false;
    std::string board;
    bool hasBoard = false;
    std::vector<CMoveToken> moves;
    const CImportFailure scanned =
        scanner.Scan([&](std::string_view name, std::string_view raw) -> CImportFailure {
            if (name == "B" || name == "W") {
                if (moves.size() >= kMoveTokenLimit)
                    return ImportFailure(CImportError::TooManyMoves);
                moves.push_back({name == "B" ? BLACK : WHITE, Unescaped(raw)});
                return {};
            }
            const std::string value = Unescaped(raw);
            if (name == "GM") {
                hasGm = true;
                othello = EqualsNoCaseAscii(Trim(value), "othello");
            } else if (name == "BO") {
                board = value;
                hasBoard = true;
            } else if (name == "TY") {
                const CGameType type = GameTypeOf(value);
                if (!type.size.empty() && type.size != "8")
                    return ImportFailure(CImportError::BoardSize, Cut(value, kTokenLimit));
                if (IsAntiVariant(type.variant))
                    return ImportFailure(CImportError::AntiGame, Cut(Trim(value), kTokenLimit));
            } else if (name == "PB") {
                game.info.black = Cut(value, kInfoLimit);
            } else if (name == "PW") {
                game.info.white = Cut(value, kInfoLimit);
            } else if (name == "RE") {
                game.info.result = Cut(value, kInfoLimit);
            } else if (name == "DT") {
                game.info.date = Cut(value, kInfoLimit);
            } else if (name == "TI") {
                game.info.time = Cut(value, kInfoLimit);
            }
            // Every other property (place, ratings, clocks, komi) is kept in the game's text
            // only.
            return {};
        });
    if (scanned) return scanned;
    if (!hasGm || !othello) return ImportFailure(CImportError::NotOthello);
    game.start = CBoard();
    game.firstColor = BLACK;
    if (hasBoard) {
        if (const CImportFailure f = ReadBoard(board, game.start, game.firstColor)) return f;
    }
    CMoveReplay replay(game.start, game.firstColor);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const CMoveToken& m = moves[i];
        const std::string_view text = MoveOfValue(m.value);
        CImportError error;
        if (IsPass(text)) {
            replay.Pass(m.color);
            error = CImportError::None;
        } else if (text.size() == 2 && ColumnOfLetter(text[0]) >= 1 &&
                   ColumnOfLetter(text[0]) <= 8 && RowOfDigit(text[1]) >= 1 &&
                   RowOfDigit(text[1]) <= 8) {
            error = replay.Move(ColumnOfLetter(text[0]), RowOfDigit(text[1]), m.color);
        } else {
            error = CImportError::BadMove;
        }
        if (error != CImportError::None)
            return ImportFailure(
                error, (m.color == BLACK ? "B[" : "W[") + Cut(text, kTokenLimit) + "]", number);
    }
    game.moves = replay.Moves();
    return {};
}

// Reads the game whose "(;" is at text[open]; pos ends after it.
CImportFailure ReadGameAt(std::string_view text, std::size_t open, std::size_t& pos,
                          CImportedGame& game, bool& closed) {
    pos = open + 2;
    CGameScanner scanner(text, pos);
    CImportedGame read;
    const CImportFailure failure = ParseGame(scanner, read);
    closed = scanner.Closed();
    if (failure) return failure;
    read.ggf = std::string(text.substr(open, pos - open));
    game = std::move(read);
    return {};
}

// A value written so that a reader gives it back on one line: line ends and tabs become
// blanks, which every reading of a value takes alike; other bytes stay as they are, so that the
// value means what it meant. With `escape`, "\" and "]" are escaped (a value as written has
// its escapes already).
std::string ValueText(std::string_view value, bool escape) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        if (IsBlank(c)) c = ' ';
        if (escape && (c == '\\' || c == ']')) out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

void Property(std::string& out, std::string_view name, std::string_view value, bool escape) {
    out += name;
    out += '[';
    out += ValueText(value, escape);
    out += ']';
}

// BO of a position: "8", the squares row by row, the side to move. The rows stand apart, as
// people read them, or in one run of 64.
std::string BoardValue(const CBoard& board, int side, bool oneRun = false) {
    std::string out = oneRun ? "8 " : "8";
    for (int y = 1; y <= 8; ++y) {
        if (!oneRun) out += ' ';
        for (int x = 1; x <= 8; ++x) {
            const int v = board.Get(x, y);
            out += v == BLACK ? '*' : v == WHITE ? 'O' : '-';
        }
    }
    out += side == WHITE ? " O" : " *";
    return out;
}

// One move as written, "B[F5]", or a pass, "W[PA]".
void WriteMove(std::string& out, const MoveEntry& m) {
    out += m.color == BLACK ? "B[" : "W[";
    out += m.x == 0 ? std::string("PA") : SquareTextUpper(m.x, m.y);
    out += ']';
}

// The side that moves first in the record: the colour of its first move; without moves the
// side to move at the start (black on the standard board, else the first colour, yielding
// to the other side when it has no legal move).
int FirstMoverOf(const CGameRecord& record, int firstColor) {
    if (record.Length() > 0) return record.Move(0).color;
    if (record.IsStandardStart()) return BLACK;
    const int side = firstColor == WHITE ? WHITE : BLACK;
    const CBoard& start = record.Start();
    return !start.HasMove(side) && start.HasMove(Opponent(side)) ? Opponent(side) : side;
}

// The record's moves from `from` on with a pass of the side to move wherever the other one
// moves.
std::vector<MoveEntry> MovesWithPasses(const CGameRecord& record, int from, int& toMove) {
    std::vector<MoveEntry> moves;
    for (int i = from; i < record.Length(); ++i) {
        const MoveEntry& m = record.Move(i);
        if (m.color != toMove) moves.push_back({0, 0, toMove});
        moves.push_back(m);
        toMove = Opponent(m.color);
    }
    return moves;
}

std::string FormatOwnGame(const CGameRecord& record, int firstColor, const CGgfOwnGame& own) {
    CGgfGameText game;
    game.properties = {{"PC", "Orvalis"}, {"DT", own.now}, {"PB", own.black},
                       {"PW", own.white}, {"TY", "8"},     {"RE", own.result}};
    game.start = record.Start();
    game.side = FirstMoverOf(record, firstColor);
    int toMove = game.side;
    game.moves = MovesWithPasses(record, 0, toMove);
    return FormatGgfText(game) + "\n";
}

// The number of first moves the record shares with the game read, or -1 when the record is no
// longer that game: another start or side, or none of its moves (a game begun anew).
int KeptMoves(const CGameRecord& record, int firstColor, const CImportedGame& source) {
    if (source.ggf.empty() || !record.Start().Equals(source.start)) return -1;
    int kept = 0;
    while (kept < record.Length() && kept < static_cast<int>(source.moves.size())) {
        const MoveEntry& a = record.Move(kept);
        const MoveEntry& b = source.moves[static_cast<std::size_t>(kept)];
        if (a.x != b.x || a.y != b.y || a.color != b.color) break;
        ++kept;
    }
    if (kept > 0) return kept;
    if (!source.moves.empty()) return -1;
    // A position without moves: the record plays on from it with the same side.
    if (record.Length() == 0) return firstColor == source.firstColor ? 0 : -1;
    const int first = record.Move(0).color;
    return first == source.firstColor || !source.start.HasMove(source.firstColor) ? 0 : -1;
}

// A komi game's result counts the komi, which the record cannot score.
bool IsKomi(std::string_view raw) {
    const std::string unescaped = Unescaped(raw);
    const std::string value(Trim(unescaped));
    if (value.empty()) return false;
    char* end = nullptr;
    const double komi = std::strtod(value.c_str(), &end);
    return end != value.c_str() + value.size() || komi != 0;
}

std::string FormatReadGame(const CGameRecord& record, const CImportedGame& source, int kept,
                           const CGgfOwnGame& own) {
    const bool unchanged = kept == record.Length() && kept == static_cast<int>(source.moves.size());
    // What the game holds decides where its result goes.
    bool hasResult = false;
    bool hasBoard = false;
    bool komi = false;
    std::size_t pos = 2;
    CGameScanner facts(source.ggf, pos);
    CImportFailure failure = facts.Scan([&](std::string_view name, std::string_view raw) {
        hasResult = hasResult || name == "RE";
        hasBoard = hasBoard || name == "BO";
        komi = komi || (name == "KM" && IsKomi(raw));
        return CImportFailure{};
    });
    if (failure) return {};
    // The result read while the record is that game; else the one of the record, if any.
    const std::string ownResult = (unchanged && hasResult) || komi ? "" : own.result;
    bool resultWritten = ownResult.empty();
    const auto writeOwnResult = [&](std::string& out) {
        if (resultWritten) return;
        Property(out, "RE", ownResult, true);
        resultWritten = true;
    };

    std::string out = "(;";
    std::vector<CMoveToken> moves;
    pos = 2;
    CGameScanner scanner(source.ggf, pos);
    failure = scanner.Scan([&](std::string_view name, std::string_view raw) {
        if (name == "B" || name == "W") {
            moves.push_back({name == "B" ? BLACK : WHITE, std::string(raw)});
        } else if (name == "RE") {
            if (unchanged)
                Property(out, name, raw, false);
            else
                writeOwnResult(out);
        } else {
            if (name == "BO") writeOwnResult(out);
            Property(out, name, raw, false);
        }
        return CImportFailure{};
    });
    if (failure) return {};
    if (!hasBoard) {
        writeOwnResult(out);
        Property(out, "BO", BoardValue(source.start, source.firstColor), false);
    }

    // The moves as written up to the last one kept, then the record's own. The record keeps
    // no passes, so those written are checked against the moves: a pass is kept (with its
    // fields) where the side to move passes before the other side's move, and at the end at
    // most the two that close a game; one left out is added, any other is dropped. The moves
    // and passes written thus alternate between the sides and never outnumber what is read.
    if (!unchanged) {
        std::size_t cut = 0;
        for (int entries = 0; cut < moves.size() && entries < kept; ++cut)
            if (!IsPass(MoveOfValue(Unescaped(moves[cut].value)))) ++entries;
        moves.resize(cut);
    }
    int toMove = source.firstColor;
    int trailingPasses = 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const CMoveToken& m = moves[i];
        const char* name = m.color == BLACK ? "B" : "W";
        if (!IsPass(MoveOfValue(Unescaped(m.value)))) {
            if (m.color != toMove) out += toMove == BLACK ? "B[PA]" : "W[PA]";
            Property(out, name, m.value, false);
            toMove = Opponent(m.color);
            continue;
        }
        if (m.color != toMove) continue;
        std::size_t next = i + 1;
        while (next < moves.size() && IsPass(MoveOfValue(Unescaped(moves[next].value)))) ++next;
        const bool beforeMove = next < moves.size();
        if (beforeMove ? i + 1 != next || moves[next].color == m.color
                       : !unchanged || ++trailingPasses > 2)
            continue;
        Property(out, name, PassValue(m.value), false);
        toMove = Opponent(m.color);
    }
    for (const MoveEntry& m : MovesWithPasses(record, kept, toMove)) WriteMove(out, m);
    out += ";)\n";
    return out;
}

}  // namespace

bool LooksLikeGgf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (text.substr(i, 2) == "(;") return true;
    for (std::size_t open = text.find("(;"); open != std::string_view::npos;
         open = text.find("(;", open + 2)) {
        std::size_t j = open + 2;
        while (j < text.size() && IsBlank(text[j])) ++j;
        if (j < text.size() && IsLetter(text[j])) return true;
    }
    return false;
}

int ReadGgfGames(std::string_view text, std::vector<CImportedGame>& games,
                 std::vector<CImportFailure>& failures) {
    if (text.size() > kGgfReadLimit) {
        failures.push_back(ImportFailure(CImportError::TooLarge));
        return 0;
    }
    int number = 0;
    int notRead = 0;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t open = text.find("(;", pos);
        if (open == std::string_view::npos) break;
        if (number == kGgfGameLimit) {
            ++notRead;
            pos = open + 2;
            continue;
        }
        ++number;
        CImportedGame game;
        bool closed = false;
        CImportFailure failure = ReadGameAt(text, open, pos, game, closed);
        if (failure) {
            failure.game = number;
            failures.push_back(failure);
            // An unclosed game runs to the end of the text: nothing follows it.
            if (failure.error == CImportError::Unterminated) break;
            // Go on after this game's ";)".
            if (closed) continue;
            const std::size_t close = text.find(";)", pos);
            if (close == std::string_view::npos) break;
            pos = close + 2;
            continue;
        }
        games.push_back(std::move(game));
    }
    if (number == 0) failures.push_back(ImportFailure(CImportError::NoGame));
    return notRead;
}

CImportFailure ReadGgfGame(std::string_view text, CImportedGame& game) {
    if (text.size() > kGgfReadLimit) return ImportFailure(CImportError::TooLarge);
    const std::size_t open = text.find("(;");
    if (open == std::string_view::npos) return ImportFailure(CImportError::NoGame);
    std::size_t pos = 0;
    bool closed = false;
    return ReadGameAt(text, open, pos, game, closed);
}

CImportFailure ReadGgfBoard(std::string_view pasted, CBoard& board, int& side) {
    // Pasted as the other board texts are: a byte-order mark or full-width characters (as
    // an editor or an input method leaves them) are read as the ASCII the value is written in.
    const std::string folded = FoldPastedText(pasted);
    std::string_view text = Trim(folded);
    const bool property = text.size() >= 3 && EqualsNoCaseAscii(text.substr(0, 3), "bo[");
    if (property) {
        if (text.back() != ']') return ImportFailure(CImportError::BadBoard, Cut(text, kTokenLimit));
        text = text.substr(3, text.size() - 4);
    } else if (text.empty() || !IsDigit(text.front())) {
        return ImportFailure(CImportError::NoGame);
    }
    CBoard read;
    int mover = BLACK;
    const CImportFailure failure = ReadBoard(text, read, mover);
    // Only a text begun as a property is surely meant as a board; others may be other texts.
    if (failure) return property ? failure : ImportFailure(CImportError::NoGame);
    board.CopyFrom(read);
    side = mover;
    return {};
}

std::string FormatGgfText(const CGgfGameText& game, const CGgfLayout& layout) {
    std::string out = "(;GM[Othello]";
    for (const auto& [name, value] : game.properties)
        if (!value.empty()) Property(out, name, PlainLine(value, kInfoLimit), true);
    Property(out, "BO", BoardValue(game.start, game.side, layout.boardInOneRun), false);
    for (const MoveEntry& m : game.moves) WriteMove(out, m);
    out += ";)";
    return out;
}

std::string FormatGgfGame(const CGameRecord& record, int firstColor, const CImportedGame* source,
                          const CGgfOwnGame& own) {
    const int kept = source ? KeptMoves(record, firstColor, *source) : -1;
    if (kept >= 0) {
        std::string text = FormatReadGame(record, *source, kept, own);
        if (!text.empty()) return text;
    }
    return FormatOwnGame(record, firstColor, own);
}

bool WriteGgfFile(const CGameRecord& record, int firstColor, const CImportedGame* source,
                  const CGgfOwnGame& own, const std::string& path) {
    return ReplaceFileContents(path, FormatGgfGame(record, firstColor, source, own));
}

namespace {

std::string DateOf(std::time_t t) {
    std::tm utc{};
#if defined(_WIN32)
    if (gmtime_s(&utc, &t) != 0) return {};
#else
    if (!gmtime_r(&t, &utc)) return {};
#endif
    char text[64];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d_%02d:%02d:%02d.GMT", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace

std::string GgfDateNow() {
    return DateOf(std::time(nullptr));
}

std::string GgfDateText(std::string_view date) {
    const std::string_view digits = Trim(date);
    // Up to ten digits: seconds until the year 2286, which every platform's time_t holds.
    if (digits.empty() || digits.size() > 10) return std::string(date);
    long long seconds = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return std::string(date);
        seconds = seconds * 10 + (c - '0');
    }
    const std::string text = DateOf(static_cast<std::time_t>(seconds));
    return text.empty() ? std::string(date) : text;
}

std::string GgfResultText(int blackMinusWhite) {
    char text[32];
    std::snprintf(text, sizeof text, "%+d.000", blackMinusWhite);
    return text;
}
