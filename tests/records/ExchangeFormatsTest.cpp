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

std::string Moves(const std::vector<MoveEntry>& moves) {
    std::string s;
    for (const MoveEntry& m : moves) s += SquareText(m.x, m.y);
    return s;
}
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
        const unsigned u = static_cast<unsigned char>(c);
        if (c == ' ') {
            wide += "\xE3\x80\x80";
        } else if (u >= 0x21 && u <= 0x7E) {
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
const char* const kBom = "\xEF\xBB\xBF";

// A game in the form a server's archive holds, one game to a line.
const char* const kServerGame =
    "(;GM[Othello]PC[GGS/os]DT[2003.10.23_09:12:47.GMT]PB[alice]PW[bob]RB[2010.5]"
    "RW[1890.0]TI[05:00//02:00]TY[8]RE[+18.000]BO[8 -------- -------- -------- ---O*--- "
    "---*O--- -------- -------- -------- *]B[f5//1.02]W[d6/-1.50/2.3]B[c3/0.5/0.01];)\n";

// a1 black, b1 white, a8 black, b8 white, black to move: after C1 white has no move.
const char* const kPassBoard =
    "BO[8 *O------ -------- -------- -------- -------- -------- -------- *O------ *]";

TEST(Ggf, AServerGameKeepsItsMovesAndInformation) {
    CImportedGame game;
    ASSERT_FALSE(ReadGgfGame(kServerGame, game));
    EXPECT_EQ(Moves(game.moves), "f5d6c3");
    EXPECT_EQ(Colors(game.moves), "BWB");
    EXPECT_TRUE(game.start.Equals(CBoard()));
    EXPECT_EQ(game.firstColor, BLACK);
    EXPECT_EQ(game.info.black, "alice");
    EXPECT_EQ(game.info.white, "bob");
    EXPECT_EQ(game.info.result, "+18.000");
    EXPECT_EQ(game.info.date, "2003.10.23_09:12:47.GMT");
    EXPECT_EQ(game.info.time, "05:00//02:00");
}

TEST(Ggf, PassesAndSetUpStarts) {
    // Written pass, then the same with the pass left out.
    for (const char* moves : {"B[C1]W[PA]B[C8]", "B[c1]B[c8]", "B[C1]W[pa]B[C8//3]",
                              "B[PA]W[PA]B[C1]W[PA]B[C8]W[PA]"}) {
        SCOPED_TRACE(moves);
        CImportedGame game;
        ASSERT_FALSE(ReadGgfGame(std::string("(;GM[Othello]") + kPassBoard + moves + ";)", game));
        EXPECT_EQ(Moves(game.moves), "c1c8");
        EXPECT_EQ(Colors(game.moves), "BB");
        EXPECT_EQ(game.start.Get(2, 1), WHITE);
        EXPECT_EQ(game.start.Get(1, 8), BLACK);
    }
    // White to move on a set-up board, rows written without blanks.
    CImportedGame game;
    ASSERT_FALSE(ReadGgfGame("(;GM[othello]BO[8 " + std::string(27, '-') + "O*------***" +
                                 std::string(26, '-') + " O]W[D6];)",
                             game));
    EXPECT_EQ(game.firstColor, WHITE);
    EXPECT_EQ(Colors(game.moves), "W");
}

TEST(Ggf, RefusedGames) {
    struct Case {
        const char* name;
        std::string text;
        CImportError error;
        int move;
    };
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
        {"short board", start + "BO[8 ---- *];)", CImportError::BadBoard, 0},
        {"bad side", start + "BO[8 " + std::string(64, '-') + " ?];)", CImportError::BadBoard, 0},
        {"stray character", start + "B[F5]?W[D6];)", CImportError::Syntax, 0},
        {"endless passes",
         start +
             [] {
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
        game.info.black = "untouched";
        const CImportFailure failure = ReadGgfGame(c.text, game);
        EXPECT_EQ(failure.error, c.error);
        EXPECT_EQ(failure.move, c.move);
        EXPECT_EQ(game.info.black, "untouched");
    }
}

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
    EXPECT_EQ(ReadGgfGames(text, games, failures), 5);
    EXPECT_EQ(games.size(), static_cast<std::size_t>(kGgfGameLimit));
    EXPECT_TRUE(failures.empty());
}

TEST(Ggf, WrittenGamesReadBackTheSame) {
    // The pass game on its set-up board, and a standard game shown after stepping back.
    CGameRecord setup;
    CImportedGame pass;
    ASSERT_FALSE(ReadGgfGame(std::string("(;GM[Othello]") + kPassBoard + "B[C1]B[C8];)", pass));
    int first = WHITE;
    LoadImportedGame(pass, setup, first);
    CGameInfo info{"a]b", "c\\d", "-2.00:r", "", "01:00"};
    const std::string text = FormatGgfGame(setup, first, info, "2026.01.02_03:04:05.GMT");
    EXPECT_NE(text.find("B[C1]W[PA]B[C8];)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("PB[a\\]b]PW[c\\\\d]RE[-2.00:r]"), std::string::npos) << text;
    CImportedGame back;
    ASSERT_FALSE(ReadGgfGame(text, back)) << text;
    EXPECT_TRUE(RecordHoldsGame(setup, back));
    EXPECT_EQ(back.info.black, "a]b");
    EXPECT_EQ(back.info.white, "c\\d");
    EXPECT_EQ(back.info.date, "2026.01.02_03:04:05.GMT");

    CImportedGame server;
    ASSERT_FALSE(ReadGgfGame(kServerGame, server));
    CGameRecord record;
    LoadImportedGame(server, record, first);
    record.GoTo(1);
    ASSERT_FALSE(ReadGgfGame(FormatGgfGame(record, BLACK, server.info, "now"), back));
    EXPECT_EQ(Moves(back.moves), "f5d6c3");
    EXPECT_EQ(back.info, server.info);
}

TEST(Ggf, WritingReplacesAFileOnlyWhenDone) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("orvalis-ggf-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder.ggf");
    CGameRecord record;
    EXPECT_TRUE(WriteGgfFile(record, BLACK, {}, "now", (dir / "game.ggf").string()));
    std::ifstream in(dir / "game.ggf");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line.rfind("(;GM[Othello]PC[Orvalis]DT[now]TY[8]BO[8 ", 0), 0u);
    EXPECT_FALSE(WriteGgfFile(record, BLACK, {}, "now", (dir / "folder.ggf").string()));
    EXPECT_TRUE(fs::is_empty(dir / "folder.ggf"));
    fs::remove_all(dir);
}

TEST(BoardText, Read) {
    const std::string start = std::string(27, '-') + "OX------XO" + std::string(27, '-');
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        int side;
    };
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
    board.PutQuiet(6, 5, BLACK);
    const std::string text = FormatBoardText(board, WHITE);
    EXPECT_EQ(text, std::string(27, '-') + "OX------XXX" + std::string(26, '-') + " O");
    CBoard back;
    int side = BLACK;
    ASSERT_TRUE(ReadBoardText(text, back, side));
    EXPECT_TRUE(back.Equals(board));
    EXPECT_EQ(side, WHITE);
}

TEST(Transcript, Read) {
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
        if (!read.recognised) continue;
        EXPECT_EQ(read.marked, c.marked);
        EXPECT_EQ(read.failure.error, c.error);
        if (c.error != ok) {
            EXPECT_GT(read.failure.move, 0);
            EXPECT_TRUE(game.moves.empty());
            continue;
        }
        EXPECT_EQ(Moves(game.moves), c.moves);
        EXPECT_EQ(Colors(game.moves), c.colors);
    }
}

}  // namespace
