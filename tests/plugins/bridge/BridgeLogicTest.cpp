// The bridge's parts without the module: the command line split without a shell, the game
// that leads to a position the host asks about, the library file's settings group, and the
// process layer's limits.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "plugins/bridge/BridgeCommandLine.h"
#include "plugins/bridge/CBridgeGame.h"
#include "plugins/bridge/CBridgeProcess.h"
#include "plugins/bridge/CBridgeSettings.h"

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
