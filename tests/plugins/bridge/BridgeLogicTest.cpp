// The bridge's parts without the module: the command line split without a shell, the game
// that leads to a position the host asks about, the library file's settings group, the
// readers of the engines' answers and their limits, and the process layer's limits.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "plugins/bridge/BridgeCommandLine.h"
#include "plugins/bridge/CBridgeAnswer.h"
#include "plugins/bridge/CBridgeEngine.h"
#include "plugins/bridge/CBridgeGame.h"
#include "plugins/bridge/CBridgeProcess.h"
#include "plugins/bridge/CBridgeSettings.h"

using orvalis::bridge::BridgeGroupOfFile;
using orvalis::bridge::BridgeSquareOf;
using orvalis::bridge::BridgeTooLongText;
using orvalis::bridge::CBridgeAnswer;
using orvalis::bridge::CBridgeBoard;
using orvalis::bridge::CBridgeGame;
using orvalis::bridge::CBridgeLineBuffer;
using orvalis::bridge::CBridgeMove;
using orvalis::bridge::CBridgeProcess;
using orvalis::bridge::CGtpAnswerReader;
using orvalis::bridge::DecodeBridgePosition;
using orvalis::bridge::kBridgeAnswerBytes;
using orvalis::bridge::kBridgeAnswerLines;
using orvalis::bridge::kBridgeBlack;
using orvalis::bridge::kBridgePass;
using orvalis::bridge::kBridgeWhite;
using orvalis::bridge::NboardGameText;
using orvalis::bridge::ReadNboardMove;
using orvalis::bridge::SplitBridgeCommandLine;

namespace {

TEST(BridgeCommandLine, SplitsWithoutAShell) {
    const struct {
        const char* text;
        std::vector<std::string> arguments;
    } cases[] = {
        {"/usr/games/gtp-rhino -l 4", {"/usr/games/gtp-rhino", "-l", "4"}},
        {"  engine\t  --x   ", {"engine", "--x"}},
        {R"("/opt/my engine/run" "two words" '' end)",
         {"/opt/my engine/run", "two words", "", "end"}},
        {R"(a\ b c\"d 'x\y' "q\"r")", {"a b", "c\"d", "x\\y", "q\"r"}},
        {"e $HOME *.rvs ~ ; rm -rf / | cat `id` $(id)",
         {"e", "$HOME", "*.rvs", "~", ";", "rm", "-rf", "/", "|", "cat", "`id`", "$(id)"}},
        {"a\"b c\"d", {"ab cd"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments;
        std::string error;
        ASSERT_TRUE(SplitBridgeCommandLine(c.text, arguments, error)) << c.text << ": " << error;
        EXPECT_EQ(arguments, c.arguments) << c.text;
    }
    for (const char* bad : {"", "   ", "\"open", "'open", "end\\"}) {
        std::vector<std::string> arguments;
        std::string error;
        EXPECT_FALSE(SplitBridgeCommandLine(bad, arguments, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(BridgeSettings, GroupIsTheLibraryFileName) {
    EXPECT_EQ(BridgeGroupOfFile("/usr/lib/orvalis/Bridge.rvs"), "Bridge");
    EXPECT_EQ(BridgeGroupOfFile("/home/u/plugins/Rhino.rvs"), "Rhino");
    EXPECT_EQ(BridgeGroupOfFile("C:\\Games\\EDAX.RVS"), "EDAX");
    EXPECT_EQ(BridgeGroupOfFile("noext"), "noext");
    EXPECT_EQ(BridgeGroupOfFile("/x/.rvs"), "Bridge");
    EXPECT_EQ(BridgeGroupOfFile(""), "Bridge");
}

// The board after `moves` ("f5d6...") from the start, each by the side to move (passes are
// taken when a side has no move); also the side to move at the end.
CBridgeBoard AfterMoves(const std::string& moves, int& side) {
    CBridgeBoard board = CBridgeBoard::Start();
    side = kBridgeBlack;
    for (std::size_t i = 0; i + 1 < moves.size(); i += 2) {
        if (board.Moves(side) == 0) side = 1 - side;
        board.Play(BridgeSquareOf(moves.substr(i, 2)), side);
        side = 1 - side;
    }
    if (board.Moves(side) == 0) side = 1 - side;
    return board;
}

TEST(BridgeGame, FollowsTheGameMoveByMoveWithPasses) {
    // A game whose black passes after move 54 (a7), so that white plays a2 at once.
    const std::string game =
        "d3e3f6c4b5c2d2e2f2f4f3e6g4f5c3g5c1h4g6g3f1f7h3d1e1c5h6h5g2h1h2g1c6b1b2b6a6c7d8a5a4b7e7e8"
        "d6d7b4c8g8f8b8a8g7a7a2";
    CBridgeGame tracked;
    std::vector<CBridgeMove> added;
    bool restarted = true;
    int side = 0;
    // Every position up to black's g7 (move 53), one move at a time as a game brings them.
    for (std::size_t length = 2; length <= 106; length += 2) {
        const CBridgeBoard board = AfterMoves(game.substr(0, length), side);
        ASSERT_TRUE(tracked.Follow(board, side, added, restarted)) << length / 2;
        ASSERT_FALSE(restarted) << length / 2;
        ASSERT_EQ(added.size(), 1u) << length / 2;
        EXPECT_EQ(tracked.Board(), board);
    }
    // Then white's a7, black's pass and white's a2 in one step.
    const CBridgeBoard at55 = AfterMoves(game, side);
    ASSERT_EQ(side, kBridgeBlack);
    ASSERT_TRUE(tracked.Follow(at55, side, added, restarted));
    EXPECT_FALSE(restarted);
    const std::vector<CBridgeMove> expected = {{BridgeSquareOf("a7"), kBridgeWhite},
                                               {kBridgePass, kBridgeBlack},
                                               {BridgeSquareOf("a2"), kBridgeWhite}};
    EXPECT_EQ(added, expected);
    EXPECT_EQ(tracked.Board(), at55);
    EXPECT_EQ(tracked.ToMove(), kBridgeBlack);
}

// Follows `game` as the engine of `engineSide` sees it: at each of its turns the host's board,
// reached from the position after its previous move by the other side's moves and passes.
void FollowAsEngine(const std::string& game, int engineSide) {
    CBridgeGame tracked;
    CBridgeBoard board = CBridgeBoard::Start();
    int side = kBridgeBlack;
    std::vector<CBridgeMove> added;
    bool restarted = false;
    // Up to the position after the last move, which is also asked about when it is the
    // engine's turn.
    for (std::size_t i = 0; i <= game.size(); i += 2) {
        if (board.Moves(side) == 0) side = 1 - side;
        if (board.Moves(side) == 0) return;  // the game is over
        const int square = i < game.size() ? BridgeSquareOf(game.substr(i, 2)) : -1;
        if (side == engineSide) {
            SCOPED_TRACE("move " + std::to_string(i / 2 + 1));
            ASSERT_TRUE(tracked.Follow(board, side, added, restarted));
            ASSERT_FALSE(restarted);
            ASSERT_EQ(tracked.Board(), board);
            if (square >= 0) tracked.Append({square, side});
        }
        if (square < 0) return;
        board.Play(square, side);
        side = 1 - side;
    }
}

// Games against Rilo, then Nimbo, in which the engine passed, the other side moved twice, and
// the engine's next turn was not followed: the search took a position it had not seen for one
// it had. The engine's turn after the last move is the one that failed.
TEST(BridgeGame, FollowsTheOtherSideThroughTheEnginesPass) {
    const struct {
        const char* game;
        int engine;
    } cases[] = {
        {"d3c5f6e3c4b3e2f1c2d1e1d2c3f2c1b1b4b2a1a2a3f3f5a4a5b5g1g2h1h2h3g3a6f4h4g5g4b6g6h5h6f7"
         "e8h7h8f8g8b7",
         kBridgeWhite},
        {"e6d6c3f7c5b4b5f4a3a5g4g3g2f3e2h1g1h2b6f1f5h5f2e1d3h3h4d1h6h7c7e3d2f6g5g6e7c1g7a7b7"
         "c6c4a6b3h8d7a8a4a2b8e8d8c8f8g8c2",
         kBridgeBlack},
        {"e6d6c3d3c7f4g3d7c6b2e3f2c5g4f3e2c4g2d2c1d8b4f5b6b5a6g1e1h1h2f1g5f6g6d1c2b1b8f7e7e8"
         "g7f8g8c8b3a8b7h7h5h8a7h3",
         kBridgeWhite},
        {"c4e3f5c6d3c5c3b3b2c2b1d2e2a1a2c1a3b4a4a5b5b6a6a7b7f6e6f1e1d1g6f2g1f3g2g3g4d7d6f4c8"
         "g5h4f7e7g7h7h1h2h3h5h6g8f8h8a8",
         kBridgeBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        FollowAsEngine(c.game, c.engine);
    }
}

// Black passes twelve times in a row (moves 38 to 50 are white's); an engine playing black
// follows all of them in one step, as it follows any run of passes.
TEST(BridgeGame, FollowsALongRunOfPasses) {
    const std::string game =
        "e6f6f5f4g4e7d3e3f3c3c4h3h5c2e8f2g2c5f1h1f7h4h2g6b3h6h7g1d1g3e2e1c6b6b5g5a7c1d2h8b1g7"
        "b2d6a2g8f8b4d8a6a5c7b8b7c8a8d7a4";
    int side = 0;
    const CBridgeBoard before = AfterMoves(game.substr(0, 74), side);
    ASSERT_EQ(side, kBridgeWhite);
    ASSERT_EQ(before.Moves(kBridgeBlack), 0u);
    FollowAsEngine(game, kBridgeBlack);
    FollowAsEngine(game, kBridgeWhite);
}

TEST(BridgeGame, FindsAGameFromTheStartOrSaysThereIsNone) {
    int side = 0;
    const CBridgeBoard opening = AfterMoves("f5d6c3d3c4f4f6f3e6e7d7g6", side);
    CBridgeGame game;
    std::vector<CBridgeMove> added;
    bool restarted = false;
    // A game that was somewhere else entirely: replaced by one from the start.
    game.Append({BridgeSquareOf("d3"), kBridgeBlack});
    ASSERT_TRUE(game.Follow(opening, side, added, restarted));
    EXPECT_TRUE(restarted);
    EXPECT_EQ(added.size(), 12u);
    CBridgeBoard replayed = CBridgeBoard::Start();
    for (const CBridgeMove& move : added) {
        ASSERT_TRUE((replayed.Moves(move.m_side) >> move.m_square) & 1);
        replayed.Play(move.m_square, move.m_side);
    }
    EXPECT_EQ(replayed, opening);

    // White to move in the start position cannot come from a game; nor can a lone disc.
    CBridgeBoard lone;
    lone.m_discs[kBridgeBlack] = 1;
    for (const auto& [board, who] :
         {std::pair{CBridgeBoard::Start(), kBridgeWhite}, std::pair{lone, kBridgeBlack}}) {
        CBridgeGame other;
        EXPECT_FALSE(other.Follow(board, who, added, restarted, 100000));
        EXPECT_TRUE(other.FromStart());
        EXPECT_TRUE(other.Moves().empty());
    }
}

TEST(BridgeGame, DecodesOnlyPositionStrings) {
    CBridgeBoard board;
    int side = -1;
    ASSERT_TRUE(DecodeBridgePosition(
        "0|---------------------------0*------*0---------------------------", board, side));
    EXPECT_EQ(side, kBridgeWhite);
    EXPECT_EQ(board, CBridgeBoard::Start());
    for (const char* bad : {static_cast<const char*>(nullptr), "*|short",
                            "x|---------------------------0*------*0---------------------------",
                            "**---------------------------0*------*0---------------------------",
                            "*|---------------------------0*------*0--------------------------?"})
        EXPECT_FALSE(DecodeBridgePosition(bad, board, side)) << (bad ? bad : "null");
}

// A GTP answer ends at its blank line; one that goes on is refused at the line or byte limit,
// whichever comes first, with all lines counted (those before the answer too).
// What "set game" sends an NBoard engine, byte for byte: the engines read these fields as they
// stand (the board as one run of 64 squares, every pass written, no line end).
TEST(BridgeGame, NboardEnginesAreSentTheGameInTheirGgfForm) {
    const std::string header = "(;GM[Othello]PC[Orvalis]PB[Orvalis]PW[Orvalis]RE[?]";
    const std::string start = std::string(27, '-') + "O*------*O" + std::string(27, '-');
    CBridgeGame fresh;

    CBridgeGame played;
    played.Append({BridgeSquareOf("f5"), kBridgeBlack});
    played.Append({BridgeSquareOf("d6"), kBridgeWhite});
    played.Append({kBridgePass, kBridgeBlack});
    played.Append({BridgeSquareOf("c3"), kBridgeWhite});

    CBridgeBoard corners;
    corners.m_discs[kBridgeBlack] = 1;                 // a1
    corners.m_discs[kBridgeWhite] = 2 | (1ull << 63);  // b1, h8
    CBridgeGame setUp;
    setUp.SetUp(corners, kBridgeWhite);
    setUp.Append({BridgeSquareOf("c1"), kBridgeWhite});
    setUp.Append({kBridgePass, kBridgeBlack});

    const struct {
        const char* name;
        const CBridgeGame& game;
        int clock;
        std::string sent;
    } cases[] = {
        {"the start", fresh, 15 * 60, header + "TI[15:00]TY[8]BO[8 " + start + " *];)"},
        {"moves and a pass", played, 125,
         header + "TI[2:05]TY[8]BO[8 " + start + " *]B[F5]W[D6]B[PA]W[C3];)"},
        {"a set-up board, white first, a last pass", setUp, 59,
         header + "TI[0:59]TY[8]BO[8 *O" + std::string(61, '-') + "O O]W[C1]B[PA];)"},
        {"an hour", fresh, 3600 + 7, header + "TI[60:07]TY[8]BO[8 " + start + " *];)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NboardGameText(c.game, c.clock), c.sent);
    }
}

TEST(BridgeAnswers, GtpAnswerEndsAtItsBlankLineOrAtItsLimits) {
    CGtpAnswerReader reader;
    for (const char* line : {"GRhino ready", "", "=3  F5 ", " two\t"})
        EXPECT_EQ(reader.Take(line), CGtpAnswerReader::Step::More) << line;
    EXPECT_EQ(reader.Take(""), CGtpAnswerReader::Step::Done);
    EXPECT_TRUE(reader.Success());
    EXPECT_EQ(reader.Text(), "F5\ntwo");

    const struct {
        const char* name;
        bool answered;  // "= F5" comes first
        std::string line;
        int lines;  // where the limit is passed
    } cases[] = {
        {"short lines", true, "and more", kBridgeAnswerLines + 1},
        {"long lines", true, std::string(4095, 'x'),
         static_cast<int>(kBridgeAnswerBytes / 4096) + 1},
        {"output before the answer", false, "banner", kBridgeAnswerLines + 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGtpAnswerReader endless;
        if (c.answered) {
            ASSERT_EQ(endless.Take("= F5"), CGtpAnswerReader::Step::More);
        }
        int taken = c.answered ? 1 : 0;
        CGtpAnswerReader::Step step = CGtpAnswerReader::Step::More;
        while (step == CGtpAnswerReader::Step::More && taken < 10 * kBridgeAnswerLines) {
            step = endless.Take(c.line);
            ++taken;
        }
        EXPECT_EQ(step, CGtpAnswerReader::Step::TooLong);
        EXPECT_EQ(taken, c.lines);
        EXPECT_LE(endless.Text().size(), kBridgeAnswerBytes);
    }
    EXPECT_EQ(BridgeTooLongText(), "応答が長すぎます (4000 行または 1 MiB を超えました)");
}

// Lines are cut at kMaxLine however they arrive: growing read by read, or whole in one read.
TEST(BridgeAnswers, LinesAreCutAtTheirLimit) {
    const std::string longLine(CBridgeLineBuffer::kMaxLine + 54, 'x');
    for (const std::size_t read : {std::size_t{1000}, std::size_t{100000}}) {
        SCOPED_TRACE(read);
        const std::string output = "ab\n" + longLine + "\r\nshort\r\n" + longLine + "z";
        CBridgeLineBuffer lines;
        std::vector<std::string> got;
        std::string line;
        for (std::size_t at = 0; at < output.size(); at += read) {
            lines.Append(output.data() + at, std::min(read, output.size() - at));
            while (lines.Next(line)) got.push_back(line);
        }
        if (lines.Last(line)) got.push_back(line);
        const std::string cut(CBridgeLineBuffer::kMaxLine, 'x');
        const std::vector<std::string> expected = {"ab", cut, "short", cut};
        EXPECT_EQ(got, expected);
    }
}

TEST(BridgeAnswers, NboardMoveLines) {
    const struct {
        const char* line;
        CBridgeAnswer::Kind kind;
        int square;
        bool hasValue;
        double value;
    } cases[] = {
        {"=== F5/1.50/0.01", CBridgeAnswer::Kind::Move, 37, true, 1.5},
        {"=== d3 -2.5 0.3", CBridgeAnswer::Kind::Move, 19, true, -2.5},
        {"=== a1", CBridgeAnswer::Kind::Move, 0, false, 0},
        {"=== PA", CBridgeAnswer::Kind::Pass, kBridgePass, false, 0},
        {"=== h8/x", CBridgeAnswer::Kind::Move, 63, false, 0},
        {"=== z9/1.0", CBridgeAnswer::Kind::Failed, -1, false, 0},
        {"===", CBridgeAnswer::Kind::Failed, -1, false, 0},
    };
    for (const auto& c : cases) {
        const CBridgeAnswer answer = ReadNboardMove(c.line);
        EXPECT_EQ(answer.m_kind, c.kind) << c.line;
        EXPECT_EQ(answer.m_square, c.square) << c.line;
        EXPECT_EQ(answer.m_hasValue, c.hasValue) << c.line;
        EXPECT_DOUBLE_EQ(answer.m_value, c.value) << c.line;
    }
}

TEST(BridgeProcess, ReadsLinesWithinTheirTimeLimitsAndReapsTheChild) {
    CBridgeProcess process;
    std::string error;
    ASSERT_TRUE(
        process.Start({"/bin/sh", "-c", "read x; echo \"got $x\"; printf 'tail'; sleep 30"}, error))
        << error;
    ASSERT_TRUE(process.WriteLine("one"));
    std::string line;
    EXPECT_EQ(process.ReadLine(line, 5000), CBridgeProcess::ReadResult::Line);
    EXPECT_EQ(line, "got one");
    // A line without its end does not count until it ends; the wait is bounded.
    EXPECT_EQ(process.ReadLine(line, 100), CBridgeProcess::ReadResult::Timeout);
    EXPECT_TRUE(process.IsRunning());
    process.Stop(50);
    EXPECT_FALSE(process.IsRunning());

    // Long lines are cut; a child that has gone reads as closed and takes no more input.
    ASSERT_TRUE(process.Start(
        {"/bin/sh", "-c", "head -c 10000 /dev/zero | tr '\\0' x; echo; echo short"}, error));
    EXPECT_EQ(process.ReadLine(line, 5000), CBridgeProcess::ReadResult::Line);
    EXPECT_EQ(line.size(), CBridgeProcess::kMaxLine);
    EXPECT_EQ(process.ReadLine(line, 5000), CBridgeProcess::ReadResult::Line);
    EXPECT_EQ(line, "short");
    EXPECT_EQ(process.ReadLine(line, 5000), CBridgeProcess::ReadResult::Closed);
    for (int i = 0; i < 100 && process.IsRunning(); ++i) usleep(10000);
    EXPECT_FALSE(process.IsRunning());
    EXPECT_FALSE(process.WriteLine("nobody reads this"));  // no SIGPIPE ends the test

    EXPECT_FALSE(process.Start({"/nonexistent/engine"}, error));
    EXPECT_NE(error.find("/nonexistent/engine"), std::string::npos) << error;
    EXPECT_FALSE(process.Start({}, error));
}

}  // namespace
