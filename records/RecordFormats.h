// The record formats of the program in one ordered table: the game-record file (.kif), GGF
// games and GGF boards, board texts, transcripts and the move-list text. The order of the table
// is the order in which a pasted text is tried (the move list, which takes any text, last), and
// a file is read in the format its extension names, the first format with files otherwise.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/CGameRecord.h"
#include "records/GgfFile.h"
#include "records/ImportedGame.h"

enum class CRecordFormatId { Kif, Ggf, GgfBoard, BoardText, Transcript, MoveList };

// What one format made of a pasted text.
struct CTextRead {
    bool taken = false;                    // the text is written in this format: no other is tried
    std::vector<CImportedGame> games;      // the games read (GGF may give several)
    std::vector<CImportFailure> failures;  // the games or moves that could not be read
    int notRead = 0;                       // games past the most that are read
};

// What a format writes: the record as it stands and what some formats add to it.
struct CRecordToWrite {
    const CGameRecord& record;
    int firstColor = BLACK;  // the side that moves first from a set-up start
    // The game the record was loaded from, if any: GGF keeps its properties while the record
    // holds that game.
    const CImportedGame* source = nullptr;
    CGgfOwnGame own;  // GGF: the players here, the result and the time of saving
};

// What one format made of a file.
struct CFileRead {
    bool opened = false;  // false: "<path>が開けません", nothing was read
    CTextRead read;       // as for a text; a file that is too large gives TooLarge
};

// How a pasted text of a format is offered before it replaces the record: the games of a text
// that holds several (a chooser, then the question), a position ("この局面を読み込みますか？"),
// the moves of a game ("この棋譜を読み込みますか？"), or the move list's question before reading.
enum class CPasteKind { None, Games, Position, Moves, MoveList };

class IRecordFormat {
public:
    virtual ~IRecordFormat() = default;

    virtual CRecordFormatId Id() const = 0;
    // A short name for lists and logs ("kif", "GGF", ...); not shown to the user.
    virtual std::string_view Name() const = 0;
    // The extensions of its files in lower case, without the dot; none when it has no files.
    virtual std::span<const std::string_view> Extensions() const { return {}; }
    // The file dialog's filter for its files as the program shows it before translation
    // ("棋譜ファイル(*.kif)"); empty when it has no files.
    virtual std::string_view FileFilter() const { return {}; }
    // Whether a pasted text is tried in this format.
    bool ReadsText() const { return PasteKind() != CPasteKind::None; }
    // How a text it takes is offered (None: pasted texts are not tried in it).
    virtual CPasteKind PasteKind() const { return CPasteKind::None; }
    // The text (already cut at a NUL) read in this format. The move list takes every text and
    // reads it as PrepareMoveListText leaves it; a paste asks the user before it reads it.
    virtual CTextRead ReadText(std::string_view text) const;
    // Its file read into games (the record file's one game; GGF's games). Formats without
    // files are not opened.
    virtual CFileRead ReadFile(const std::string& path) const;
    // Whether WriteText gives the record in this format: a file of its first extension, or
    // for a text without files what is copied to the clipboard (the move list's applied moves,
    // the board text of the position shown).
    virtual bool Writes() const { return false; }
    // The record in this format; empty when the format does not write.
    virtual std::string WriteText(const CRecordToWrite& game) const;
    // WriteText into the file at path, replacing a file there only once the new one is
    // complete; false when it cannot be written (an old file is then unchanged).
    bool WriteFile(const CRecordToWrite& game, const std::string& path) const;
};

// Every format, in the order above.
std::span<const IRecordFormat* const> RecordFormats();
// The format of the table with that id.
const IRecordFormat& RecordFormat(CRecordFormatId id);
// The format a file is read in: the one whose extension ends the path (ASCII letters in any
// case, ".GGF" as ".ggf"), else the first format that has files (.kif).
const IRecordFormat& FormatOfPath(std::string_view path);
