// Plug-in discovery over temporary directories, and connecting the two players.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "encoding/Cp932.h"
#include "players/CPlayer.h"
#include "players/CPluginCatalog.h"
#include "settings/CSettings.h"
#include "tests/players/PlayerTestSupport.h"

namespace fs = std::filesystem;

namespace {

// Builds small directory trees from fixture plug-ins, runs ScanPlugins over them and checks which
// files are kept and in what order. The Catalog fixture gives each test its own root; Dir fills a
// subdirectory under it, and its return value goes to the scan as a user directory or as the
// program directory. The PlayerConnection tests need no tree: they fill a CSettings, pass it with
// two players and a recording message sink to the connecting functions, then check the
// connections, the messages and the flags written back to the settings.
class Catalog : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep test programs running side by side out of each
        // other's trees.
        m_root = fs::temp_directory_path() /
                 ("orvalis-catalog-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A killed run may have left a tree under a reused process id. Its files would make
        // copy_file in Dir throw, since that call does not overwrite.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override { fs::remove_all(m_root); }

    // A directory under the test's root holding copies of the given fixtures, each as
    // "fixture=name in the directory".
    std::string Dir(const char* name,
                    std::initializer_list<std::pair<const char*, const char*>> files) {
        // An existing directory is accepted, but copying a file onto a name already there throws,
        // so a second call for one directory must bring new file names.
        const fs::path dir = m_root / name;
        fs::create_directories(dir);
        for (const auto& [fixture, as] : files) fs::copy_file(Fixture(fixture), dir / as);
        return dir.string();
    }
    // The catalog holds names in code page 932; they are converted so that tests can compare them
    // with UTF-8 literals.
    std::vector<std::string> Names(const CPluginCatalog& c) {
        std::vector<std::string> names;
        for (const std::string& n : c.names) names.push_back(Cp932ToUtf8(n));
        return names;
    }
    fs::path m_root;
};

TEST_F(Catalog, NothingAnywhereGivesAnEmptyCatalog) {
    CPluginCatalog c;
    ScanPlugins(c, {Dir("empty", {})}, Dir("program", {}));
    // The program directory is counted along with the user directory, and both are listed although
    // they hold no plug-in.
    EXPECT_EQ(c.directories.size(), 2u);
    EXPECT_TRUE(c.paths.empty());
    EXPECT_TRUE(c.names.empty());
}

TEST_F(Catalog, RoutinesFirstThenThinkLibrariesAndRejectsSkipped) {
    const std::string d = Dir("one", {{"good.btl", "a.btl"},
                                      {"good.rvs", "z.rvs"},
                                      {"v104.rvs", "b.rvs"},
                                      {"catchdata.btl", "c.btl"},
                                      {"v100noinfo.rvs", "Y.RVS"},
                                      {"good.rvs", "notaplugin.dll"}});
    CPluginCatalog c;
    ScanPlugins(c, {d}, Dir("program", {}));
    // a.btl sorts before both routines yet comes last, because kind outranks file name. Y.RVS
    // shows that the extension's case does not matter, while notaplugin.dll is left out although
    // its content is a valid routine.
    EXPECT_EQ(Names(c), (std::vector<std::string>{"RVS(noname)", "Fixture", "FixtureLib"}));
    EXPECT_EQ(c.paths, (std::vector<std::string>{d + "/Y.RVS", d + "/z.rvs", d + "/a.btl"}));
}

TEST_F(Catalog, SameNameWithoutRegardToCaseKeepsTheFirst) {
    // A routine and a library of one name in one directory: only the routine.
    const std::string d = Dir("one", {{"samename.btl", "a.btl"}, {"good.rvs", "b.rvs"}});
    CPluginCatalog c;
    ScanPlugins(c, {d}, Dir("program", {}));
    EXPECT_EQ(c.paths, std::vector<std::string>{d + "/b.rvs"});
    // Copies in two directories and the program directory: the earliest directory wins.
    const std::string first = Dir("first", {{"good.btl", "x.btl"}});
    const std::string second = Dir("second", {{"good.btl", "x.btl"}});
    const std::string program = Dir("program2", {{"good.btl", "x.btl"}, {"plain.rvs", "p.rvs"}});
    // The catalog still holds b.rvs from the scan above; the expected list lacks it, so a scan
    // replaces earlier results.
    ScanPlugins(c, {first, second}, program);
    // The program directory is searched last, yet its p.rvs leads: routines of all directories
    // come before the first think library.
    EXPECT_EQ(c.paths, (std::vector<std::string>{program + "/p.rvs", first + "/x.btl"}));
    // The program directory's copy counts only when no user directory has one.
    ScanPlugins(c, {Dir("none", {})}, program);
    EXPECT_EQ(c.paths, (std::vector<std::string>{program + "/p.rvs", program + "/x.btl"}));
}

TEST_F(Catalog, AtMostTwentyDirectories) {
    std::vector<std::string> dirs;
    // The temporary string behind c_str() lives until the end of the full expression, so Dir may
    // use the pointer.
    for (int i = 0; i < 25; ++i) dirs.push_back(Dir(("d" + std::to_string(i)).c_str(), {}));
    CPluginCatalog c;
    ScanPlugins(c, dirs, Dir("program", {{"good.rvs", "g.rvs"}}));
    EXPECT_EQ(c.directories.size(), 20u);
    EXPECT_TRUE(c.paths.empty());  // the program directory found no room
    // 19 user directories leave one of the 20 places, which the program directory takes; its g.rvs
    // is then the single path.
    dirs.resize(19);
    // The path is built by hand because a second Dir call would copy g.rvs onto itself and throw.
    ScanPlugins(c, dirs, (m_root / "program").string());
    EXPECT_EQ(c.directories.size(), 20u);
    EXPECT_EQ(c.paths.size(), 1u);
}

// Only files are plug-ins: a folder named like one is skipped by the scan and refused by
// Connect and Setup, and a pipe is refused without waiting for a writer.
TEST_F(Catalog, FoldersAndPipesNamedLikePluginsAreNoPlugins) {
    // The one real library shows that the scan carries on past the odd entries.
    const std::string d = Dir("odd", {{"good.btl", "z.btl"}});
    fs::create_directory(d + "/folder.rvs");
    fs::create_directory(d + "/folder.btl");
    ASSERT_EQ(::mkfifo((d + "/pipe.rvs").c_str(), 0600), 0);
    CPluginCatalog c;
    ScanPlugins(c, {d}, Dir("program", {}));
    EXPECT_EQ(c.paths, std::vector<std::string>{d + "/z.btl"});
    for (const char* name : {"/folder.rvs", "/folder.btl", "/pipe.rvs"}) {
        SCOPED_TRACE(name);
        CPlayer p;
        EXPECT_FALSE(p.Connect(d + name));
        EXPECT_FALSE(p.IsConnected());
        EXPECT_FALSE(p.Setup(d + name));
    }
}

TEST_F(Catalog, SearchDirectoriesComeFromTheSettingsStore) {
    const std::string d = Dir("stored", {{"good.btl", "s.btl"}});
    SaveSearchDirectories(
        {QString::fromStdString(d), QString::fromStdString((m_root / "gone").string())});
    CPluginCatalog c;
    ScanPlugins(c, Dir("program", {}));
    // Two stored directories and the program directory make 3: the missing "gone" is still listed
    // but yields no paths.
    EXPECT_EQ(c.directories.size(), 3u);
    EXPECT_EQ(c.paths, std::vector<std::string>{d + "/s.btl"});
    // The store outlives this test's directories, so it is emptied for later tests. EXPECT
    // failures do not return early, so this line is still reached after one.
    DeleteAllSettings();
}

TEST(PlayerConnection, AtStartupAFailureFallsBackToTheStandardRoutine) {
    CSettings s;
    s.BlackPlayer = 1;
    s.BlackComConnect = 1;
    s.BlackComName = QString::fromStdString(Fixture("missing.rvs"));
    s.WhitePlayer = 1;
    s.WhiteComConnect = 1;
    s.WhiteComName = QString::fromStdString(Fixture("good.btl"));
    CPlayer black, white;
    CRecordingMessages messages;
    ConnectPlayersAtStartup(s, black, white, messages);
    // Only the failure is reported; White's successful connection at startup is silent.
    EXPECT_EQ(messages.calls, std::vector<std::string>{"message:" + Fixture("missing.rvs") +
                                                       "の接続に失敗しました"});
    // The settings are changed too: the failed side's flag drops to 0, which selects the standard
    // routine, while White's stays 1.
    EXPECT_EQ(s.BlackComConnect, 0);
    EXPECT_EQ(s.WhiteComConnect, 1);
    EXPECT_FALSE(black.IsConnected());
    EXPECT_TRUE(white.IsConnected());
}

TEST(PlayerConnection, HumansAndStandardRoutinesAreNotConnected) {
    CSettings s;
    s.BlackPlayer = 0;  // a human, although a plug-in is named
    s.BlackComConnect = 1;
    s.BlackComName = QString::fromStdString(Fixture("good.rvs"));
    s.WhitePlayer = 1;
    s.WhiteComConnect = 0;  // the standard routine
    s.WhiteComName = QString::fromStdString(Fixture("good.rvs"));
    CPlayer black, white;
    CRecordingMessages messages;
    ConnectPlayersAtStartup(s, black, white, messages);
    // Both entry points must skip these players, so one empty message list covers the two calls.
    ReconnectPlayersAfterSettings(s, black, white, messages);
    EXPECT_TRUE(messages.calls.empty());
    EXPECT_FALSE(black.IsConnected());
    EXPECT_FALSE(white.IsConnected());
}

TEST(PlayerConnection, PlayerSettingsCommandSteps) {
    CSettings s;
    s.BlackPlayer = 1;
    s.BlackComConnect = 1;
    s.BlackComName = QString::fromStdString(Fixture("good.rvs"));
    s.WhitePlayer = 1;
    s.WhiteComConnect = 1;
    s.WhiteComName = QString::fromStdString(Fixture("refuses.btl"));
    CPlayer black, white;
    // Only Black is connected beforehand, so the steps below expect a single disconnection line.
    ASSERT_TRUE(black.Connect(Fixture("good.rvs")));
    CRecordingMessages messages;
    DisconnectPlayersForSettings(black, white, messages);
    EXPECT_FALSE(black.IsConnected());
    ReconnectPlayersAfterSettings(s, black, white, messages);
    const std::string good = Fixture("good.rvs"), bad = Fixture("refuses.btl");
    // Black is handled before White. Success gives an output line only; failure gives an output
    // line and then a message, unlike at startup, where the message stands alone.
    EXPECT_EQ(messages.calls, (std::vector<std::string>{
                                  "out:対局者設定> 外部リバーシルーチンを切断",
                                  "out:対局者設定> " + good + "に接続しました",
                                  "out:対局者設定> " + bad + "の接続に失敗しました",
                                  "message:" + bad + "の接続に失敗しました",
                              }));
    EXPECT_TRUE(black.IsConnected());
    EXPECT_EQ(s.WhiteComConnect, 0);
}

}  // namespace
