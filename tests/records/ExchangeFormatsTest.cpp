// Other programs' texts: GGF games (read and written), board texts and transcripts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "model/SquareText.h"
#include "records/BoardText.h"
#include "records/GgfFile.h"
#include "records/Transcript.h"

namespace {

// Squares come out joined in lower case, whatever the case in the text read, so "F5 D6" and "f5d6"
// give the same string. A pass has no entry in the list and so leaves no trace here; use Colors to
// see one.
std::string Moves(const std::vector<MoveEntry>& moves) {
    std::string s;
    for (const MoveEntry& m : moves) s += SquareText(m.x, m.y);
    return s;
}
// One letter a move, in step with Moves. Two equal letters side by side mean the other side passed
// between them: "BB" for c1 and c8 says white had no move. A colour other than BLACK counts as
// white.
std::string Colors(const std::vector<MoveEntry>& moves) {
    std::string s;
    for (const MoveEntry& m : moves) s += m.color == BLACK ? 'B' : 'W';
    return s;
}

// The text as a Japanese input method types it: "!".."~" as U+FF01..U+FF5E and the blank as
// the ideographic space; line ends stay.
std::string FullWidth(std::string_view text) {
    std::string wide;
    for (char c : text) {
        // Read as unsigned so that bytes of 0x80 and up lie above the range tested below. They and
        // the line ends reach the last branch and are copied as they are.
        const unsigned u = static_cast<unsigned char>(c);
        if (c == ' ') {
            // The blank needs a branch of its own: the sum used for the other characters would
            // give U+FF00 for it, while the ideographic space is U+3000, the bytes E3 80 80.
            wide += "\xE3\x80\x80";
        } else if (u >= 0x21 && u <= 0x7E) {
            // The three bytes are the UTF-8 form of the code. "X" is 0x58, so the code is 0xFF01 +
            // 0x37 = 0xFF38, and its top 4, middle 6 and low 6 bits give EF BC B8.
            const unsigned code = 0xFF01 + (u - 0x21);
            wide += static_cast<char>(0xE0 | (code >> 12));
            wide += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            wide += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            wide += c;
        }
    }
    return wide;
}
// U+FEFF in UTF-8. This is a plain pointer, so whatever is joined to it with + must already be a
// std::string; hence the brackets and conversions in the tables below.
const char* const kBom = "\xEF\xBB\xBF";

// A game in the form a server's archive holds, one game to a line.
const char* const kServerGame =
    "(;GM[Othello]PC[GGS/os]DT[2003.10.23_09:12:47.GMT]PB[alice]PW[bob]RB[2010.5]"
    "RW[1890.0]TI[05:00//02:00]TY[8]RE[+18.000]BO[8 -------- -------- -------- ---O*--- "
    "---*O--- -------- -------- -------- *]B[f5//1.02]W[d6/-1.50/2.3]B[c3/0.5/0.01];)\n";

// a1 black, b1 white, a8 black, b8 white, black to move: after C1 white has no move.
const char* const kPassBoard =
    "BO[8 *O------ -------- -------- -------- -------- -------- -------- *O------ *]";

// The reader returns a failure that tests true when something went wrong, which is why a good read
// is asserted with ASSERT_FALSE, here and below.
TEST(Ggf, AServerGameKeepsItsMovesAndInformation) {
    CImportedGame game;
    ASSERT_FALSE(ReadGgfGame(kServerGame, game));
    EXPECT_EQ(Moves(game.moves), "f5d6c3");
    EXPECT_EQ(Colors(game.moves), "BWB");
    // The BO rows of the server game spell the standard start, which is also what a default CBoard
    // holds.
    EXPECT_TRUE(game.start.Equals(CBoard()));
    EXPECT_EQ(game.firstColor, BLACK);
    EXPECT_EQ(game.info.black, "alice");
    EXPECT_EQ(game.info.white, "bob");
    EXPECT_EQ(game.info.result, "+18.000");
    EXPECT_EQ(game.info.date, "2003.10.23_09:12:47.GMT");
    EXPECT_EQ(game.info.time, "05:00//02:00");
    // The game keeps its own source text from "(;" to ";)". The line end after it is not part of
    // the game, so it is added for the comparison.
    EXPECT_EQ(game.ggf + "\n", kServerGame);
}

// A game as players paste it: behind a number or other text, or in the lines of a
// game-server client, each shown behind "|" and broken anywhere, values included.
TEST(Ggf, TheFormsAGameIsPastedIn) {
    // Each text holds one or two copies of the same server game, so one set of expectations serves
    // the whole table. Only the number of games differs.
    const struct {
        const char* name;
        std::string text;
        int games;
    } cases[] = {
        {"numbered list", std::string("1. ") + kServerGame + "2. " + kServerGame, 2},
        {"text before the game", std::string("game 12 of alice, won:\r\n") + kServerGame, 1},
        {"byte-order mark", kBom + std::string(kServerGame), 1},
        {"client lines",
         "|(;GM[Othello]PC[GGS/os]DT[2003.10.23_09:12:47.GMT]PB[alice]PW[bob]RB[2010.5]\n"
         "|RW[1890.0]TI[05:00//02:00]TY[8]RE[+18.000]BO[8 -------- -------- -------- ---O*---\n"
         "  | ---*O--- -------- -------- -------- *]B[f5//1.02]W[d6/-1.50/2.3]B[c3/0.5/0.01];)\n",
         1},
        {"client lines broken in values, CR LF",
         "|(;GM[Oth\r\n|ello]PC[GGS/os]DT[2003.10.23_09:12:47.GMT]PB[ali\r\n|ce]PW[bob]RB[20\r\n"
         "|10.5]RW[1890.0]TI[05:00//02:00]TY[8]RE[+18.000]BO[8 -------- -------- -------- "
         "---O*--- ---*O--- -------- -------- -------- *]B[f\r\n|5//1.02]W[d6/-1.50/2.3]B[c3/0.5/"
         "\r\n|0.01]\r\n|;)",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recognition and reading are tested on the same text, because a form that can be read but
        // is not recognised would be no use to a caller that asks first.
        EXPECT_TRUE(LooksLikeGgf(c.text));
        std::vector<CImportedGame> games;
        std::vector<CImportFailure> failures;
        ReadGgfGames(c.text, games, failures);
        EXPECT_TRUE(failures.empty());
        ASSERT_EQ(games.size(), static_cast<std::size_t>(c.games));
        for (const CImportedGame& game : games) {
            EXPECT_EQ(Moves(game.moves), "f5d6c3");
            EXPECT_EQ(game.info.black, "alice");
            EXPECT_EQ(game.info.white, "bob");
            // Written again, it is the server's line.
            CGameRecord record;
            int first = BLACK;
            // The round trip shows that the line breaks and "|" marks are gone from the values
            // too: "ali", a line end and "|ce" must come back as one name. The empty last argument
            // adds nothing, as the properties come from the game read.
            LoadImportedGame(game, record, first);
            EXPECT_EQ(FormatGgfGame(record, first, &game, {}), kServerGame);
        }
    }
    // Squares, numbers and brackets are not enough, and neither is a bare "(;" in the middle of a
    // move list.
    for (const char* text : {"F5D6C3", "(f5)", "1. f5 d6", "f5 (;) d6"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(LooksLikeGgf(text));
    }
}

// After c1 turns b1, white's only disc is b8, beside black's a8 on the edge, and white cannot
// move. Black therefore plays c1 and c8 in a row whether or not the pass is written, and however
// it is spelt. Passes ahead of the first move or after the last leave no entry either.
TEST(Ggf, PassesAndSetUpStarts) {
    // Written pass, then the same with the pass left out.
    for (const char* moves : {"B[C1]W[PA]B[C8]", "B[c1]B[c8]", "B[C1]W[pa]B[C8//3]",
                              "B[PA]W[PA]B[C1]W[PA]B[C8]W[PA]", "B[C1]W[PS]B[C8]",
                              "B[C1]W[pass]B[C8]", "B[C1]W[パス/0/1.5]B[C8]"}) {
        SCOPED_TRACE(moves);
        CImportedGame game;
        ASSERT_FALSE(ReadGgfGame(std::string("(;GM[Othello]") + kPassBoard + moves + ";)", game));
        EXPECT_EQ(Moves(game.moves), "c1c8");
        EXPECT_EQ(Colors(game.moves), "BB");
        // The start must be the board before the moves: b1 is still white here, although c1 turns
        // it. The column comes first, so (2, 1) is b1 and (1, 8) is a8.
        EXPECT_EQ(game.start.Get(2, 1), WHITE);
        EXPECT_EQ(game.start.Get(1, 8), BLACK);
    }
    // White to move on a set-up board, rows written without blanks.
    CImportedGame game;
    // The run of characters makes 27 + 11 + 26 = 64 squares: d4 white and e4, d5, e5 and f5 black,
    // the position after black's f5. The "O" behind the rows gives the move to white, whose d6 is
    // legal because it turns d5.
    ASSERT_FALSE(ReadGgfGame("(;GM[othello]BO[8 " + std::string(27, '-') + "O*------***" +
                                 std::string(26, '-') + " O]W[D6];)",
                             game));
    EXPECT_EQ(game.firstColor, WHITE);
    EXPECT_EQ(Colors(game.moves), "W");
}

// Each text breaks one rule, and the reader must name that rule by its error code. The move is the
// number of the offending move counted from 1, or 0 when the fault is not tied to one move.
TEST(Ggf, RefusedGames) {
    struct Case {
        const char* name;
        std::string text;
        CImportError error;
        int move;
    };
    // The cases that are to get past the game check begin with this, so that they fail for the
    // reason they are named after and not with NotOthello.
    const std::string start = "(;GM[Othello]";
    const Case cases[] = {
        {"no game", "f5d6", CImportError::NoGame, 0},
        {"not closed", start + "B[F5]", CImportError::Unterminated, 0},
        {"value not closed", start + "PB[x", CImportError::Unterminated, 0},
        {"other game", "(;GM[Amazons]BO[10 *];)", CImportError::NotOthello, 0},
        {"no GM", "(;B[F5];)", CImportError::NotOthello, 0},
        {"10 x 10 board", start + "BO[10 " + std::string(100, '-') + " *];)",
         CImportError::BoardSize, 0},
        {"type of another size", start + "TY[s10r];)", CImportError::BoardSize, 0},
        {"anti game", start + "TY[8a]B[F5];)", CImportError::AntiGame, 0},
        {"synchro random anti game", start + "TY[s8ra20];)", CImportError::AntiGame, 0},
        {"\"|\" inside a line", start + "B[F5] |W[D6];)", CImportError::Syntax, 0},
        {"short board", start + "BO[8 ---- *];)", CImportError::BadBoard, 0},
        {"bad side", start + "BO[8 " + std::string(64, '-') + " ?];)", CImportError::BadBoard, 0},
        {"stray character", start + "B[F5]?W[D6];)", CImportError::Syntax, 0},
        {"endless passes",
         start +
             [] {
                 // Passes count towards the move limit although they leave no entry in the move
                 // list; otherwise a text of passes alone would not reach it. The function is
                 // called on the spot to build the text inside the table.
                 std::string passes;
                 for (int i = 0; i < 200; ++i) passes += "B[PA]";
                 return passes;
             }() +
             ";)",
         CImportError::TooManyMoves, 0},
        {"not a square", start + "B[F5]W[Z9];)", CImportError::BadMove, 2},
        {"illegal move", start + "B[F5]W[A1];)", CImportError::IllegalMove, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImportedGame game;
        // A mark put in before the call: a refused game must leave the caller's object as it was,
        // with no properties copied from the part already read.
        game.info.black = "untouched";
        const CImportFailure failure = ReadGgfGame(c.text, game);
        EXPECT_EQ(failure.error, c.error);
        EXPECT_EQ(failure.move, c.move);
        EXPECT_EQ(game.info.black, "untouched");
    }
    CImportedGame game;
    // The failure carries the value that caused it, without the blanks around it, so that a
    // message can quote it.
    EXPECT_EQ(ReadGgfGame(start + "TY[ s8ra20 ];)", game).token, "s8ra20");
}

// A BO value pasted on its own, with its size.
TEST(Ggf, ABoardValueOnItsOwn) {
    // The standard start after black's e6, which turned e5: d4 is the one white disc, and e4, d5,
    // e5 and e6 are black. Five discs leave 64 - 5 = 59 empty squares, the count checked below.
    const std::string rows =
        "-------- -------- -------- ---O*--- ---**--- ----*--- -------- --------";
    // NoGame is for text that is not taken as a board value at all, such as rows without the
    // leading size. BadBoard is for text that starts as one and then fails. The side 0 of the
    // refused cases is only a filler and is not compared.
    const struct {
        const char* name;
        std::string text;
        CImportError error;
        int side;
    } cases[] = {
        {"value", "8 " + rows + " O", CImportError::None, WHITE},
        {"property", "\n BO[8 " + rows + " *]\n", CImportError::None, BLACK},
        {"byte-order mark", kBom + ("8 " + rows) + " O", CImportError::None, WHITE},
        {"byte-order mark, property", kBom + ("BO[8 " + rows) + " *]", CImportError::None, BLACK},
        {"rows joined", "8" + std::string(27, '-') + "O*------**-------*" + std::string(19, '-') + "O",
         CImportError::None, WHITE},
        {"a board text without its size", rows + " O", CImportError::NoGame, 0},
        {"a transcript", "1. f5 d6", CImportError::NoGame, 0},
        {"another size", "BO[10 " + rows + " O]", CImportError::BoardSize, 0},
        {"short", "BO[8 ---- *]", CImportError::BadBoard, 0},
        {"not closed", "BO[8 " + rows + " O", CImportError::BadBoard, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBoard board;
        // -1 is neither colour, so a side written before the reading failed would show.
        int side = -1;
        EXPECT_EQ(ReadGgfBoard(c.text, board, side).error, c.error);
        if (c.error != CImportError::None) {
            EXPECT_EQ(side, -1);
            continue;
        }
        EXPECT_EQ(side, c.side);
        EXPECT_EQ(board.Get(5, 6), BLACK);
        EXPECT_EQ(board.Get(4, 4), WHITE);
        EXPECT_EQ(board.Count(EMPTY), 59);
    }
}

// A broken game must not stop the reading: the fourth game comes after two bad ones and is still
// read.
TEST(Ggf, EveryGameOfAFileWithTheBrokenOnesCounted) {
    const std::string text = std::string(kServerGame) +
                             "(;GM[Othello]PB[x]B[F5]W[A1];)\n"
                             "(;GM[Othello]BO[10 *];)\n"
                             "(;GM[Othello]PB[carol]B[E6];)\n";
    std::vector<CImportedGame> games;
    std::vector<CImportFailure> failures;
    ReadGgfGames(text, games, failures);
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].info.black, "alice");
    EXPECT_EQ(games[1].info.black, "carol");
    ASSERT_EQ(failures.size(), 2u);
    // The number is the place of the game in the text, counted from 1 with the good games
    // included. The first broken game is thus number 2 although it is the first failure.
    EXPECT_EQ(failures[0].game, 2);
    EXPECT_EQ(failures[0].error, CImportError::IllegalMove);
    EXPECT_EQ(failures[1].game, 3);
    EXPECT_EQ(failures[1].error, CImportError::BoardSize);
}

// Past the most games read, the rest are only counted.
TEST(Ggf, AFileOfManyGamesIsReadUpToTheLimit) {
    std::string text;
    for (int i = 0; i < kGgfGameLimit + 5; ++i) text += "(;GM[Othello]B[F5];)\n";
    std::vector<CImportedGame> games;
    std::vector<CImportFailure> failures;
    // The return value is the number of games left unread, here the 5 past the limit. They are not
    // failures, so that list stays empty.
    EXPECT_EQ(ReadGgfGames(text, games, failures), 5);
    EXPECT_EQ(games.size(), static_cast<std::size_t>(kGgfGameLimit));
    EXPECT_TRUE(failures.empty());
}

// A game read and written again while the record holds it: every property and move field as
// read, on one line; the passes the moves call for, and no others.
TEST(Ggf, AnUnchangedGameIsWrittenAsItWasRead) {
    // The opening shared by the pass cases. On this board c1 leaves white without a move, so a
    // pass is due after it.
    const std::string pass = std::string("(;GM[Othello]") + kPassBoard;
    // A game read without BO gets the board written out, after the other properties and before the
    // moves. Escapes and the spelling of squares stay as read, while a line end inside a value
    // becomes a blank, since the game has to fit on one line.
    const struct {
        const char* name;
        std::string read;
        std::string written;
    } cases[] = {
        {"server game", kServerGame, kServerGame},
        {"blanks between properties, escapes",
         "(; GM [Othello]\n PB[a\\]b] PW[c\\\\d]\tKM[-1.5] RE[+3.50]\r\n B[F5] W[d6//2] ;)",
         "(;GM[Othello]PB[a\\]b]PW[c\\\\d]KM[-1.5]RE[+3.50]BO[8 -------- -------- -------- "
         "---O*--- ---*O--- -------- -------- -------- *]B[F5]W[d6//2];)\n"},
        {"a line end in a value", "(;GM[Othello]PB[two\nlines]B[F5];)",
         "(;GM[Othello]PB[two lines]BO[8 -------- -------- -------- ---O*--- ---*O--- -------- "
         "-------- -------- *]B[F5];)\n"},
        {"pass left out", pass + "B[C1/1/2]B[C8//3];)", pass + "B[C1/1/2]W[PA]B[C8//3];)\n"},
        {"passes no move calls for", pass + "B[PA]W[PA]B[C1]W[PA//4]B[C8]W[PA]B[PA]W[PA];)",
         pass + "B[C1]W[PA//4]B[C8]W[PA]B[PA];)\n"},
        // The servers' readers know only PA; the other spellings read are written as PA.
        {"passes spelt otherwise", pass + "B[C1]W[ps//4]B[C8]W[Pass]B[パス];)",
         pass + "B[C1]W[PA//4]B[C8]W[PA]B[PA];)\n"},
        {"a pass in lower case stays", pass + "B[C1]W[pa]B[C8];)", pass + "B[C1]W[pa]B[C8];)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CImportedGame game;
        ASSERT_FALSE(ReadGgfGame(c.read, game));
        CGameRecord record;
        int first = BLACK;
        LoadImportedGame(game, record, first);
        // Stepping back shows that the whole line is written, not just the moves up to the
        // position shown.
        record.GoTo(1);
        // The names and date given here must not turn up in the text: while the record still holds
        // the game read, the game's own properties win.
        const std::string text = FormatGgfGame(record, first, &game, {"me", "you", "", "now"});
        EXPECT_EQ(text, c.written);
        CImportedGame back;
        // The text written has to be readable in turn, giving the same moves and the same
        // information, even where passes or blanks were changed.
        ASSERT_FALSE(ReadGgfGame(text, back));
        EXPECT_TRUE(RecordHoldsGame(record, back));
        EXPECT_EQ(back.info, game.info);
    }
}

// Another line from a game read: its properties and the fields of the moves before the line
// are kept, its result is the new line's (none while it goes on, none with komi).
TEST(Ggf, AnotherLineKeepsWhatStillHolds) {
    const std::string head =
        "(;GM[Othello]PC[GGS/os]PB[alice]PW[bob]TY[s8r19]TB[05:00]TW[04:00]RE[+18.000]";
    CImportedGame game;
    ASSERT_FALSE(ReadGgfGame(head + "B[f5//1.02]W[d6/-1.50/2.3]B[c3/0.5/0.01];)", game));
    CGameRecord record;
    int first = BLACK;
    LoadImportedGame(game, record, first);
    // Going back to move 2 and playing another third move drops c3 from the record. From there on
    // it no longer holds the game as read.
    record.GoTo(2);
    ASSERT_TRUE(record.Play(3, 5, BLACK));  // c5 for c3
    const std::string board = "BO[8 -------- -------- -------- ---O*--- ---*O--- -------- "
                              "-------- -------- *]";
    // What was read up to RE stays, and RE goes because it told the result of the old line. The
    // first two moves keep their times and values; the new one has none and is written bare, in
    // capitals. The names given in the last argument are not used, since the game's own still
    // hold.
    EXPECT_EQ(FormatGgfGame(record, first, &game, {"me", "you", "", "now"}),
              head.substr(0, head.find("RE[")) + board + "B[f5//1.02]W[d6/-1.50/2.3]B[C5];)\n");
    // Over, the new line has its result; in a komi game no result is made up.
    EXPECT_NE(FormatGgfGame(record, first, &game, {"", "", "-4.000", ""})
                  .find("TW[04:00]RE[-4.000]BO[8 "),
              std::string::npos);
    CImportedGame komi;
    ASSERT_FALSE(ReadGgfGame("(;GM[Othello]KM[0.5]RE[+8.500]B[F5]W[D6];)", komi));
    // The record and first colour are used again: loading replaces the line left from the game
    // before.
    LoadImportedGame(komi, record, first);
    record.GoTo(1);
    ASSERT_TRUE(record.Play(6, 6, WHITE));
    // The result -4.000 is offered and must be left out, because a disc difference alone does not
    // tell the result of a game with komi.
    EXPECT_EQ(FormatGgfGame(record, first, &komi, {"", "", "-4.000", ""}),
              "(;GM[Othello]KM[0.5]" + board + "B[F5]W[F6];)\n");

    // Another first move, another start or another side is a game of its own.
    record.GoTo(0);
    // With e6 for f5 the record shares no move with the game read, so KM is gone too and the
    // header is this program's own. Names given as empty text get no PB or PW.
    ASSERT_TRUE(record.Play(5, 6, BLACK));
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins. A later file check uses the same form.
    EXPECT_EQ(FormatGgfGame(record, first, &komi, {"", "", "", "now"}).rfind(
                  "(;GM[Othello]PC[Orvalis]DT[now]TY[8]" + board + "B[E6];)", 0),
              0u);
}

// A game of this program: its players, its result and date, the start with the side that moves
// first, "PA" for each pass.
TEST(Ggf, AGameOfThisProgram) {
    CGameRecord record;
    // The first colour passed to the writer below is BLACK, yet BO must end in "O": the colour of
    // the first move recorded decides.
    record.Append(4, 6, WHITE);  // white first on the standard board
    record.Append(3, 6, BLACK);
    // The second name holds both characters that need a backslash in a value: "]" would end it,
    // and the backslash itself starts an escape.
    CGgfOwnGame own{"あなた", "a]b\\c", "+2.000", "2026.01.02_03:04:05.GMT"};
    EXPECT_EQ(FormatGgfGame(record, BLACK, nullptr, own),
              "(;GM[Othello]PC[Orvalis]DT[2026.01.02_03:04:05.GMT]PB[あなた]PW[a\\]b\\\\c]TY[8]"
              "RE[+2.000]BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- "
              "-------- O]W[D6]B[C6];)\n");

    // A set-up start, its first colour unable to move: the other side moves first.
    CImportedGame pass;
    ASSERT_FALSE(ReadGgfGame(std::string("(;GM[Othello]") + kPassBoard + "B[C1]B[C8];)", pass));
    CBoard start = pass.start;
    start.Set(3, 1, BLACK);
    start.Set(2, 1, BLACK);  // after c1: white cannot move, black can
    // Setting a start also drops the two moves appended above, as the text expected next has
    // nothing between BO and the end.
    record.SetStart(start);
    // White is passed as the first colour but cannot move, so the board is written with "*" and no
    // pass is needed ahead of the first move.
    EXPECT_NE(FormatGgfGame(record, WHITE, nullptr, {}).find(
                  "BO[8 ***----- -------- -------- -------- -------- -------- -------- *O------ *]"
                  ";)\n"),
              std::string::npos);
    // Two black moves in a row make the writer put W[PA] between them. No pass stands before c8,
    // as BO already names black.
    record.Append(3, 8, BLACK);
    record.Append(4, 8, BLACK);
    EXPECT_NE(FormatGgfGame(record, WHITE, nullptr, {}).find(" *]B[C8]W[PA]B[D8];)\n"),
              std::string::npos);
}

TEST(Ggf, DatesAndResults) {
    // A text of digits is taken as seconds since 1970 in UTC: 1198508400 is 13871 whole days and
    // 54000 seconds, which is 15:00 on 24 December 2007.
    EXPECT_EQ(GgfDateText("1198508400"), "2007.12.24_15:00:00.GMT");
    EXPECT_EQ(GgfDateText(" 0 "), "1970.01.01_00:00:00.GMT");
    // Text that is not such a number is handed back unchanged: a date already in GGF form, empty
    // text, digits mixed with letters, and also a number of eleven digits.
    for (const char* kept : {"2003.10.23_09:12:47.GMT", "", "12345678901", "12ab"})
        EXPECT_EQ(GgfDateText(kept), kept);
    // The sign is written for zero as well, and there are three decimals although the difference
    // is a whole number.
    EXPECT_EQ(GgfResultText(18), "+18.000");
    EXPECT_EQ(GgfResultText(-2), "-2.000");
    EXPECT_EQ(GgfResultText(0), "+0.000");
}

TEST(Ggf, WritingReplacesAFileOnlyWhenDone) {
    namespace fs = std::filesystem;
    // The process number keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("orvalis-ggf-" + std::to_string(::getpid()));
    // This also makes a folder with the name of a game file. A file cannot take its place, which
    // gives the failing write below something to fail on.
    fs::create_directories(dir / "folder.ggf");
    CGameRecord record;
    EXPECT_TRUE(WriteGgfFile(record, BLACK, nullptr, {"", "", "", "now"},
                             (dir / "game.ggf").string()));
    std::ifstream in(dir / "game.ggf");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.rfind("(;GM[Othello]PC[Orvalis]DT[now]TY[8]BO[8 ", 0), 0u);
    EXPECT_FALSE(WriteGgfFile(record, BLACK, nullptr, {}, (dir / "folder.ggf").string()));
    // The failed write must leave nothing behind inside the folder it could not replace.
    EXPECT_TRUE(fs::is_empty(dir / "folder.ggf"));
    fs::remove_all(dir);
}

TEST(BoardText, Read) {
    // 27 + 10 + 27 = 64 squares in rows from a1: d4 is character 28, so "OX" falls on d4 and e4
    // and "XO" on d5 and e5. The accepted cases all spell this position in their own signs.
    const std::string start = std::string(27, '-') + "OX------XO" + std::string(27, '-');
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int side;
    };
    // Black may be X, * or B and white O, 0 or W, with "-", "." or "_" for empty squares. A side
    // to move is required, and behind it only rated moves or the known side words may follow;
    // anything else refuses the whole text.
    const Case cases[] = {
        {"common form", start + " X", true, BLACK},
        {"white to move", start + " O", true, WHITE},
        {"record file form", std::string(27, '-') + "0*------*0" + std::string(27, '-') + "white",
         true, WHITE},
        {"rows on lines",
         "........\n........\n........\n...WB...\n...BW...\n........\n"
         "........\n________\nB\n",
         true, BLACK},
        {"word side", start + "  Black ", true, BLACK},
        {"zero and star", std::string(27, '_') + "0*______*0" + std::string(27, '_') + " 0", true,
         WHITE},
        {"OBF line", start + " X;", true, BLACK},
        {"OBF line with rated moves", start + " X; G8:+18; H5:+6;", true, BLACK},
        {"rated moves: pass, no sign, last ';' left out", start + " O;PS:-2; c4 : 0 ; PA:+64", true,
         WHITE},
        {"FFO side line", start + "\r\nBlack to move\r\n", true, BLACK},
        {"side words", start + "\nwhite  TO move.", true, WHITE},
        {"side in Japanese", start + " 黒番", true, BLACK},
        {"white in Japanese on the next line", start + "\n白番\n", true, WHITE},
        {"byte-order mark", kBom + start + " X", true, BLACK},
        {"full width", FullWidth(start + " O"), true, WHITE},
        {"full-width OBF line", FullWidth(start + " X; G8:+18;"), true, BLACK},
        {"no side", start, false, 0},
        {"empty side", start + " -", false, 0},
        {"short", std::string(63, '-') + " X", false, 0},
        {"long", std::string(65, '-') + " X", false, 0},
        {"text after the side", start + " X ;comment", false, 0},
        {"stray character", std::string(30, '-') + "?" + std::string(33, '-') + " X", false, 0},
        {"two sides", start + " X\nBlack to move", false, 0},
        {"side words cut short", start + " Black to", false, 0},
        {"other side words", start + " Black to play", false, 0},
        {"colour alone in Japanese", start + " 黒", false, 0},
        {"rated move without a value", start + " X; G8:;", false, 0},
        {"rated move without a colon", start + " X; G8 +18;", false, 0},
        {"rated square off the board", start + " X; I9:+2;", false, 0},
        {"rated value of three digits", start + " X; G8:+180;", false, 0},
        {"words after the rated moves", start + " X; G8:+18; best", false, 0},
        {"byte-order mark not at the start", start + kBom + " X", false, 0},
        {"half a full-width character", start + " \xEF\xBC", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBoard board;
        // The disc on a1 serves both outcomes: a good read must clear it, as a1 is empty in each
        // accepted text, and a refused one must leave it alone.
        board.Set(1, 1, BLACK);
        int side = -1;
        EXPECT_EQ(ReadBoardText(c.text, board, side), c.ok);
        if (c.ok) {
            EXPECT_EQ(side, c.side);
            EXPECT_EQ(board.Get(4, 4), WHITE);
            EXPECT_EQ(board.Get(5, 4), BLACK);
            EXPECT_EQ(board.Get(1, 1), EMPTY);
            EXPECT_EQ(board.Count(BLACK) + board.Count(WHITE), 4);
        } else {
            EXPECT_EQ(side, -1);
            EXPECT_EQ(board.Get(1, 1), BLACK);
        }
    }
}

TEST(BoardText, WritesWhatItReads) {
    CBoard board;
    // Black plays f5 from the standard start, and this turns e5 as well, hence the three X in a
    // row in the text below.
    board.PutQuiet(6, 5, BLACK);
    const std::string text = FormatBoardText(board, WHITE);
    EXPECT_EQ(text, std::string(27, '-') + "OX------XXX" + std::string(26, '-') + " O");
    CBoard back;
    // Set to the other colour on purpose, so that the check at the end fails if the reader does
    // not set the side.
    int side = BLACK;
    ASSERT_TRUE(ReadBoardText(text, back, side));
    EXPECT_TRUE(back.Equals(board));
    EXPECT_EQ(side, WHITE);
}

TEST(Transcript, Read) {
    // A text is recognised when it can be taken as a transcript from end to end. It is marked when
    // it holds more than squares and plain blanks, such as numbers, commas, a written pass or
    // full-width characters. An inferred pass therefore leaves a text unmarked.
    struct Case {
        const char* name;
        const char* text;
        bool recognised;
        bool marked;
        CImportError error;
        const char* moves;
        const char* colors;
    };
    const CImportError ok = CImportError::None;
    // One dash separates squares and two are a pass, so the three in "c1---e3" are a pass with a
    // separator. A score is skipped behind moves but is no transcript alone. An unknown word makes
    // the text unrecognised, while an illegal move leaves it recognised, with an error.
    const Case cases[] = {
        {"capitals with blanks", "F5 D6 C3", true, false, ok, "f5d6c3", "BWB"},
        {"joined", "f5d6c3", true, false, ok, "f5d6c3", "BWB"},
        {"numbered pairs", "1. f5 d6 2. c3", true, true, ok, "f5d6c3", "BWB"},
        {"numbered moves", "1.F5 2.D6 3.C3", true, true, ok, "f5d6c3", "BWB"},
        {"commas", "f5, d6,c3", true, true, ok, "f5d6c3", "BWB"},
        {"black's move after a dotted number", "1. f5 d6 2... c3", true, true, ok, "f5d6c3", "BWB"},
        {"written pass", "d3 c3 b3 b2 f5 a3 a1 c1 -- e3", true, true, ok, "d3c3b3b2f5a3a1c1e3",
         "BWBWBWBWW"},
        {"pass as a word", "d3 c3 b3 b2 f5 a3 a1 c1 PASS e3", true, true, ok, "d3c3b3b2f5a3a1c1e3",
         "BWBWBWBWW"},
        {"inferred pass", "d3 c3 b3 b2 f5 a3 a1 c1 e3", true, false, ok, "d3c3b3b2f5a3a1c1e3",
         "BWBWBWBWW"},
        // Passes are taken as written, as the move list infers them: d6 is white's.
        {"pass where a move was possible", "f5 -- d6", true, true, ok, "f5d6", "BW"},
        {"pass as PA", "d3 c3 b3 b2 f5 a3 a1 c1 PA e3", true, true, ok, "d3c3b3b2f5a3a1c1e3",
         "BWBWBWBWW"},
        {"pass as pa, joined", "d3c3b3b2f5a3a1c1pae3", true, true, ok, "d3c3b3b2f5a3a1c1e3",
         "BWBWBWBWW"},
        {"pass as PS", "d3 c3 b3 b2 f5 a3 a1 c1 PS e3", true, true, ok, "d3c3b3b2f5a3a1c1e3",
         "BWBWBWBWW"},
        {"pass in Japanese", "d3 c3 b3 b2 f5 a3 a1 c1 パス e3", true, true, ok,
         "d3c3b3b2f5a3a1c1e3", "BWBWBWBWW"},
        {"dashes", "f5-d6-c3", true, true, ok, "f5d6c3", "BWB"},
        {"dashes around a pass", "d3-c3-b3-b2-f5-a3-a1-c1---e3", true, true, ok,
         "d3c3b3b2f5a3a1c1e3", "BWBWBWBWW"},
        {"semicolons", "f5; d6; c3;", true, true, ok, "f5d6c3", "BWB"},
        {"numbers with a parenthesis", "1) f5 2) d6 3) c3", true, true, ok, "f5d6c3", "BWB"},
        {"score at the end", "f5 d6 c3 d3 c4 34-30", true, true, ok, "f5d6c3d3c4", "BWBWB"},
        {"full width", "Ｆ５Ｄ６Ｃ３", true, true, ok, "f5d6c3", "BWB"},
        {"ideographic space", "f5　d6　c3", true, true, ok, "f5d6c3", "BWB"},
        {"full-width numbers and pass",
         "１．ｄ３　ｃ３　２．ｂ３　ｂ２　３．ｆ５　ａ３　"
         "４．ａ１　ｃ１　５．ＰＡＳＳ　ｅ３",
         true, true, ok, "d3c3b3b2f5a3a1c1e3", "BWBWBWBWW"},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "f5d6c3",
         true, true, ok, "f5d6c3", "BWB"},
        {"form feed", "f5\fd6", true, true, ok, "f5d6", "BW"},
        {"illegal move", "1. f5 f5", true, true, CImportError::IllegalMove, "", ""},
        {"illegal full-width move", "Ｆ５Ａ１", true, true, CImportError::IllegalMove, "", ""},
        {"other words", "f5 d6 resign", false, false, ok, "", ""},
        {"row nine", "f5 d9", false, false, ok, "", ""},
        {"numbers only", "1. 2.", false, false, ok, "", ""},
        {"score only", "34-30", false, false, ok, "", ""},
        {"pass cut short", "f5 pas d6", false, false, ok, "", ""},
        {"full-width column i", "Ｆ５Ｉ５", false, false, ok, "", ""},
        {"half a full-width character", "f5\xEF\xBC", false, false, ok, "", ""},
        {"other Japanese", "f5 投了", false, false, ok, "", ""},
        {"empty", "", false, false, ok, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImportedGame game;
        const CTranscriptRead read = ReadTranscript(c.text, game);
        EXPECT_EQ(read.recognised, c.recognised);
        // For a text not recognised the other columns are fillers and are not compared.
        if (!read.recognised) continue;
        EXPECT_EQ(read.marked, c.marked);
        EXPECT_EQ(read.failure.error, c.error);
        if (c.error != ok) {
            // The failing move is counted from 1. No part of the line is handed over: in "f5 f5"
            // the first move is legal, and the list is still empty.
            EXPECT_GT(read.failure.move, 0);
            EXPECT_TRUE(game.moves.empty());
            continue;
        }
        EXPECT_EQ(Moves(game.moves), c.moves);
        EXPECT_EQ(Colors(game.moves), c.colors);
    }
}

}  // namespace
