// The .kif record file: the writer byte for byte, and the reader's results and states.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/SquareText.h"
#include "records/RecordFile.h"
#include "tests/support/FailingStream.h"
#include "tests/support/SizeLimitedChild.h"

namespace {

// Binary mode keeps CR LF as it is in the file, which a byte-for-byte comparison needs. A file
// that can't be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Plays on from the record's present position, so a second call continues the game. It takes
// lower-case columns only, and a failed ASSERT leaves this helper but not the test that called it.
void PlayLine(CGameRecord& r, const char* line) {
    for (const char* p = line; p[0] && p[1]; p += 2) {
        // Turns "f5" into x = 6, y = 5; both count from 1.
        const int x = p[0] - 'a' + 1, y = p[1] - '0';
        // Asking for the side before each move lets a line run over a pass without having to write
        // it.
        const int color = SideToMove(r, BLACK);
        ASSERT_EQ(r.Play(x, y, color), 1) << p;
    }
}

std::string Colors(const CGameRecord& r) {
    std::string s;
    for (int i = 0; i < r.Length(); ++i) s += r.Move(i).color == BLACK ? 'B' : 'W';
    return s;
}

std::string Moves(const CGameRecord& r) {
    std::string s;
    for (int i = 0; i < r.Length(); ++i) s += SquareText(r.Move(i).x, r.Move(i).y);
    return s;
}

// What a read file did to the record it was loaded into.
struct Loaded {
    bool opened, movesFailed, indexFailed;
};

// The game read loaded into the record, as opening a file does; a file not opened changes
// nothing.
Loaded Load(const CRecordFileRead& read, CGameRecord& r, int& firstColor) {
    if (read.opened) LoadImportedGame(read.game, r, firstColor);
    return {read.opened, read.game.movesLeftOut, read.game.currentLeftOut};
}

// Reads bytes given in memory as a record file.
Loaded ReadText(CGameRecord& r, int& firstColor, const std::string& bytes) {
    std::FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    if (bytes.empty()) f = std::tmpfile();
    const Loaded result = Load(ReadRecordStream(f), r, firstColor);
    std::fclose(f);
    return result;
}

// Gives each test a folder of its own, made before it and removed with everything in it
// afterwards. The process id and the test's name keep the folders apart.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("orvalis-records-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    std::filesystem::path m_dir;
};

TEST(RecordFile, WorkedExampleByteForByte) {
    CGameRecord r;
    PlayLine(r, "f5d6c3");
    // The data folder macro is joined to the file name as adjacent string literals, so it has to
    // expand to a quoted string.
    EXPECT_EQ(FormatRecordFile(r, BLACK), ReadBytes(ORVALIS_TEST_DATA "/f5d6c3.kif"));
}

TEST(RecordFile, WorkedExampleReadsBack) {
    CGameRecord r;
    int firstColor = WHITE;
    std::FILE* f = std::fopen(ORVALIS_TEST_DATA "/f5d6c3.kif", "rb");
    ASSERT_NE(f, nullptr);
    const Loaded result = Load(ReadRecordStream(f), r, firstColor);
    std::fclose(f);
    EXPECT_TRUE(result.opened);
    EXPECT_FALSE(result.movesFailed);
    EXPECT_FALSE(result.indexFailed);
    EXPECT_EQ(r.IsStandardStart(), 1);
    EXPECT_EQ(firstColor, WHITE);  // a standard start leaves it alone
    EXPECT_EQ(Moves(r), "f5d6c3");
    EXPECT_EQ(Colors(r), "BWB");
    EXPECT_EQ(r.Current(), 3);
}

TEST(RecordFile, SteppedBackKeepsScoreOfWholeGameAndIndex) {
    CGameRecord r;
    PlayLine(r, "f5d6c3");
    r.GoTo(1);
    const std::string text = FormatRecordFile(r, BLACK);
    // The line holds all three moves, and the two digits after = are the move the display stands
    // at, here 1.
    EXPECT_EQ(text.substr(0, 24), "NormalBoard\r\nf5d6c3=01\r\n");
    // This is the score after c3, not after the displayed f5. After f5 it is 4 to 1, d6 makes it 3
    // to 3, and c3 turns d4 for 5 to 2.
    EXPECT_NE(text.find("Score: black 5, white 2.\r\n"), std::string::npos);
    EXPECT_EQ(r.Current(), 1);  // writing leaves the displayed position alone

    CGameRecord back;
    int firstColor = BLACK;
    ReadText(back, firstColor, text);
    EXPECT_EQ(back.Length(), 3);
    EXPECT_EQ(back.Current(), 1);
    // The expected board is f5 played on the standard start, so the index must move the live board
    // and not only the counter.
    CBoard afterF5;
    afterF5.PutQuiet(6, 5, BLACK);
    EXPECT_TRUE(back.Live().Equals(afterF5));
}

TEST(RecordFile, SetUpStartWithWhiteToMove) {
    CBoard start;
    start.Set(3, 3, WHITE);  // any change makes the start non-standard
    CGameRecord r;
    r.SetStart(start);
    // White moves first: c4 turns d4? No: pick the first legal white move.
    int wx = 0, wy = 0;
    // Searches column by column, and the !wx conditions end both loops at the first hit. With c3
    // added this finds c5, which turns d5 against e5.
    for (int x = 1; x <= 8 && !wx; ++x)
        for (int y = 1; y <= 8 && !wx; ++y)
            if (r.CanPut(x, y, WHITE)) wx = x, wy = y;
    ASSERT_NE(wx, 0);
    ASSERT_EQ(r.Play(wx, wy, WHITE), 1);
    const std::string text = FormatRecordFile(r, WHITE);
    const std::string line1 = text.substr(0, text.find("\r\n"));
    // 64 squares and the five letters of "white", without the line end.
    EXPECT_EQ(line1.size(), 69u);
    // Rows follow each other with eight characters each, so row 3 starts at 2 * 8 = 16 and row 4
    // at 24.
    EXPECT_EQ(line1.substr(16, 8), "--0-----");  // row 3: c3 white
    EXPECT_EQ(line1.substr(24, 8), "---0*---");  // row 4: d4 white, e4 black
    EXPECT_EQ(line1.substr(64), "white");
    // 10 is the length of "History:" with its CR LF, so the string begins at the first entry.
    const std::string history = text.substr(text.find("History:\r\n") + 10);
    char expected[64];
    // White's moves belong in the right column. When white begins, the left one is filled with 21
    // blanks, and the move still gets number 1.
    std::snprintf(expected, sizeof expected, "%s 1. %s\r\n", std::string(21, ' ').c_str(),
                  SquareText(wx, wy).c_str());
    EXPECT_EQ(history, expected);
    // The diagram shows the start discs and the move number.
    EXPECT_NE(text.find("3 |  |  |()|"), std::string::npos);

    CGameRecord back;
    // Set to the wrong colour on purpose: unlike NormalBoard, a written-out start must replace it.
    int firstColor = BLACK;
    ReadText(back, firstColor, text);
    EXPECT_EQ(firstColor, WHITE);
    EXPECT_TRUE(back.Start().Equals(start));
    ASSERT_EQ(back.Length(), 1);
    EXPECT_EQ(back.Move(0).color, WHITE);
}

TEST(RecordFile, PassIsWrittenAndInferred) {
    // Black plays a1 and white cannot answer, so black plays again.
    const char* rows[8] = {".O*O....", "........", "........", "........",
                           "........", "........", "........", "........"};
    CBoard start;
    // A new CBoard already has the four standard discs, which would give white moves and spoil the
    // pass.
    start.cells.fill(EMPTY);
    for (int x = 1; x <= 8; ++x) {
        const char c = rows[0][x - 1];
        start.Set(x, 1, c == '*' ? BLACK : c == 'O' ? WHITE : EMPTY);
    }
    CGameRecord r;
    r.SetStart(start);
    ASSERT_EQ(r.Play(1, 1, BLACK), 1);  // turns b1
    ASSERT_EQ(r.HasMove(WHITE), 0);
    ASSERT_EQ(r.Play(5, 1, BLACK), 1);  // e1 turns d1
    const std::string text = FormatRecordFile(r, BLACK);
    const std::string history = text.substr(text.find("History:\r\n") + 10);
    // Two stored moves give three numbered entries, because the pass takes number 2. The last line
    // has only its left entry, filled up to 21 columns, and no line end; a line end follows a
    // right-hand entry.
    EXPECT_EQ(history, " 1. a1                2. --\r\n 3. e1               ");
    // a1 to e1 are all black at the end, which makes the 5 to 0.
    EXPECT_EQ(text.find("Score: black 5, white 0."), text.find("Score"));

    CGameRecord back;
    int firstColor = WHITE;
    ReadText(back, firstColor, text);
    EXPECT_EQ(firstColor, BLACK);
    // The file's move line has no pass in it. The reader gives e1 to black again because white has
    // no move after a1.
    EXPECT_EQ(Colors(back), "BB");
}

TEST(RecordFile, PassInTheLeftColumn) {
    // White passes are on the right; a black pass after white's move lands on the left.
    CGameRecord r;
    r.Append(6, 5, BLACK);
    r.Append(6, 4, WHITE);
    r.Append(3, 3, WHITE);  // not a real game: only the layout matters here
    const std::string text = FormatRecordFile(r, BLACK);
    const std::string history = text.substr(text.find("History:\r\n") + 10);
    // The writer finds the pass from two white moves in a row. It takes number 3 on the left,
    // which puts c3 on the right as number 4.
    EXPECT_EQ(history, " 1. f5                2. f4\r\n 3. --                4. c3\r\n");
}

TEST(RecordFile, EmptyRecord) {
    CGameRecord r;
    const std::string text = FormatRecordFile(r, BLACK);
    // With no moves the second line is empty and has no index. The 15 characters are 11 for the
    // name and two line ends.
    EXPECT_EQ(text.substr(0, 15), "NormalBoard\r\n\r\n");
    EXPECT_EQ(text.substr(text.size() - 10), "History:\r\n");
    EXPECT_NE(text.find("Score: black 2, white 2."), std::string::npos);
}

TEST(RecordFile, ReaderCases) {
    struct Case {
        const char* name;
        std::string bytes;
        bool movesFailed, indexFailed;
        const char* moves;  // what the record holds afterwards
        int current;
    };
    const Case cases[] = {
        {"LF line ends", "NormalBoard\nf5d6c3=02\n", false, false, "f5d6c3", 2},
        {"no index goes to the last move", "NormalBoard\nf5d6c3\n", false, false, "f5d6c3", 3},
        {"name in any case, capitals in moves", "nOrMaLbOaRd\r\nF5D6C3=03\r\n", false, false,
         "f5d6c3", 3},
        {"one digit after =", "NormalBoard\nf5d6=1\n", false, false, "f5d6", 1},
        {"index too large", "NormalBoard\nf5d6=05\n", false, true, "f5d6", 2},
        {"negative index", "NormalBoard\nf5=-1\n", false, true, "f5", 1},
        {"column i", "NormalBoard\nf5i4\n", true, false, "", 0},
        {"row 9", "NormalBoard\nf5d9\n", true, false, "", 0},
        {"illegal for both", "NormalBoard\nf5a1\n", true, false, "", 0},
        {"occupied square", "NormalBoard\nf5f5\n", true, false, "", 0},
        {"failure then index", "NormalBoard\nf5a1=02\n", true, true, "", 0},
        {"odd character before the line end", "NormalBoard\nf5d\n", true, false, "", 0},
        {"odd character without line end", "NormalBoard\nf5d", false, false, "f5", 1},
        {"only line 1", "NormalBoard", false, false, "", 0},
        {"a tab is text, read as a bad move", "NormalBoard\nf5\t\n", true, false, "", 0},
        {"bytes past the two lines are not looked at", std::string("NormalBoard\nf5\n\0\x7f", 16),
         false, false, "f5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord r;
        PlayLine(r, "e6f4");  // any earlier game is replaced
        int firstColor = BLACK;
        const Loaded result = ReadText(r, firstColor, c.bytes);
        EXPECT_TRUE(result.opened);
        EXPECT_EQ(result.movesFailed, c.movesFailed);
        EXPECT_EQ(result.indexFailed, c.indexFailed);
        EXPECT_EQ(Moves(r), c.moves);
        EXPECT_EQ(r.Current(), c.current);
        if (c.movesFailed) {
            EXPECT_EQ(r.IsStandardStart(), 1);
        }
    }
}

// A file that cannot be a record is refused as one that cannot be read: the game stays.
TEST(RecordFile, FilesThatCannotBeARecordAreRefused) {
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"only a line end", "\r\n"},
        {"a shared library", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20)},
        {"binary bytes", std::string("\x81\x40\xff\0\x01\nab\xfe\xfe\n", 11)},
        {"NUL in line 2", std::string("NormalBoard\nf5\0d6c3\n", 19)},
        {"NUL in line 1", std::string("NormalBoard\0\nf5\n", 15)},
        {"control byte in line 2", "NormalBoard\nf5\x1b[0m\n"},
        {"DEL in line 1", std::string(64, '-') + "\x7f" "black\n\n"},
        {"a short line 1", "**0\r\n\r\n"},
        {"a line of text", "hello world\nf5d6\n"},
        {"a board name with blanks", "NormalBoard \nf5\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord r;
        PlayLine(r, "e6f4");
        r.GoTo(1);
        int firstColor = WHITE;
        EXPECT_FALSE(ReadText(r, firstColor, c.bytes).opened);
        EXPECT_EQ(Moves(r), "e6f4");
        EXPECT_EQ(r.Current(), 1);
        EXPECT_EQ(firstColor, WHITE);
    }
}

TEST(RecordFile, StartLineVariants) {
    struct Case {
        const char* name;
        std::string line1;
        int firstColor;
        int blackDiscs, whiteDiscs;
    };
    const std::string empty64(64, '-');
    const Case cases[] = {
        {"w after the squares", std::string("*0") + std::string(62, 'x') + "w", WHITE, 1, 1},
        {"W after the squares", empty64 + "White", WHITE, 0, 0},
        {"anything else is black", empty64 + "green", BLACK, 0, 0},
        // The rest of the line is read as line 2 and fails there: standard start.
        {"a long line spills into line 2", std::string(300, '*'), BLACK, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord r;
        int firstColor = -1;
        const Loaded result = ReadText(r, firstColor, c.line1 + "\r\n\r\n");
        EXPECT_EQ(firstColor, c.firstColor);
        EXPECT_EQ(r.Start().Count(BLACK), c.blackDiscs);
        EXPECT_EQ(r.Start().Count(WHITE), c.whiteDiscs);
        EXPECT_EQ(result.movesFailed, c.line1.size() > 255);
    }
}

TEST_F(TempDir, WriteAndReadFiles) {
    CGameRecord r;
    PlayLine(r, "f5d6c3d3c4f4f6f3e6e7");
    ASSERT_TRUE(WriteRecordFile(r, BLACK, Path("game.kif")));
    EXPECT_EQ(ReadBytes(Path("game.kif")), FormatRecordFile(r, BLACK));

    CGameRecord back;
    int firstColor = BLACK;
    const Loaded result = Load(ReadRecordFile(Path("game.kif")), back, firstColor);
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(Moves(back), Moves(r));
    EXPECT_EQ(Colors(back), Colors(r));
}

// A read that fails is not the end of the file: whatever the reading got, the game stays as
// it was, as for a file that cannot be opened. An error after the two lines does no harm.
TEST(RecordFile, AReadErrorWithinTheTwoLinesChangesNothing) {
    const std::string whiteStart = std::string(64, '-') + "white\r\n";
    const struct {
        const char* name;
        std::vector<std::string> pieces;  // what the reads give before the error
        bool opened;
        const char* moves;
    } cases[] = {
        {"at the first read, as a directory", {}, false, "e6f4"},
        {"after line 1", {whiteStart}, false, "e6f4"},
        {"between CR and LF", {"NormalBoard\r"}, false, "e6f4"},
        {"inside line 2", {"NormalBoard\r\n", "f5d6"}, false, "e6f4"},
        {"after the two lines", {"NormalBoard\r\nf5d6=01\r\n"}, true, "f5d6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CGameRecord r;
        PlayLine(r, "e6f4");
        r.GoTo(1);
        int firstColor = BLACK;
        std::FILE* f = testsupport::OpenFailingStream(c.pieces);
        ASSERT_NE(f, nullptr);
        const Loaded result = Load(ReadRecordStream(f), r, firstColor);
        std::fclose(f);
        EXPECT_EQ(result.opened, c.opened);
        EXPECT_EQ(Moves(r), c.moves);
        EXPECT_EQ(r.Current(), 1);
        EXPECT_EQ(firstColor, BLACK);
    }
}

TEST_F(TempDir, PathsThatAreNoReadableFileChangeNothing) {
    std::filesystem::create_directory(Path("folder.kif"));
    const std::string paths[] = {Path("missing.kif"), Path("folder.kif"), m_dir.string(),
                                 "/dev/null", ""};
    for (const std::string& path : paths) {
        SCOPED_TRACE('"' + path + '"');
        CGameRecord r;
        PlayLine(r, "f5d6");
        int firstColor = WHITE;
        EXPECT_FALSE(Load(ReadRecordFile(path), r, firstColor).opened);
        EXPECT_EQ(Moves(r), "f5d6");
        EXPECT_EQ(firstColor, WHITE);
    }
}

// Opening a pipe for reading would wait for a writer that never comes.
TEST_F(TempDir, APipeIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(Path("pipe.kif").c_str(), 0600), 0);
    CGameRecord r;
    PlayLine(r, "f5d6");
    int firstColor = BLACK;
    EXPECT_FALSE(Load(ReadRecordFile(Path("pipe.kif")), r, firstColor).opened);
    EXPECT_EQ(Moves(r), "f5d6");
}

class SaveTest : public TempDir {
protected:
    // Sorted, because a directory is listed in no fixed order and the tests compare the whole
    // list. It shows any temporary file left behind.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_dir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A write that fails part way (a size limit here, as a full disk would) is reported, and the
// record saved before stays byte for byte, with no temporary file left beside it.
TEST_F(SaveTest, AFailedWriteKeepsTheOldFile) {
    CGameRecord old;
    PlayLine(old, "f5d6c3d3c4f4f6f3e6e7");
    ASSERT_TRUE(WriteRecordFile(old, BLACK, Path("game.kif")));
    const std::string before = ReadBytes(Path("game.kif"));
    CGameRecord changed;
    PlayLine(changed, "f5d6c3");

    EXPECT_EQ(testsupport::ExitCodeUnderSizeLimit(
                  100, [&] { return WriteRecordFile(changed, BLACK, Path("game.kif")); }),
              0)
        << "the failed write was not reported";
    EXPECT_EQ(ReadBytes(Path("game.kif")), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{"game.kif"});
}

TEST_F(SaveTest, AFolderOrAMissingFolderCannotBeWritten) {
    std::filesystem::create_directory(Path("folder.kif"));
    CGameRecord r;
    PlayLine(r, "f5d6");
    for (const std::string& path :
         {Path("folder.kif"), Path("no/such/dir/game.kif"), m_dir.string(), std::string()}) {
        SCOPED_TRACE('"' + path + '"');
        EXPECT_FALSE(WriteRecordFile(r, BLACK, path));
    }
    // Neither the folder used as a target nor the one around it may keep a temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(Path("folder.kif")));
    EXPECT_EQ(Entries(), std::vector<std::string>{"folder.kif"});
}

// The temporary file the record is written to must not leave its own mode behind.
TEST_F(SaveTest, ANewFileFollowsTheUmaskAndASavedOneKeepsItsMode) {
    // The umask belongs to the whole process, so it is put back before the first ASSERT can leave
    // the test.
    const mode_t mask = ::umask(027);
    CGameRecord r;
    PlayLine(r, "f5d6");
    const bool written = WriteRecordFile(r, BLACK, Path("new.kif"));
    ::umask(mask);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat(Path("new.kif").c_str(), &info), 0);
    // 0666 without the bits of 027 is 0640. A temporary file made with 0600 and simply renamed
    // would show here.
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    // 0604 can't come from the umask or from the first save, so finding it again means the old
    // file's mode was carried over.
    ASSERT_EQ(::chmod(Path("new.kif").c_str(), 0604), 0);
    ASSERT_TRUE(WriteRecordFile(r, BLACK, Path("new.kif")));
    ASSERT_EQ(::stat(Path("new.kif").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

// Saving through a link writes the file it names; the link stays a link.
TEST_F(SaveTest, ALinkStaysALink) {
    CGameRecord r;
    PlayLine(r, "f5d6");
    ASSERT_TRUE(WriteRecordFile(r, BLACK, Path("game.kif")));
    // The target is relative to the link's own folder, so the writer must resolve it from there
    // and not from the working directory.
    std::filesystem::create_symlink("game.kif", Path("link.kif"));
    // Adds a third move, so the file's bytes differ from the first save and show that the second
    // one reached it.
    PlayLine(r, "c3");
    ASSERT_TRUE(WriteRecordFile(r, BLACK, Path("link.kif")));
    // Renaming a finished file onto the link's own path would replace the link and leave game.kif
    // with the old game.
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.kif")));
    EXPECT_EQ(ReadBytes(Path("game.kif")), FormatRecordFile(r, BLACK));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"game.kif", "link.kif"}));
}

// A save killed while it writes (here by the signal of a size limit, as a kill would) leaves no
// temporary file behind where the file system has unnamed ones: it is named only when whole.
TEST_F(SaveTest, AKilledSaveLeavesNoTemporaryFile) {
    const int probe = ::open(m_dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (probe < 0) GTEST_SKIP() << "this file system has no unnamed files";
    ::close(probe);
    CGameRecord old;
    PlayLine(old, "f5d6c3d3c4f4f6f3e6e7");
    ASSERT_TRUE(WriteRecordFile(old, BLACK, Path("game.kif")));
    const std::string before = ReadBytes(Path("game.kif"));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(WriteRecordFile(old, BLACK, Path("game.kif")) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the save was not killed";
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    EXPECT_EQ(ReadBytes(Path("game.kif")), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{"game.kif"});
}

// Temporary files that killed saves left (from before, or where the file system has no unnamed
// files) go when a record is saved into their folder; anything another save may still be
// using, or that is not ours, stays.
TEST_F(SaveTest, StaleTemporaryFilesOfKilledSavesAreRemoved) {
    const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    const auto make = [&](const std::string& name, bool old) {
        std::ofstream(Path(name.c_str())) << "partial";
        if (old) std::filesystem::last_write_time(Path(name.c_str()), hourAgo);
    };
    const struct {
        const char* name;
        bool old;
        bool removed;
    } cases[] = {
        {".orvalis-save-abcd1234", true, true},   {".orvalis-save-0z9y8x7w", true, true},
        {".orvalis-save-fresh123", false, false},  // a running save's, by its age
        {".orvalis-save-locked12", true, false},   // a running save's, by its lock
        {".orvalis-save-ABCD1234", true, false},   // not our pattern
        {".orvalis-save-abc", true, false},       {".orvalis-save-abcd12345", true, false},
        {"x.orvalis-save-abcd1234", true, false}, {"notes.txt", true, false},
    };
    for (const auto& c : cases) make(c.name, c.old);
    const int held = ::open(Path(".orvalis-save-locked12").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // A folder and a link of our pattern are never removed, nor what the link points to.
    std::filesystem::create_directory(Path(".orvalis-save-folder12"));
    std::filesystem::last_write_time(Path(".orvalis-save-folder12"), hourAgo);
    std::filesystem::create_symlink("notes.txt", Path(".orvalis-save-link1234"));

    CGameRecord r;
    PlayLine(r, "f5d6");
    ASSERT_TRUE(WriteRecordFile(r, BLACK, Path("game.kif")));
    ::close(held);

    std::vector<std::string> expected{"game.kif", ".orvalis-save-folder12",
                                      ".orvalis-save-link1234"};
    for (const auto& c : cases)
        if (!c.removed) expected.push_back(c.name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);
    EXPECT_EQ(ReadBytes(Path("notes.txt")), "partial");
}

}  // namespace
