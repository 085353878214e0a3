// The GGF reader and writer.
#include "records/GgfFile.h"

#include <cstdio>
#include <ctime>

#include "model/SquareText.h"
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

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
bool IsUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLetter(char c) {
    return IsUpperLetter(c) || (c >= 'a' && c <= 'z');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Cut(std::string_view s, std::size_t limit) {
    return PlainLine(s, limit);
}

// One move or pass as written, with its place among the moves.
struct CMoveToken {
    int color;
    std::string value;
};

// Reads one game from text[pos] (just after its "(;") up to its ";)". pos ends after the game
// (or at the end of the text when it is not closed).
class CGameParser {
public:
    // The position is held by reference: wherever parsing stops, the caller carries on from there.
    // The text is only viewed and must outlive the parser.
    CGameParser(std::string_view text, std::size_t& pos) : m_text(text), m_pos(pos) {}

    // Works in two passes, since BO may stand after the moves in the text. The loop only stores
    // the board and move values; the replay starts once the closing ";)" has been read. On failure
    // the game may be partly filled, so callers pass one they can throw away.
    CImportFailure Parse(CImportedGame& game) {
        bool hasGm = false;
        bool othello = false;
        std::string board;
        bool hasBoard = false;
        std::vector<CMoveToken> moves;
        for (;;) {
            while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
            if (m_pos >= m_text.size()) return ImportFailure(CImportError::Unterminated);
            const char c = m_text[m_pos];
            // This is tested only between properties. A ";)" inside a value is consumed by
            // ReadValue and does not end the game.
            if (c == ';' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == ')') {
                m_pos += 2;
                m_closed = true;
                break;
            }
            if (!IsLetter(c)) {
                // Stepping over the character first lets the caller's next search begin after it;
                // the message then takes it from m_pos - 1.
                ++m_pos;
                return ImportFailure(CImportError::Syntax, Cut(m_text.substr(m_pos - 1, 1), 4));
            }
            const std::size_t nameStart = m_pos;
            while (m_pos < m_text.size() && IsLetter(m_text[m_pos])) ++m_pos;
            const std::string_view name = m_text.substr(nameStart, m_pos - nameStart);
            while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
            if (m_pos >= m_text.size()) return ImportFailure(CImportError::Unterminated);
            if (m_text[m_pos] != '[')
                return ImportFailure(CImportError::Syntax, Cut(name, kTokenLimit));
            std::string value;
            if (!ReadValue(value)) return ImportFailure(CImportError::Unterminated);

            if (name == "GM") {
                hasGm = true;
                othello = EqualsNoCaseAscii(Trim(value), "othello");
            } else if (name == "BO") {
                board = value;
                hasBoard = true;
            } else if (name == "TY") {
                if (!TypeIs8x8(value))
                    return ImportFailure(CImportError::BoardSize, Cut(value, kTokenLimit));
            } else if (name == "B" || name == "W") {
                // The limit is tested while collecting, so a long run of moves cannot grow the
                // list without bound before the replay.
                if (moves.size() >= kMoveTokenLimit)
                    return ImportFailure(CImportError::TooManyMoves);
                moves.push_back({name == "B" ? BLACK : WHITE, value});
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
            // Every other property (place, ratings, clocks, komi) is not kept.
        }
        // Judged only after the closing ";)", because GM may stand anywhere among the properties.
        // The caller therefore finds m_closed set and goes straight on to the next game.
        if (!hasGm || !othello) return ImportFailure(CImportError::NotOthello);
        // Without a BO the game starts from a default CBoard with black to move. These must be set
        // before the replay is constructed from them.
        game.start = CBoard();
        game.firstColor = BLACK;
        if (hasBoard) {
            if (const CImportFailure f = ReadBoard(board, game)) return f;
        }
        CMoveReplay replay(game.start, game.firstColor);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // Passes count too, so the number in a failure is the place among all B and W
            // properties, starting at 1.
            const int number = static_cast<int>(i) + 1;
            const CMoveToken& m = moves[i];
            // The value is the move, then optionally "/" evaluation and "/" time.
            const std::string_view text =
                Trim(std::string_view(m.value).substr(0, m.value.find('/')));
            CImportError error;
            // Only the part before the first "/" is compared: "F5/1.2/30" leaves "F5". A pass is
            // tried first, because "pa" also has the two characters of a square.
            if (EqualsNoCaseAscii(text, "pa") || EqualsNoCaseAscii(text, "pass")) {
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

private:
    // The value of the property whose "[" is at m_pos, to its closing "]"; a backslash keeps
    // the character after it.
    bool ReadValue(std::string& value) {
        // Skips the "[". Each later character is consumed before it is examined, so after the
        // closing "]" the position is already on the next property. An escaped "a\]b" yields
        // "a]b", and false means that the text ended inside the value.
        ++m_pos;
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos++];
            if (c == ']') return true;
            if (c == '\\' && m_pos < m_text.size()) {
                value.push_back(m_text[m_pos++]);
                continue;
            }
            value.push_back(c);
        }
        return false;
    }

    // TY: "s" for a synchro game, then the board's size, then the variant's letters.
    static bool TypeIs8x8(std::string_view type) {
        type = Trim(type);
        // Dropping the "s" lets "s8r20" be judged by its size like "8r20".
        if (!type.empty() && (type.front() == 's' || type.front() == 'S')) type.remove_prefix(1);
        std::size_t digits = 0;
        while (digits < type.size() && type[digits] >= '0' && type[digits] <= '9') ++digits;
        // The whole run of digits is compared, so "88" and "10" are refused. A type without a size
        // passes, and the board size is then checked only if there is a BO.
        return digits == 0 || type.substr(0, digits) == "8";
    }

    // BO: the size, the 64 squares row by row ("-" empty, "*" black, "O" white, blanks between
    // rows allowed), then the side to move.
    static CImportFailure ReadBoard(std::string_view bo, CImportedGame& game) {
        std::size_t i = 0;
        while (i < bo.size() && IsBlank(bo[i])) ++i;
        const std::size_t sizeStart = i;
        while (i < bo.size() && bo[i] >= '0' && bo[i] <= '9') ++i;
        const std::string_view size = bo.substr(sizeStart, i - sizeStart);
        // A missing size is a malformed board, while a size other than 8 is reported as a board
        // size that cannot be read.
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
            // The squares come row by row from the top left: square 0 is column 1, row 1, and
            // square 8 is column 1, row 2.
            start.Set(square % 8 + 1, square / 8 + 1, value);
            ++square;
        }
        // Everything after the 64th square must be one side letter. A 65th square therefore spoils
        // the match and fails the board.
        const std::string_view side = Trim(bo.substr(i));
        if (side == "*" || side == "X" || side == "x")
            game.firstColor = BLACK;
        else if (side == "O" || side == "o")
            game.firstColor = WHITE;
        else
            return ImportFailure(CImportError::BadBoard, Cut(bo, kTokenLimit));
        game.start = start;
        return {};
    }

    std::string_view m_text;
    std::size_t& m_pos;

public:
    // The game's ";)" was read.
    bool m_closed = false;
};

// A value written so that the reader gives it back: "\" and "]" escaped.
std::string Escaped(std::string_view value) {
    std::string out;
    // The limit is applied before the escapes are added, so a cut cannot separate a backslash from
    // the character it protects. The result can be longer than kInfoLimit.
    for (char c : PlainLine(value, kInfoLimit)) {
        if (c == '\\' || c == ']') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

void Property(std::string& out, const char* name, std::string_view value) {
    // An empty value writes no property at all, not an empty pair of brackets.
    if (value.empty()) return;
    out += name;
    out += '[';
    out += Escaped(value);
    out += ']';
}

}  // namespace

bool LooksLikeGgf(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    // On blank or empty text i equals the size, where substr still returns an empty view, so the
    // answer is false.
    return text.substr(i, 2) == "(;";
}

// Appends to both lists without clearing them. The return value is the number of openings passed
// over beyond the game limit, not the number of games read.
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
        pos = open + 2;
        // Past the limit nothing is parsed: each further "(;" is only counted, and the search
        // resumes right behind it.
        if (number == kGgfGameLimit) {
            ++notRead;
            continue;
        }
        // Failed games are numbered as well, so failure.game is the game's place in the text and
        // not its index in the list.
        ++number;
        CImportedGame game;
        CGameParser parser(text, pos);
        CImportFailure failure = parser.Parse(game);
        if (failure) {
            failure.game = number;
            failures.push_back(failure);
            // An unclosed game runs to the end of the text: nothing follows it.
            if (failure.error == CImportError::Unterminated) break;
            // Go on after this game's ";)".
            if (parser.m_closed) continue;
            // The failure left the position inside the game. Moving past its end keeps the rest of
            // its text from being searched for an opening; without a ";)" there is nowhere to
            // resume.
            const std::size_t close = text.find(";)", pos);
            if (close == std::string_view::npos) break;
            pos = close + 2;
            continue;
        }
        games.push_back(std::move(game));
    }
    // Reached with 0 only when no "(;" was found. Games that were found but failed have already
    // left their own entries.
    if (number == 0) failures.push_back(ImportFailure(CImportError::NoGame));
    return notRead;
}

// Reads the first game and ignores whatever follows it. Parsing goes into a local game, so the
// caller's stays untouched on failure.
CImportFailure ReadGgfGame(std::string_view text, CImportedGame& game) {
    if (text.size() > kGgfReadLimit) return ImportFailure(CImportError::TooLarge);
    const std::size_t open = text.find("(;");
    if (open == std::string_view::npos) return ImportFailure(CImportError::NoGame);
    std::size_t pos = open + 2;
    CGameParser parser(text, pos);
    CImportedGame read;
    const CImportFailure failure = parser.Parse(read);
    if (!failure) game = std::move(read);
    return failure;
}

std::string FormatGgfGame(const CGameRecord& record, int firstColor, const CGameInfo& info,
                          const std::string& now) {
    const bool standard = record.IsStandardStart() != 0;
    // From the standard start black always moves first, whatever firstColor says. From another
    // start, any value but WHITE counts as black.
    const int first = standard ? BLACK : (firstColor == WHITE ? WHITE : BLACK);
    std::string out = "(;GM[Othello]PC[Orvalis]";
    Property(out, "DT", info.date.empty() ? now : info.date);
    Property(out, "PB", info.black);
    Property(out, "PW", info.white);
    Property(out, "RE", info.result);
    Property(out, "TI", info.time);
    out += "TY[8]BO[8";
    for (int y = 1; y <= 8; ++y) {
        out += ' ';
        for (int x = 1; x <= 8; ++x) {
            const int v = record.Start().Get(x, y);
            out += v == BLACK ? '*' : v == WHITE ? 'O' : '-';
        }
    }
    out += first == BLACK ? " *]" : " O]";
    // Two entries of one colour in a row mean the other side passed between them.
    int toMove = first;
    for (int i = 0; i < record.Length(); ++i) {
        const MoveEntry& m = record.Move(i);
        // If black starts and the first two entries are both black, toMove is white at the second
        // one, so "W[PA]" is written before it.
        if (m.color != toMove) out += toMove == BLACK ? "B[PA]" : "W[PA]";
        out += m.color == BLACK ? "B[" : "W[";
        out += SquareTextUpper(m.x, m.y);
        out += ']';
        toMove = Opponent(m.color);
    }
    out += ";)\n";
    return out;
}

// The whole text is built before the file is touched, and the result is that of
// ReplaceFileContents.
bool WriteGgfFile(const CGameRecord& record, int firstColor, const CGameInfo& info,
                  const std::string& now, const std::string& path) {
    return ReplaceFileContents(path, FormatGgfGame(record, firstColor, info, now));
}

std::string GgfDateNow() {
    const std::time_t t = std::time(nullptr);
    std::tm utc{};
#if defined(_WIN32)
    // The Windows function takes the result first and the time second, the reverse of gmtime_r.
    gmtime_s(&utc, &t);
#else
    gmtime_r(&t, &utc);
#endif
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as "2024.01". With a
    // four-digit year the text is 23 characters long, which fits the buffer.
    std::snprintf(text, sizeof text, "%04d.%02d.%02d_%02d:%02d:%02d.GMT", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}
