// GGF, the game format of the online Othello servers and their archives: "(;GM[Othello]
// PB[..]PW[..]RE[..]BO[8 <64 squares> <side>]B[F5]W[D6//1.2]...;)", one game or many to a file.
// Only 8 x 8 Othello won by the side with more discs is read; other games, boards and the
// anti variant are refused.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/ImportedGame.h"

// The most bytes of a GGF file or text that are read.
constexpr std::size_t kGgfReadLimit = 32u << 20;

// The text holds a GGF game: "(;" at its start, or anywhere before a property name, so that a
// game behind a number or a server client's "|" is found too.
bool LooksLikeGgf(std::string_view text);

// The most games of one text that are read; the rest are only counted.
constexpr int kGgfGameLimit = 20000;

// Every game of the text, each checked on its own; text outside the games is skipped, and a
// line that a game-server client shows behind "|" continues the line before it. Games that
// fail are left out and their failures listed (with the game's number); a text with no "(;"
// at all gives NoGame. Returns the number of games after the first kGgfGameLimit, which are
// not read.
int ReadGgfGames(std::string_view text, std::vector<CImportedGame>& games,
                 std::vector<CImportFailure>& failures);
// The first game of the text; its failure when it cannot be read.
CImportFailure ReadGgfGame(std::string_view text, CImportedGame& game);

// A BO value pasted on its own, with its size ("8 ---...--- *", or "BO[8 ...]"): the position
// and the side to move. NoGame (board and side untouched) when the text is not written as a BO
// value; the board's failure when it is meant as one ("BO[") but cannot be read.
CImportFailure ReadGgfBoard(std::string_view text, CBoard& board, int& side);

// What the writer gives a game that does not come from a GGF text, or no longer wholly.
struct CGgfOwnGame {
    std::string black;   // PB: the names of the players here
    std::string white;   // PW
    std::string result;  // RE of the record's last position when the game is over, else empty
    std::string now;     // DT: the time of saving
};

// A game to write as this program's: its properties in their order, the start with the side
// to move, and the moves as played, a pass as a MoveEntry with x == 0.
struct CGgfGameText {
    std::vector<std::pair<std::string, std::string>> properties;  // after GM, before BO
    CBoard start;
    int side = BLACK;
    std::vector<MoveEntry> moves;
};

// How the writer lays a game out where readers differ.
struct CGgfLayout {
    // BO's 64 squares in one run ("8 --...-- *"), as NBoard engines read them, instead of a
    // row at a time ("8 -------- -------- ... *").
    bool boardInOneRun = false;
};

// The game on one line without a line end: "(;GM[Othello]", each property with a value (line
// ends and tabs as blanks, "\" and "]" escaped, cut to 256 bytes), BO, every move and pass as
// given ("B[F5]", "W[PA]"), ";)".
std::string FormatGgfText(const CGgfGameText& game, const CGgfLayout& layout = {});

// One game as a GGF text on one line ending with a line feed, every stored entry of the record
// with "PA" for each pass.
// - The record still holds the game `source` was read as (same start, side and moves): the
//   game's text as read, every property and move field kept; a pass left out is added, one
//   that no move calls for is dropped, and a finished game without RE gets `own`'s.
// - The record starts as `source` and keeps its first moves but goes on differently: the
//   properties and the fields of those moves are kept, then the new moves follow; the result
//   (RE) is the one of the new line, and none for a game with komi.
// - Otherwise (or with no source) a game of this program: PC[Orvalis], `own`'s date, names
//   and result, TY[8], and the start with the side that moves first.
// Line ends and tabs in values become blanks.
std::string FormatGgfGame(const CGameRecord& record, int firstColor, const CImportedGame* source,
                          const CGgfOwnGame& own);
// The same written to `path`, replacing a file there only once the new one is complete;
// false when it cannot be written.
bool WriteGgfFile(const CGameRecord& record, int firstColor, const CImportedGame* source,
                  const CGgfOwnGame& own, const std::string& path);
// The current time in the form of GGF dates, "YYYY.MM.DD_hh:mm:ss.GMT".
std::string GgfDateNow();
// A DT to show: one written in seconds since 1970 in the form above, any other as it is.
std::string GgfDateText(std::string_view date);
// RE of a finished game from black's side: "+18.000", "-2.000", "+0.000" for a draw.
std::string GgfResultText(int blackMinusWhite);
