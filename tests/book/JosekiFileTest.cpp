// Tests of reading joseki files: blanks, comments, line ends, long lines, NUL bytes, the
// line counter of the first invalid line, and files that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "book/COpeningTree.h"
#include "tests/book/BookTestSupport.h"
#include "tests/support/FailingStream.h"

using booktest::BookFixture;
using booktest::Play;
using booktest::TempFile;
using Strings = std::vector<std::string>;

namespace {
std::string Bytes(const char* text, std::size_t size) {
    return std::string(text, size);
}

struct LoadCase {
    const char* name;
    std::string content;
    bool ok;
    int line;   // lines read on success, the invalid line on failure
    int lines;  // CountLines afterwards
};

void PrintTo(const LoadCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kPadTo511 = "f5" + std::string(509, ' ');  // one full read, a valid line

const LoadCase kLoadCases[] = {
    {"BlanksTabsAndComment", "f5 d6\tc3 d3  c4 ; five moves\n", true, 1, 1},
    {"Capitals", "F5D6C3D3C4\n", true, 1, 1},
    {"BlanksInsideAMove", "f\t5 d 6\n", true, 1, 1},
    {"EmptyFile", "", true, 0, 1},
    {"OnlyCommentsAndBlankLines", "; opening book\n\n \t \n;f5d6\n", true, 4, 1},
    {"CommentHidesGarbage", "f5d6 ; f5e3 would be illegal\n", true, 1, 1},
    {"LfLines", "f5d6\nf5f6\nf5f4\n", true, 3, 3},
    {"CrLfLines", "f5d6\r\nf5f6\r\nf5f4\r\n", true, 3, 3},
    {"NoFinalLineEnd", "f5d6\nf5f6", true, 2, 2},
    {"OddLength", "f5d6\nf5f6e\nf5f4\n", false, 2, 1},
    {"IllegalMove", "f5d6\nf5e3\nf5f4\n", false, 2, 1},
    {"OccupiedSquare", "f5d6\nf5f6\nf5d6d6\n", false, 3, 2},
    {"OffTheBoard", "f5d6\nf5i4\n", false, 2, 1},
    {"NeedsAPass", "f5d6\nf5f6f7g7d3f8h8h6c3\n", false, 2, 1},
    {"BlankLinesAreCounted", "\n;\nf5d6\n\n   \nf5e3\n", false, 6, 1},
    {"CrLfBlankLinesAreCounted", "f5d6\r\n\r\nf5e3\r\n", false, 3, 1},
    // A CR without LF is no line end: it stays in the line, which then has an odd length.
    {"LoneCarriageReturn", "f5d6\rf5f6\n", false, 1, 1},
    // A C string routine sees a line only up to a NUL byte.
    {"NulEndsTheLine", Bytes("f5d6\0f5e3\nf5f6\n", 15), true, 2, 2},
    {"NulFirstMakesAnEmptyLine", Bytes("\0f5e3\nf5f6\n", 11), true, 2, 1},
    // Reads stop after 511 characters; the rest comes as the next line.
    {"LongLineSplitsAt511", kPadTo511 + "d6\nf5f6\n", false, 2, 1},
    {"LineEndAfter511IsALineOfItsOwn", kPadTo511 + "\nf5e3\n", false, 3, 1},
    {"VeryLongLineCountsEveryPiece", kPadTo511 + std::string(511, ' ') + "  \nd6\n", false, 4, 1},
};

class JosekiLoad : public BookFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(JosekiLoad, ReadsLinesAndNamesTheFirstInvalidOne) {
    const LoadCase& c = GetParam();
    const TempFile file(c.content);
    int line = -1;
    EXPECT_EQ(m_tree.LoadFile(file.Path(), line), c.ok);
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(m_tree.CountLines(), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, JosekiLoad, ::testing::ValuesIn(kLoadCases),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

TEST_F(BookFixture, AFileLineIsOneLineOfMovesWhateverItsSpelling) {
    for (const char* spelling : {"f5 d6\tc3 d3  c4 ; five moves\n", "F5 D6 C3 D3 C4\r\n"}) {
        const TempFile file(spelling);
        int line = 0;
        ASSERT_TRUE(m_tree.LoadFile(file.Path(), line)) << spelling;
    }
    EXPECT_EQ(m_tree.CountLines(), 1);
    EXPECT_EQ(booktest::NodeCount(m_tree.Root()), 5);
    EXPECT_EQ(List(Play("f5d6c3d3")), Strings{"c4"});
}

TEST_F(BookFixture, AWholeGameOfSixtyMovesFitsOnALine) {
    std::mt19937 random(11);
    const std::string game = booktest::LineText(booktest::RandomLine(random, 60));
    const TempFile file(game + " ; 120 characters of moves\r\n");
    int line = 0;
    EXPECT_TRUE(m_tree.LoadFile(file.Path(), line));
    EXPECT_EQ(line, 1);
    EXPECT_EQ(booktest::NodeCount(m_tree.Root()), 60);
    EXPECT_EQ(m_tree.CountLines(), 1);
}

TEST_F(BookFixture, AnInvalidLineStopsTheLoadAndKeepsWhatCameBefore) {
    AddAll({"f5f4"});
    const TempFile file("f5d6\nf5e3\nf5f6\n");
    int line = 0;
    EXPECT_FALSE(m_tree.LoadFile(file.Path(), line));
    EXPECT_EQ(line, 2);
    // f5 f4 from before and f5 d6 stay; f5 f6 after the fault was never read.
    EXPECT_EQ(List(Play("f5")), (Strings{"f4", "d6"}));
}

TEST_F(BookFixture, AFileThatCannotBeReadGivesLineZeroAndKeepsTheTree) {
    AddAll({"f5d6"});
    const std::filesystem::path temp(::testing::TempDir());
    const std::filesystem::path missing = temp / "book_test_no_such_file.jsk";
    // A pipe without a writer: opening it for reading the usual way waits for ever.
    const std::filesystem::path pipe = temp / ("book_test_pipe_" + std::to_string(::getpid()));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string paths[] = {"", missing.string(), ::testing::TempDir(), "/dev/null",
                                 pipe.string()};
    for (const std::string& path : paths) {
        int line = -1;
        EXPECT_FALSE(m_tree.LoadFile(path, line)) << '"' << path << '"';
        EXPECT_EQ(line, 0) << '"' << path << '"';
    }
    std::filesystem::remove(pipe);
    EXPECT_EQ(m_tree.CountLines(), 1);
    EXPECT_EQ(List(Play("f5")), Strings{"d6"});
}

// A read error part way through makes the file unreadable as a whole: nothing read before it
// is stored, and a line the error cut short is not reported as invalid.
TEST_F(BookFixture, AReadErrorPartWayLeavesTheTreeAsItWas) {
    AddAll({"f5d6"});
    const std::vector<std::string> cases[] = {
        {"f5f6\nf5f4\n"},        // whole lines, then the error
        {"f5f6\nf5", "f4c3\n"},  // the error inside a line that would be valid
        {"f5f6\nf5f"},           // ... or cut to an odd length
    };
    for (const std::vector<std::string>& pieces : cases) {
        SCOPED_TRACE(pieces[0]);
        std::FILE* stream = testsupport::OpenFailingStream(pieces);
        ASSERT_NE(stream, nullptr);
        int line = -1;
        EXPECT_FALSE(m_tree.LoadStream(stream, line));
        std::fclose(stream);
        EXPECT_EQ(line, 0);
        EXPECT_EQ(List(Play("f5")), Strings{"d6"});
    }
}

TEST_F(BookFixture, LoadStreamReadsFromAnOpenStream) {
    const TempFile file("; two lines\nf5d6\nf5f6\n");
    std::FILE* stream = std::fopen(file.Path().c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    int line = 0;
    EXPECT_TRUE(m_tree.LoadStream(stream, line));
    EXPECT_EQ(line, 3);
    EXPECT_EQ(m_tree.CountLines(), 2);
    std::fclose(stream);
    EXPECT_FALSE(m_tree.LoadStream(nullptr, line));
    EXPECT_EQ(line, 0);
}
