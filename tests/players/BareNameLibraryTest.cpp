// Loading a library by bare name: the program's directory first, the file name's letter case
// ignored, and Nimbo's NimboPosState looked up in what was found.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "players/CNimboPosState.h"
#include "players/CPluginLibrary.h"

namespace fs = std::filesystem;

namespace {

class BareName : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("orvalis-barename-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    void Install(const char* fixture, const char* name) {
        fs::copy_file(fs::path(ORVALIS_FIXTURE_DIR) / fixture, m_dir / name);
    }
    fs::path m_dir;
};

}  // namespace

TEST_F(BareName, TheProgramDirectoryIsSearchedWithoutRegardToCase) {
    Install("good.rvs", "nImBo.RvS");
    CPluginLibrary library;
    ASSERT_TRUE(library.LoadByBareName(m_dir.string(), "Nimbo.rvs"));
    EXPECT_NE(library.Symbol("RvsInfo"), nullptr);
    EXPECT_EQ(library.Symbol("NimboPosState"), nullptr);
}

// With two spellings the first in byte order wins: capitals sort first.
TEST_F(BareName, OfSeveralSpellingsTheFirstInByteOrderIsLoaded) {
    Install("good.rvs", "nimbo.rvs");
    Install("posstate.rvs", "NIMBO.RVS");
    CNimboPosState nimbo;
    ASSERT_EQ(nimbo.Load(m_dir.string()), CNimboPosState::CLoad::Ok);
    // posstate.rvs values c4 (39) on the start position at 10 * 39 - 400.
    EXPECT_EQ(nimbo.Value(BookStartBoard(), 39, BOOK_BLACK), -10);
}

TEST_F(BareName, NothingOfThatNameAnywhereIsNotFound) {
    // A directory of that name is no library either.
    fs::create_directories(m_dir / "Nimbo.rvs");
    CNimboPosState nimbo;
    EXPECT_EQ(nimbo.Load(m_dir.string()), CNimboPosState::CLoad::NotFound);
    EXPECT_EQ(nimbo.Value(BookStartBoard(), 39, BOOK_BLACK), 0);
    EXPECT_EQ(nimbo.Load(""), CNimboPosState::CLoad::NotFound);
}

TEST_F(BareName, ALibraryWithoutTheExportIsUnloadedAgain) {
    Install("good.rvs", "Nimbo.rvs");
    CNimboPosState nimbo;
    EXPECT_EQ(nimbo.Load(m_dir.string()), CNimboPosState::CLoad::NoExport);
    EXPECT_EQ(nimbo.Value(BookStartBoard(), 39, BOOK_BLACK), 0);
}
