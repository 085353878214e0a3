// The table of record formats.
#include "records/RecordFormats.h"

#include <array>
#include <cstdio>

#include "model/AsciiCase.h"
#include "model/CFile.h"
#include "records/BoardText.h"
#include "records/GgfFile.h"
#include "records/MoveListText.h"
#include "records/RecordFile.h"
#include "records/ReplaceFile.h"
#include "records/Transcript.h"

namespace {

// GGF files larger than this are not read.
constexpr std::size_t kGgfFileLimit = 16u << 20;

// The whole file, at most `limit` + 1 bytes; false when it is no readable regular file.
bool ReadWholeFile(const std::string& path, std::size_t limit, std::string& bytes) {
    // Leaves the size check to the caller: a file past the limit still returns true, with more
    // than `limit` bytes. The reads are appended, so `bytes` must come in empty.
    const CFile file(path);
    if (!file) return false;
    char buffer[1 << 16];
    // Goes on at exactly `limit` bytes, so that a file of that size can be told from a larger one.
    // With the 16 MiB limit, 256 full reads reach it and the 257th shows whether more follows.
    while (bytes.size() <= limit) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    return std::ferror(file.get()) == 0;
}

// Extensions() hands out spans into these arrays, so they need static storage; a span over a local
// array would dangle.
constexpr std::array<std::string_view, 1> kKifExtensions = {"kif"};
constexpr std::array<std::string_view, 1> kGgfExtensions = {"ggf"};

class CKifFormat final : public IRecordFormat {
public:
    CRecordFormatId Id() const override { return CRecordFormatId::Kif; }
    std::string_view Name() const override { return "kif"; }
    std::span<const std::string_view> Extensions() const override { return kKifExtensions; }
    std::string_view FileFilter() const override { return "棋譜ファイル(*.kif)"; }
    CFileRead ReadFile(const std::string& path) const override {
        CRecordFileRead kif = ReadRecordFile(path);
        CFileRead file;
        file.opened = kif.opened;
        // An unopened file gives neither a game nor a failure, so callers must look at `opened`.
        // Moves the reader left out are flagged in the game itself, not in `failures`.
        file.read.taken = kif.opened;
        if (kif.opened) file.read.games.push_back(std::move(kif.game));
        return file;
    }
    bool Writes() const override { return true; }
    std::string WriteText(const CRecordToWrite& game) const override {
        return FormatRecordFile(game.record, game.firstColor);
    }
};

class CGgfFormat final : public IRecordFormat {
public:
    CRecordFormatId Id() const override { return CRecordFormatId::Ggf; }
    std::string_view Name() const override { return "GGF"; }
    std::span<const std::string_view> Extensions() const override { return kGgfExtensions; }
    std::string_view FileFilter() const override { return "GGF棋譜ファイル(*.ggf)"; }
    CPasteKind PasteKind() const override { return CPasteKind::Games; }
    CTextRead ReadText(std::string_view text) const override {
        CTextRead read;
        // This test alone decides whether the text is taken. A damaged game in it is then reported
        // in `failures` and does not send the text on to another format.
        read.taken = LooksLikeGgf(text);
        if (read.taken) read.notRead = ReadGgfGames(text, read.games, read.failures);
        return read;
    }
    // At most kGgfFileLimit bytes; a larger file is refused whole.
    CFileRead ReadFile(const std::string& path) const override {
        CFileRead file;
        std::string bytes;
        file.opened = ReadWholeFile(path, kGgfFileLimit, bytes);
        if (!file.opened) return file;
        file.read.taken = true;
        // Tested before parsing, since reading stopped early and the last game could be cut in
        // two. The file still counts as opened and taken, so the caller gets the reason.
        if (bytes.size() > kGgfFileLimit)
            file.read.failures.push_back(ImportFailure(CImportError::TooLarge));
        else
            file.read.notRead = ReadGgfGames(bytes, file.read.games, file.read.failures);
        return file;
    }
    bool Writes() const override { return true; }
    std::string WriteText(const CRecordToWrite& game) const override {
        return FormatGgfGame(game.record, game.firstColor, game.source, game.own);
    }
};

// A BO value pasted on its own.
class CGgfBoardFormat final : public IRecordFormat {
public:
    CRecordFormatId Id() const override { return CRecordFormatId::GgfBoard; }
    std::string_view Name() const override { return "GGF board"; }
    CPasteKind PasteKind() const override { return CPasteKind::Position; }
    CTextRead ReadText(std::string_view text) const override {
        CTextRead read;
        CImportedGame game;
        const CImportFailure failure = ReadGgfBoard(text, game.start, game.firstColor);
        // NoGame leaves `taken` false, so that the formats after this one get their turn. With
        // another error the text is taken as a board that is wrong, and the failure is returned in
        // place of a game.
        if (failure.error == CImportError::NoGame) return read;
        read.taken = true;
        if (failure)
            read.failures.push_back(failure);
        else
            read.games.push_back(game);
        return read;
    }
};

class CBoardTextFormat final : public IRecordFormat {
public:
    CRecordFormatId Id() const override { return CRecordFormatId::BoardText; }
    std::string_view Name() const override { return "board text"; }
    CPasteKind PasteKind() const override { return CPasteKind::Position; }
    CTextRead ReadText(std::string_view text) const override {
        CTextRead read;
        CImportedGame game;
        // There is no failure to report here: a text either gives one position without moves or is
        // left to the formats after this one.
        read.taken = ReadBoardText(text, game.start, game.firstColor);
        if (read.taken) read.games.push_back(game);
        return read;
    }
    // The position shown, with the side to move there.
    bool Writes() const override { return true; }
    std::string WriteText(const CRecordToWrite& game) const override {
        return FormatBoardText(game.record.Live(), SideToMove(game.record, game.firstColor));
    }
};

class CTranscriptFormat final : public IRecordFormat {
public:
    CRecordFormatId Id() const override { return CRecordFormatId::Transcript; }
    std::string_view Name() const override { return "transcript"; }
    CPasteKind PasteKind() const override { return CPasteKind::Moves; }
    // Bare moves are left to the move list, with its reading and its messages.
    CTextRead ReadText(std::string_view text) const override {
        CTextRead read;
        CImportedGame game;
        const CTranscriptRead transcript = ReadTranscript(text, game);
        read.taken = transcript.recognised && transcript.marked;
        if (!read.taken) return read;
        if (transcript.failure)
            read.failures.push_back(transcript.failure);
        else
            read.games.push_back(game);
        return read;
    }
};

class CMoveListFormat final : public IRecordFormat {
public:
    CRecordFormatId Id() const override { return CRecordFormatId::MoveList; }
    std::string_view Name() const override { return "move list"; }
    CPasteKind PasteKind() const override { return CPasteKind::MoveList; }
    // A text that fails gives no game and a failure that names no move: the move list's
    // message says only that it could not be read.
    CTextRead ReadText(std::string_view text) const override {
        CTextRead read;
        read.taken = true;
        CImportedGame game;
        // "F5 D6" with a line end becomes "F5D6", two pairs. An empty text has no pair that could
        // fail and gives a game without moves.
        if (ReadMoveList(PrepareMoveListText(text), game))
            read.games.push_back(std::move(game));
        else
            read.failures.push_back(ImportFailure(CImportError::BadMove));
        return read;
    }
    // The applied moves.
    bool Writes() const override { return true; }
    std::string WriteText(const CRecordToWrite& game) const override {
        return CopyMoveListText(game.record);
    }
};

// ".kif" in any case of its ASCII letters, as the extension check has always been.
bool EndsWithExtension(std::string_view path, std::string_view extension) {
    // The size test comes first because it keeps the index of the dot from wrapping below zero.
    // For "a.kif" the index is 5 - 3 - 1 = 1, the dot; a bare "kif" fails the test.
    return path.size() > extension.size() && path[path.size() - extension.size() - 1] == '.' &&
           EndsWithNoCaseAscii(path, extension);
}

}  // namespace

CTextRead IRecordFormat::ReadText(std::string_view) const {
    return {};
}

CFileRead IRecordFormat::ReadFile(const std::string&) const {
    return {};
}

std::string IRecordFormat::WriteText(const CRecordToWrite&) const {
    return {};
}

bool IRecordFormat::WriteFile(const CRecordToWrite& game, const std::string& path) const {
    // Writes() must be asked first: a format that does not write returns an empty text, which
    // would otherwise replace the contents of the file.
    return Writes() && ReplaceFileContents(path, WriteText(game));
}

std::span<const IRecordFormat* const> RecordFormats() {
    // Function statics are built on the first call and live until the program ends, so the
    // pointers and references handed out stay valid.
    static const CKifFormat kif;
    static const CGgfFormat ggf;
    static const CGgfBoardFormat ggfBoard;
    static const CBoardTextFormat boardText;
    static const CTranscriptFormat transcript;
    static const CMoveListFormat moveList;
    static const std::array<const IRecordFormat*, 6> formats = {
        &kif, &ggf, &ggfBoard, &boardText, &transcript, &moveList,
    };
    return formats;
}

const IRecordFormat& RecordFormat(CRecordFormatId id) {
    for (const IRecordFormat* format : RecordFormats())
        if (format->Id() == id) return *format;
    // Each enumerator has its entry in the table, so this is reached only with a value outside the
    // enumeration.
    return *RecordFormats().front();
}

const IRecordFormat& FormatOfPath(std::string_view path) {
    const IRecordFormat* first = nullptr;
    for (const IRecordFormat* format : RecordFormats()) {
        for (std::string_view extension : format->Extensions()) {
            // Set inside the inner loop, so a format without extensions never becomes the
            // fallback. "game.GGF" gives GGF, while "game.txt" matches nothing and gives kif.
            if (!first) first = format;
            if (EndsWithExtension(path, extension)) return *format;
        }
    }
    // Not null as long as one format in the table has an extension, which kif does.
    return *first;
}
