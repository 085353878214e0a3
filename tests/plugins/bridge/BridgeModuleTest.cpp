// The built Bridge.rvs loaded the way the host loads it (CPlayer), running the tests' fake
// engines: whole games over both protocols, every failure of an engine turned into a message
// and the move (-1, -1), restarts after a death, no process left behind, copies of the library
// with settings of their own; and Debian's gtp-rhino playing a whole game.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QSettings>
#include <QString>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/CGameRecord.h"
#include "model/Colors.h"
#include "players/CPlayer.h"
#include "tests/support/PlayerGame.h"

namespace {

namespace fs = std::filesystem;

// Stores the settings of one bridge group before the library is connected.
void StoreBridge(const std::string& group, const std::string& command, int protocol,
                 int timeout = 5, const std::string& name = "", int depth = 0) {
    QSettings store(QStringLiteral("Tindwell"), QStringLiteral("RVS"));
    store.remove(QString::fromStdString(group));
    store.beginGroup(QString::fromStdString(group));
    store.setValue(QStringLiteral("Command"), QString::fromStdString(command));
    store.setValue(QStringLiteral("Protocol"), protocol);
    store.setValue(QStringLiteral("Timeout"), timeout);
    store.setValue(QStringLiteral("Depth"), depth);
    if (!name.empty()) store.setValue(QStringLiteral("Name"), QString::fromStdString(name));
    store.endGroup();
    store.sync();
}

struct CScratch {
    fs::path m_dir;
    CScratch() {
        m_dir = fs::temp_directory_path() /
                ("bridge-test-" + std::to_string(getpid()) + "-" + std::to_string(s_count++));
        fs::create_directories(m_dir);
    }
    ~CScratch() {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    static inline int s_count = 0;
};

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<int> PidsOf(const std::vector<std::string>& log) {
    std::vector<int> pids;
    for (const std::string& line : log)
        if (line.rfind("pid ", 0) == 0) pids.push_back(std::stoi(line.substr(4)));
    return pids;
}

// Gone entirely: neither running nor a zombie waiting to be reaped.
bool Gone(int pid) {
    return !fs::exists("/proc/" + std::to_string(pid));
}

// The helpers a fake engine started ("helper N" in its log).
std::vector<int> HelpersOf(const std::vector<std::string>& log) {
    std::vector<int> pids;
    for (const std::string& line : log)
        if (line.rfind("helper ", 0) == 0) pids.push_back(std::stoi(line.substr(7)));
    return pids;
}

// No longer running, allowing a moment for a signal sent to take effect. An orphan's reaping is
// up to the process that adopted it, so a zombie counts as ended.
bool Ended(int pid) {
    for (int wait = 0; wait < 200; ++wait) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text;
        if (!std::getline(stat, text)) return true;
        const std::size_t close = text.rfind(')');
        if (close != std::string::npos && close + 2 < text.size() &&
            (text[close + 2] == 'Z' || text[close + 2] == 'X'))
            return true;
        usleep(10000);
    }
    return false;
}

// One request for black in the start position.
struct CAnswer {
    int x = 0, y = 0;
    std::string tail;
};
CAnswer AskOnce(CPlayer& player, const CGameRecord& record, int color = BLACK) {
    CAnswer answer;
    player.m_color = color;
    answer.tail = player.Think(record, answer.x, answer.y);
    return answer;
}

// The controller's test: on the board and legal for `color` (CanPut itself takes only squares).
bool Legal(const CGameRecord& record, int x, int y, int color) {
    return x >= 1 && x <= 8 && y >= 1 && y <= 8 && record.CanPut(x, y, color);
}

std::string Fake(const char* which) {
    return which[0] == 'g' ? FAKE_GTP_ENGINE : FAKE_NBOARD_ENGINE;
}

class BridgeModule : public ::testing::TestWithParam<int> {};  // the protocol: 0 GTP, 1 NBoard

TEST_P(BridgeModule, PlaysWholeLegalGamesAndTellsTheEngineTheGame) {
    const int protocol = GetParam();
    const CScratch scratch;
    const std::string log = scratch.Path("log");
    StoreBridge("Bridge",
                Fake(protocol == 0 ? "gtp" : "nboard") + " --name Fake\\ One --log " + log,
                protocol, 5, "", 7);
    CPlayer player;
    ASSERT_TRUE(player.Connect(BRIDGE_MODULE_PATH));
    EXPECT_EQ(player.m_kind, PLAYER_ROUTINE);
    EXPECT_EQ(player.Name(), "Bridge");
    ASSERT_NO_FATAL_FAILURE(ExpectWholeLegalGame(player));
    // The host plays black's f5 itself and asks for white.
    CGameRecord record;
    ASSERT_TRUE(record.Play(6, 5, BLACK));
    const CAnswer answer = AskOnce(player, record, WHITE);
    EXPECT_TRUE(Legal(record, answer.x, answer.y, WHITE));
    player.Disconnect();

    const std::vector<std::string> lines = ReadLines(log);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(PidsOf(lines).size(), 1u) << "one engine for the whole game";
    const auto has = [&lines](const std::string& start) {
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0) return true;
        return false;
    };
    if (protocol == 0) {
        EXPECT_EQ(answer.tail, "Fake One|0.000000");
        for (const char* command : {"name", "boardsize 8", "clear_board", "genmove black",
                                    "play black f5", "genmove white"})
            EXPECT_TRUE(has(command)) << command;
        EXPECT_FALSE(has("set depth"));
    } else {
        EXPECT_EQ(answer.tail, "Fake One  1.50|1.500000");
        for (const char* command :
             {"nboard 2", "set depth 7", "set game (;GM[Othello]", "ping ", "go"})
            EXPECT_TRUE(has(command)) << command;
    }
    for (const int pid : PidsOf(lines)) EXPECT_TRUE(Gone(pid)) << "engine " << pid;
}

// Each failure of the engine, for both protocols: the move (-1, -1) (or the engine's own
// illegal square) with a message that says what happened, within the time limit; the engine
// answers again at the next request.
TEST_P(BridgeModule, TurnsEveryFailureIntoAMessageAndRecovers) {
    const int protocol = GetParam();
    const struct {
        const char* script;
        const char* message;  // part of the reply's message
        bool square;          // the engine's illegal square is passed on
    } cases[] = {
        {"garbage", "xyzzy", false},
        {"pass", "パス", false},
        {"illegal", "", true},
        {"hang", "1 秒以内に応答がありません", false},
        {"die", "終了しました", false},
        {"endless", "応答が長すぎます (4000 行または 1 MiB を超えました)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const CScratch scratch;
        const std::string log = scratch.Path("log");
        StoreBridge("Bridge",
                    Fake(protocol == 0 ? "gtp" : "nboard") + " --script " + c.script +
                        " --counter " + scratch.Path("count") + " --log " + log,
                    protocol, 1);
        CPlayer player;
        ASSERT_TRUE(player.Connect(BRIDGE_MODULE_PATH));
        CGameRecord record;
        const auto started = std::chrono::steady_clock::now();
        const CAnswer failed = AskOnce(player, record);
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
        EXPECT_FALSE(Legal(record, failed.x, failed.y, BLACK));
        if (c.square) {
            EXPECT_EQ(failed.x, 4);  // d4, the first occupied square
            EXPECT_EQ(failed.y, 4);
        } else {
            EXPECT_EQ(failed.x, -1);
            EXPECT_EQ(failed.y, -1);
            EXPECT_NE(failed.tail.find(c.message), std::string::npos) << failed.tail;
            EXPECT_EQ(failed.tail.rfind("Fake: ", 0), 0u) << failed.tail;
        }
        const CAnswer next = AskOnce(player, record);
        EXPECT_TRUE(Legal(record, next.x, next.y, BLACK)) << next.tail;
        player.Disconnect();
        for (const int pid : PidsOf(ReadLines(log))) EXPECT_TRUE(Gone(pid)) << "engine " << pid;
    }
}

// The time limit holds for the whole move: an engine that takes 0.3 s for each of the several
// answers a request needs is out of time with a limit of 1 s, though no one answer is late.
TEST_P(BridgeModule, TimeLimitHoldsForTheWholeMove) {
    const int protocol = GetParam();
    const CScratch scratch;
    const std::string log = scratch.Path("log");
    StoreBridge("Bridge", Fake(protocol == 0 ? "gtp" : "nboard") + " --delay 300 --log " + log,
                protocol, 1);
    CPlayer player;
    ASSERT_TRUE(player.Connect(BRIDGE_MODULE_PATH));
    CGameRecord record;
    const CAnswer answer = AskOnce(player, record);
    EXPECT_EQ(answer.x, -1);
    EXPECT_EQ(answer.y, -1);
    EXPECT_NE(answer.tail.find("1手の制限時間 1 秒以内に応答がありません"), std::string::npos)
        << answer.tail;
    player.Disconnect();
    for (const int pid : PidsOf(ReadLines(log))) EXPECT_TRUE(Gone(pid)) << "engine " << pid;
}

INSTANTIATE_TEST_SUITE_P(Protocols, BridgeModule, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Gtp" : "Nboard"; });

TEST(BridgeEngine, ThatCannotStartIsNamedInTheMessage) {
    const CScratch scratch;
    const struct {
        std::string command;
        int protocol;
        const char* message;
    } cases[] = {
        {"/nonexistent/engine -x", 0,
         "エンジンを起動できません: /nonexistent/engine: No such file or directory"},
        {"", 0, "エンジンのコマンドラインが設定されていません"},
        {"\"unclosed", 1, "コマンドラインを読めません"},
        {Fake("gtp") + " --start die --log " + scratch.Path("die"), 0, "エンジンが終了しました"},
        {Fake("nboard") + " --start hang --log " + scratch.Path("hang"), 1, "応答がありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        StoreBridge("Bridge", c.command, c.protocol, 1);
        CPlayer player;
        ASSERT_TRUE(player.Connect(BRIDGE_MODULE_PATH))
            << "starting the engine waits for a request";
        CGameRecord record;
        const CAnswer answer = AskOnce(player, record);
        EXPECT_EQ(answer.x, -1);
        EXPECT_EQ(answer.y, -1);
        EXPECT_NE(answer.tail.find(c.message), std::string::npos) << answer.tail;
        EXPECT_EQ(answer.tail.substr(answer.tail.size() - 9), "|0.000000");
    }
    for (const char* log : {"die", "hang"})
        for (const int pid : PidsOf(ReadLines(scratch.Path(log)))) EXPECT_TRUE(Gone(pid)) << log;
}

// Disconnecting the last player ends the engine; the library's unloading ends it too.
TEST(BridgeEngine, EndsWithTheLastPlayerAndWithTheLibrary) {
    const CScratch scratch;
    const std::string log = scratch.Path("log");
    StoreBridge("Bridge", Fake("gtp") + " --log " + log, 0);
    CPlayer black, white;
    ASSERT_TRUE(black.Connect(BRIDGE_MODULE_PATH));
    ASSERT_TRUE(white.Connect(BRIDGE_MODULE_PATH));
    CGameRecord record;
    AskOnce(black, record);
    std::vector<int> pids = PidsOf(ReadLines(log));
    ASSERT_EQ(pids.size(), 1u);
    white.Disconnect();
    EXPECT_FALSE(Gone(pids[0])) << "black still plays";
    black.Disconnect();
    EXPECT_TRUE(Gone(pids[0]));

    // A library unloaded with its engine running (no RvsFinish before) leaves nothing behind.
    {
        CPluginLibrary library;
        ASSERT_TRUE(library.Load(BRIDGE_MODULE_PATH));
        const auto think = library.Find<const char* (*)(void*, const char*)>("RvsThink");
        ASSERT_NE(think, nullptr);
        ASSERT_NE(
            think(nullptr, "*|---------------------------0*------*0---------------------------"),
            nullptr);
    }
    pids = PidsOf(ReadLines(log));
    ASSERT_EQ(pids.size(), 2u);
    EXPECT_TRUE(Gone(pids[1]));
}

// An engine that started a helper of its own: whichever way the bridge ends the engine, the
// helper ends with it.
TEST(BridgeEngine, EndsWhatTheEngineStartedWithIt) {
    const struct {
        const char* name;
        const char* script;
        bool unload;  // the library is unloaded with the engine running, without RvsFinish
    } cases[] = {
        {"disconnected", "legal", false},
        {"no answer in time", "hang", false},
        {"died", "die", false},
        {"library unloaded", "legal", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CScratch scratch;
        const std::string log = scratch.Path("log");
        StoreBridge("Bridge", Fake("gtp") + " --helper --script " + c.script + " --log " + log, 0,
                    1);
        if (c.unload) {
            CPluginLibrary library;
            ASSERT_TRUE(library.Load(BRIDGE_MODULE_PATH));
            const auto think = library.Find<const char* (*)(void*, const char*)>("RvsThink");
            ASSERT_NE(think, nullptr);
            think(nullptr, "*|---------------------------0*------*0---------------------------");
        } else {
            CPlayer player;
            ASSERT_TRUE(player.Connect(BRIDGE_MODULE_PATH));
            CGameRecord record;
            AskOnce(player, record);
            player.Disconnect();
        }
        const std::vector<std::string> lines = ReadLines(log);
        ASSERT_EQ(PidsOf(lines).size(), 1u);
        ASSERT_EQ(HelpersOf(lines).size(), 1u);
        EXPECT_TRUE(Gone(PidsOf(lines)[0])) << "engine";
        EXPECT_TRUE(Ended(HelpersOf(lines)[0])) << "helper";
    }
}

// A copy of the library under another name keeps its settings under that name.
TEST(BridgeEngine, CopiesKeepSettingsOfTheirOwn) {
    const CScratch scratch;
    const std::string copy = scratch.Path("Rhino.rvs");
    fs::copy_file(BRIDGE_MODULE_PATH, copy);
    StoreBridge("Bridge", Fake("gtp") + " --name Plain", 0);
    StoreBridge("Rhino", Fake("nboard") + " --name Horned", 1, 5, "サイ");
    CPlayer plain, rhino;
    ASSERT_TRUE(plain.Connect(BRIDGE_MODULE_PATH));
    ASSERT_TRUE(rhino.Connect(copy));
    EXPECT_EQ(plain.Name(), "Bridge");
    EXPECT_EQ(rhino.Name(), "サイ");
    CGameRecord record;
    EXPECT_EQ(AskOnce(plain, record).tail, "Plain|0.000000");
    EXPECT_EQ(AskOnce(rhino, record).tail, "サイ  1.50|1.500000");
}

// Debian's gtp-rhino (package grhino) at its lowest level, a whole game through the bridge.
TEST(BridgeRealEngine, GtpRhinoPlaysAWholeLegalGame) {
    const char* rhino = "/usr/games/gtp-rhino";
    if (access(rhino, X_OK) != 0) GTEST_SKIP() << rhino << " is not installed (package grhino)";
    StoreBridge("Bridge", std::string(rhino) + " -l 1", 0, 60);
    CPlayer player;
    ASSERT_TRUE(player.Connect(BRIDGE_MODULE_PATH));
    ASSERT_NO_FATAL_FAILURE(ExpectWholeLegalGame(player));
    // And a position reached by no game of the bridge: the engine is given the board.
    CGameRecord record;
    int color = BLACK;
    for (const char* move : {"f5", "d6", "c3", "d3", "c4", "f4", "f6", "f3", "e6", "e7"}) {
        ASSERT_TRUE(record.Play(move[0] - 'a' + 1, move[1] - '0', color)) << move;
        color = Opponent(color);
    }
    CPlayer fresh;
    ASSERT_TRUE(fresh.Connect(BRIDGE_MODULE_PATH));
    const CAnswer answer = AskOnce(fresh, record, BLACK);
    EXPECT_TRUE(Legal(record, answer.x, answer.y, BLACK)) << answer.tail;
}

}  // namespace
