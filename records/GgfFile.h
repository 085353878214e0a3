// GGF, the game format of the online Othello servers and their archives: "(;GM[Othello]
// PB[..]PW[..]RE[..]BO[8 <64 squares> <side>]B[F5]W[D6//1.2]...;)", one game or many to a file.
// Only 8 x 8 Othello is read; other games and boards are refused.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/ImportedGame.h"

// The most bytes of a GGF file or text that are read.
constexpr std::size_t kGgfReadLimit = 32u << 20;

// The text starts, after blanks and line ends, with "(;": it is meant as a GGF game.
bool LooksLikeGgf(std::string_view text);

// The most games of one text that are read; the rest are only counted.
constexpr int kGgfGameLimit = 20000;

// Every game of the text, each checked on its own. Games that fail are left out and their
// failures listed (with the game's number); a text with no "(;" at all gives NoGame. Returns
// the number of games after the first kGgfGameLimit, which are not read.
int ReadGgfGames(std::string_view text, std::vector<CImportedGame>& games,
                 std::vector<CImportFailure>& failures);
// The first game of the text; its failure when it cannot be read.
CImportFailure ReadGgfGame(std::string_view text, CImportedGame& game);

// One game as a GGF text on one line ending with a line feed. The moves are every stored
// entry, with "PA" for each pass; `info` gives PB, PW, RE, DT and TI where not empty (DT is
// `now` otherwise, as "YYYY.MM.DD_hh:mm:ss.GMT").
std::string FormatGgfGame(const CGameRecord& record, int firstColor, const CGameInfo& info,
                          const std::string& now);
// The same written to `path`, replacing a file there only once the new one is complete;
// false when it cannot be written.
bool WriteGgfFile(const CGameRecord& record, int firstColor, const CGameInfo& info,
                  const std::string& now, const std::string& path);
// The current time in the form FormatGgfGame writes.
std::string GgfDateNow();
