// The table of record formats: which format a file name is read in, which format takes a
// pasted text first, and what each format writes and reads back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "model/SquareText.h"
#include "records/MoveListText.h"
#include "records/RecordFormats.h"

namespace {

// The first format of the table that takes the text, as a paste tries them.
CRecordFormatId FirstTaker(const std::string& text) {
    for (const IRecordFormat* format : RecordFormats())
        if (format->ReadsText() && format->ReadText(text).taken) return format->Id();
    ADD_FAILURE() << "no format takes " << text;
    return CRecordFormatId::Kif;
}

TEST(RecordFormats, FileIsReadInTheFormatOfItsExtension) {
    for (const char* path : {"a.ggf", "a.GGF", "dir/a.Ggf", ".ggf", "a.kif.ggf"})
        EXPECT_EQ(FormatOfPath(path).Id(), CRecordFormatId::Ggf) << path;
    // Every other name is a record file, as it was before GGF was read.
    for (const char* path :
         {"a.kif", "a.KIF", "a", "a.txt", "ggf", "a_ggf", "a.ggf.kif", "a.ggf ", "a.gg"})
        EXPECT_EQ(FormatOfPath(path).Id(), CRecordFormatId::Kif) << path;
}

// A format with files names them in its dialog filter; a format without files has none, and
// only the move list, last, asks before it reads a pasted text.
TEST(RecordFormats, FiltersAndPasteKindsFollowTheFormats) {
    for (const IRecordFormat* format : RecordFormats()) {
        SCOPED_TRACE(std::string(format->Name()));
        const std::string filter(format->FileFilter());
        if (format->Extensions().empty()) {
            EXPECT_TRUE(filter.empty());
        } else {
            EXPECT_NE(filter.find("(*." + std::string(format->Extensions().front()) + ")"),
                      std::string::npos)
                << filter;
        }
        EXPECT_EQ(format->PasteKind() == CPasteKind::MoveList,
                  format == RecordFormats().back());
    }
    EXPECT_EQ(RecordFormat(CRecordFormatId::Kif).PasteKind(), CPasteKind::None);
    EXPECT_EQ(RecordFormat(CRecordFormatId::Ggf).PasteKind(), CPasteKind::Games);
    EXPECT_EQ(RecordFormat(CRecordFormatId::BoardText).PasteKind(), CPasteKind::Position);
    EXPECT_EQ(RecordFormat(CRecordFormatId::Transcript).PasteKind(), CPasteKind::Moves);
}

TEST(RecordFormats, TextIsTakenByTheFirstFormatThatReadsIt) {
    const std::string board = std::string(27, '-') + "OX------XXX" + std::string(26, '-');
    EXPECT_EQ(FirstTaker("(;GM[Othello]PB[a]B[F5];)"), CRecordFormatId::Ggf);
    // A BO value with its size is GGF's, before the board-text reading sees it.
    EXPECT_EQ(FirstTaker("8 " + board + " O"), CRecordFormatId::GgfBoard);
    EXPECT_EQ(FirstTaker("BO[8 " + board + " O]"), CRecordFormatId::GgfBoard);
    EXPECT_EQ(FirstTaker(board + " O"), CRecordFormatId::BoardText);
    EXPECT_EQ(FirstTaker("1. f5 d6 2. c3"), CRecordFormatId::Transcript);
    // Bare moves, and any text nobody reads, stay with the move list.
    EXPECT_EQ(FirstTaker("F5D6C3"), CRecordFormatId::MoveList);
    EXPECT_EQ(FirstTaker("f5 d6\nc3"), CRecordFormatId::MoveList);
    EXPECT_EQ(FirstTaker("hello"), CRecordFormatId::MoveList);
    EXPECT_EQ(RecordFormats().back()->Id(), CRecordFormatId::MoveList);
}

TEST(RecordFormats, ReadTextGivesTheGameOrItsFailure) {
    const CTextRead game = RecordFormat(CRecordFormatId::Transcript).ReadText("1. f5 d6 2. c3");
    ASSERT_EQ(game.games.size(), 1u);
    EXPECT_EQ(game.games.front().moves.size(), 3u);
    const CTextRead illegal = RecordFormat(CRecordFormatId::Transcript).ReadText("1. f5 a1");
    EXPECT_TRUE(illegal.taken);
    EXPECT_TRUE(illegal.games.empty());
    ASSERT_EQ(illegal.failures.size(), 1u);
    EXPECT_EQ(illegal.failures.front().error, CImportError::IllegalMove);
    const CTextRead bad = RecordFormat(CRecordFormatId::GgfBoard).ReadText("BO[8 xyz]");
    EXPECT_TRUE(bad.taken);
    EXPECT_TRUE(bad.games.empty());
    EXPECT_EQ(bad.failures.size(), 1u);
    // The move list reads the text as it is prepared, blanks and line ends left out.
    const CTextRead moves = RecordFormat(CRecordFormatId::MoveList).ReadText("f5 d6\nc3");
    ASSERT_EQ(moves.games.size(), 1u);
    EXPECT_EQ(moves.games.front().moves.size(), 3u);
    EXPECT_FALSE(moves.games.front().namesFirstColor);
    const CTextRead badMoves = RecordFormat(CRecordFormatId::MoveList).ReadText("f5a1");
    EXPECT_TRUE(badMoves.taken);
    EXPECT_TRUE(badMoves.games.empty());
    EXPECT_EQ(badMoves.failures.size(), 1u);
}

std::string MovesOf(const CImportedGame& game) {
    std::string text;
    for (const MoveEntry& m : game.moves) text += SquareTextUpper(m.x, m.y);
    return text;
}

// What each format writes, read back through the table (a file for a format with files): the
// record file and GGF the whole game, the move list the moves applied, the board text the
// position shown with the side to move there.
TEST(RecordFormats, WhatAFormatWritesReadsBackAsTheGame) {
    CGameRecord record;
    ASSERT_TRUE(ReadMoveListText(record, "f5d6c3d3"));
    record.GoTo(3);
    const CRecordToWrite game{record, BLACK, nullptr, {}};
    const struct {
        CRecordFormatId id;
        const char* moves;
        int current;
        bool startIsShown;  // the game starts at the position shown, white to move
    } cases[] = {
        {CRecordFormatId::Kif, "F5D6C3D3", 3, false},
        {CRecordFormatId::Ggf, "F5D6C3D3", -1, false},
        {CRecordFormatId::MoveList, "F5D6C3", -1, false},
        {CRecordFormatId::BoardText, "", -1, true},
    };
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    for (const auto& c : cases) {
        const IRecordFormat& format = RecordFormat(c.id);
        SCOPED_TRACE(format.Name());
        ASSERT_TRUE(format.Writes());
        CTextRead read;
        if (format.Extensions().empty()) {
            read = format.ReadText(format.WriteText(game));
        } else {
            const std::string path =
                (dir / ("orvalis_formats_written." + std::string(format.Extensions().front())))
                    .string();
            ASSERT_TRUE(format.WriteFile(game, path));
            const CFileRead file = format.ReadFile(path);
            std::filesystem::remove(path);
            ASSERT_TRUE(file.opened);
            read = file.read;
        }
        ASSERT_EQ(read.games.size(), 1u);
        const CImportedGame& back = read.games.front();
        EXPECT_EQ(MovesOf(back), c.moves);
        EXPECT_EQ(back.current, c.current);
        EXPECT_TRUE(back.start.Equals(c.startIsShown ? record.Live() : record.Start()));
        EXPECT_EQ(back.firstColor, c.startIsShown ? WHITE : BLACK);
    }
    // The others only read.
    for (const CRecordFormatId id : {CRecordFormatId::GgfBoard, CRecordFormatId::Transcript}) {
        EXPECT_FALSE(RecordFormat(id).Writes());
        EXPECT_FALSE(RecordFormat(id).WriteFile(game, (dir / "orvalis_formats_none.txt").string()));
        EXPECT_FALSE(std::filesystem::exists(dir / "orvalis_formats_none.txt"));
    }
}

TEST(RecordFormats, GgfFileIsReadWholeUpToItsLimit) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string game = "(;GM[Othello]PB[a]PW[b]B[F5]W[D6];)\n";
    const std::string small = (dir / "orvalis_formats_one.ggf").string();
    std::ofstream(small, std::ios::binary) << game;
    const IRecordFormat& ggf = RecordFormat(CRecordFormatId::Ggf);
    const CFileRead one = ggf.ReadFile(small);
    EXPECT_TRUE(one.opened);
    ASSERT_EQ(one.read.games.size(), 1u);
    EXPECT_EQ(one.read.games.front().info.black, "a");
    EXPECT_EQ(one.read.games.front().moves.size(), 2u);

    // A file past 16 MiB is refused whole, even with games at its start.
    const std::string large = (dir / "orvalis_formats_large.ggf").string();
    {
        std::ofstream out(large, std::ios::binary);
        out << game << std::string((16u << 20) - game.size() + 1, ' ');
    }
    const CFileRead tooLarge = ggf.ReadFile(large);
    EXPECT_TRUE(tooLarge.opened);
    EXPECT_TRUE(tooLarge.read.games.empty());
    ASSERT_EQ(tooLarge.read.failures.size(), 1u);
    EXPECT_EQ(tooLarge.read.failures.front().error, CImportError::TooLarge);
    std::filesystem::resize_file(large, 16u << 20);
    EXPECT_EQ(ggf.ReadFile(large).read.games.size(), 1u);

    EXPECT_FALSE(ggf.ReadFile((dir / "orvalis_formats_missing.ggf").string()).opened);
    EXPECT_FALSE(ggf.ReadFile(dir.string()).opened);
    std::filesystem::remove(small);
    std::filesystem::remove(large);
}

TEST(RecordFormats, ExtensionsNameOneFormatEach) {
    std::set<std::string_view> seen;
    for (const IRecordFormat* format : RecordFormats()) {
        EXPECT_EQ(&RecordFormat(format->Id()), format);
        for (std::string_view extension : format->Extensions()) {
            EXPECT_TRUE(seen.insert(extension).second) << extension;
            EXPECT_EQ(&FormatOfPath("x." + std::string(extension)), format);
        }
    }
    EXPECT_EQ(RecordFormats().front()->Id(), CRecordFormatId::Kif);
}

}  // namespace
