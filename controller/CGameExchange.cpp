// CGameExchange: record files of every format, and texts of every format from the clipboard.
#include "controller/CGameExchange.h"

#include <cstdio>
#include <ctime>

#include "controller/CGameController.h"
#include "controller/CGameScore.h"
#include "model/SquareText.h"
#include "model/UiText.h"
#include "records/BoardText.h"
#include "records/GgfFile.h"
#include "records/MoveListText.h"
#include "records/RecordFormats.h"

namespace {

// Clipboard texts longer than this are left to the move list, which looks at their first bytes
// only.
constexpr std::size_t kPasteTextLimit = 1u << 20;

// The format must hold exactly one %d, translated formats included. Only the formatted number goes
// through the 64-byte buffer, where a longer result is cut; the text is appended afterwards and
// keeps its full length. With "%d手目 ", 12 and "F5" the result is "12手目 F5".
std::string Format(const char* format, int number, const std::string& text = {}) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, number);
    return buffer + text;
}

// "F5D6C3": the moves of a game in capitals, as the move-list text shows them.
std::string MovesText(const CImportedGame& game) {
    std::string text;
    for (const MoveEntry& m : game.moves) text += SquareTextUpper(m.x, m.y);
    return text;
}

// The failure to report when no game could be read; the game's number only when there were
// several.
CImportFailure FirstFailure(const std::vector<CImportFailure>& failures) {
    // No games and no failures means that nothing resembling a game was found, which is a failure
    // of its own.
    if (failures.empty()) return ImportFailure(CImportError::NoGame);
    CImportFailure first = failures.front();
    // ImportFailureText writes the "局目" prefix only for a game number above 0, so 0 suppresses it.
    if (failures.size() == 1) first.game = 0;
    return first;
}

}  // namespace

std::string DatedFileName(std::string_view extension) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char name[40];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d.%.*s", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, static_cast<int>(extension.size()), extension.data());
    return name;
}

std::string ImportFailureText(const CImportFailure& f) {
    std::string text =
        f.game > 0 ? Format(UiText("CGameExchange", "%d局目: ").c_str(), f.game) : std::string();
    const std::string move =
        f.move > 0 ? Format(UiText("CGameExchange", "%d手目 ").c_str(), f.move, f.token)
                   : std::string();
    switch (f.error) {
        case CImportError::None:
            break;
        case CImportError::NoGame:
            text += UiText("CGameExchange", "GGFの棋譜がありません");
            break;
        case CImportError::Unterminated:
            text += UiText("CGameExchange", "棋譜が途中で終わっています");
            break;
        case CImportError::Syntax:
            text += UiText("CGameExchange", "GGFの書式として読めない文字があります: ") + f.token;
            break;
        case CImportError::NotOthello:
            text += UiText("CGameExchange", "オセロの棋譜 (GM[Othello]) ではありません");
            break;
        case CImportError::BoardSize:
            text += UiText("CGameExchange", "8×8 の盤の棋譜ではありません: ") + f.token;
            break;
        case CImportError::AntiGame:
            text += UiText("CGameExchange", "石の少ない方が勝つ対局 (アンチ) の棋譜は読めません: ") +
                    f.token;
            break;
        case CImportError::BadBoard:
            text += UiText("CGameExchange", "開始局面 (BO) が読めません");
            break;
        case CImportError::BadMove:
            text += move + UiText("CGameExchange", " は手として読めません");
            break;
        case CImportError::IllegalMove:
            text += move + UiText("CGameExchange", " は打てない手です");
            break;
        case CImportError::TooLarge:
            text += UiText("CGameExchange", "ファイルが大きすぎます");
            break;
        case CImportError::TooManyMoves:
            text += UiText("CGameExchange", "手が多すぎます");
            break;
    }
    return text;
}

std::string GameInfoText(const CGameInfo& info) {
    std::string text;
    // Empty values are dropped together with their labels, and the separator is written only after
    // an earlier entry, so a game without a black name starts directly with "白 ".
    const auto add = [&text](const std::string& label, const std::string& value) {
        if (value.empty()) return;
        if (!text.empty()) text += ", ";
        text += label + PlainLine(value, 40);
    };
    add(UiText("CGameExchange", "黒 "), info.black);
    add(UiText("CGameExchange", "白 "), info.white);
    add(UiText("CGameExchange", "結果 "), info.result);
    return text;
}

bool CGameExchange::Load(const CImportedGame& game, bool fromFile) {
    if (!m_game.ConfirmDiscard()) return false;
    m_game.ResetGame();
    LoadImportedGame(game, *m_state.m_pRecord, m_state.m_firstColor);
    m_loaded = game;
    m_game.RecordReplaced();
    // What the record file's reader left out is told once the game is on the board.
    if (game.movesLeftOut) {
        m_messages.Ask(UiText("CRecordFileCommands", "記譜の読み込みに失敗しました"), CUiButtons::Ok,
                   CUiIcon::None);
        // The clocks and the game state start afresh after the message's wait.
        m_game.ResetGame();
    }
    if (game.currentLeftOut)
        m_messages.Ask(UiText("CRecordFileCommands", "手番設定に失敗しました"), CUiButtons::Ok,
                   CUiIcon::None);
    m_state.m_playing = 0;
    // The side to move of the position shown, whatever the format: the turn pane and the next
    // move follow it.
    m_game.UpdateTurn();
    const std::string info = GameInfoText(game.info);
    if (!info.empty()) {
        // The lines of a hidden output window are lost.
        m_messages.ShowOutputWindow();
        m_messages.AppendOutput(UiText("CGameExchange", "棋譜情報> ") + info);
    }
    // A file whose moves were left out does not hold the game now shown.
    if (fromFile && !game.movesLeftOut) m_game.MarkRecordSaved();
    m_board.Redraw();
    return true;
}

void CGameExchange::LoadIfAgreed(const CImportedGame& game, const std::string& question) {
    if (m_messages.Ask(question, CUiButtons::YesNo, CUiIcon::Warning) == CUiAnswer::Yes) Load(game);
}

bool CGameExchange::Choose(const std::vector<CImportedGame>& games, int refused, int notRead,
                          int& chosen) {
    chosen = 0;
    // A lone game opens at once only when it is all the text held: the chooser's heading is
    // where the user learns that other games were refused or not read.
    if (games.size() == 1 && refused == 0 && notRead == 0) return true;
    std::vector<CUiGameRow> rows;
    rows.reserve(games.size());
    for (const CImportedGame& g : games)
        rows.push_back({PlainLine(g.info.black, 40), PlainLine(g.info.white, 40),
                        PlainLine(g.info.result, 20), PlainLine(GgfDateText(g.info.date), 40),
                        static_cast<int>(g.moves.size())});
    return m_files.ChooseGame(rows, refused, notRead, chosen) && chosen >= 0 &&
           chosen < static_cast<int>(games.size());
}

void CGameExchange::ReportFailure(const CImportFailure& failure) {
    m_messages.Ask(UiText("CRecordFileCommands", "記譜の読み込みに失敗しました") + "\n\n" +
                       ImportFailureText(failure),
                   CUiButtons::Ok, CUiIcon::None);
}

void CGameExchange::ReadFile(const std::string& path) {
    // By extension; a name the table does not know is read as a record file.
    const CFileRead file = FormatOfPath(path).ReadFile(path);
    if (!file.opened) {
        // Nothing has changed.
        m_messages.Ask(path + UiText("CRecordFileCommands", "が開けません"), CUiButtons::Ok,
                   CUiIcon::None);
        return;
    }
    const CTextRead& read = file.read;
    if (read.games.empty()) {
        ReportFailure(FirstFailure(read.failures));
        return;
    }
    int chosen = 0;
    if (Choose(read.games, static_cast<int>(read.failures.size()), read.notRead, chosen))
        Load(read.games[chosen], true);
}

CGgfOwnGame CGameExchange::OwnGame() const {
    CGgfOwnGame own;
    own.black = m_game.PlayerName(BLACK);
    own.white = m_game.PlayerName(WHITE);
    own.now = GgfDateNow();
    // The result of the position after every stored move, scored as a game here is.
    const CGameRecord& record = m_state.Record();
    CBoard last;
    last.CopyFrom(record.Start());
    for (int i = 0; i < record.Length(); ++i)
        last.PutQuiet(record.Move(i).x, record.Move(i).y, record.Move(i).color);
    if (last.IsGameOver()) {
        const CGameScore score =
            ScoreGame(last.Count(BLACK), last.Count(WHITE), m_game.Settings().Rule);
        own.result = GgfResultText(score.black - score.white);
    }
    return own;
}

CRecordToWrite CGameExchange::ToWrite() const {
    return {m_state.Record(), m_state.m_firstColor, m_loaded.ggf.empty() ? nullptr : &m_loaded,
            OwnGame()};
}

std::string CGameExchange::WriteText(const IRecordFormat& format) const {
    return format.WriteText(ToWrite());
}

bool CGameExchange::WriteFile(const IRecordFormat& format, const std::string& path) {
    if (!format.WriteFile(ToWrite(), path)) {
        m_messages.Ask(path + UiText("CRecordFileCommands", "が開けません"), CUiButtons::Ok,
                   CUiIcon::None);
        return false;
    }
    m_game.MarkRecordSaved();
    return true;
}

void CGameExchange::SaveGgf() {
    const IRecordFormat& ggf = RecordFormat(CRecordFormatId::Ggf);
    std::string path;
    if (m_files.AskSaveGgfPath(DatedFileName(ggf.Extensions().front()), path)) WriteFile(ggf, path);
}

void CGameExchange::PasteGgf(const CTextRead& read) {
    if (read.games.empty()) {
        ReportFailure(FirstFailure(read.failures));
        return;
    }
    int chosen = 0;
    if (!Choose(read.games, static_cast<int>(read.failures.size()), read.notRead, chosen)) return;
    const CImportedGame& game = read.games[chosen];
    std::string about = GameInfoText(game.info);
    about += (about.empty() ? "" : ", ") +
             Format(UiText("CGameExchange", "%d手").c_str(), static_cast<int>(game.moves.size()));
    LoadIfAgreed(
        game, "[GGF: " + about + UiText("CRecordFileCommands", "]\n\nこの棋譜を読み込みますか？"));
}

void CGameExchange::PastePosition(const CTextRead& read) {
    if (read.games.empty()) {
        ReportFailure(read.failures.front());
        return;
    }
    const CImportedGame& game = read.games.front();
    LoadIfAgreed(game, "[" + FormatBoardText(game.start, game.firstColor) +
                           UiText("CGameExchange", "]\n\nこの局面を読み込みますか？"));
}

void CGameExchange::PasteMoves(const CTextRead& read) {
    if (read.games.empty()) {
        ReportFailure(read.failures.front());
        return;
    }
    const CImportedGame& game = read.games.front();
    LoadIfAgreed(game, "[" + MovesText(game) +
                           UiText("CRecordFileCommands", "]\n\nこの棋譜を読み込みますか？"));
}

void CGameExchange::PasteMoveList(const IRecordFormat& moveList, std::string_view clipboard) {
    // The move list asks about the text before it is read, even one that cannot be read.
    if (m_messages.Ask("[" + PrepareMoveListText(clipboard) +
                       UiText("CRecordFileCommands", "]\n\nこの棋譜を読み込みますか？"),
                   CUiButtons::YesNo, CUiIcon::Warning) != CUiAnswer::Yes)
        return;
    // A text that fails leaves the game, the position shown and a running game exactly as
    // they were.
    const CTextRead read = moveList.ReadText(clipboard);
    if (read.games.empty()) {
        m_messages.Ask(UiText("CRecordFileCommands", "記譜の読み込みに失敗しました"), CUiButtons::Ok,
                   CUiIcon::None);
        return;
    }
    Load(read.games.front());
}

void CGameExchange::Paste(std::string_view clipboard) {
    const std::size_t nul = clipboard.find('\0');
    if (nul != std::string_view::npos) clipboard = clipboard.substr(0, nul);
    const bool large = clipboard.size() > kPasteTextLimit;
    // The formats in the order of their table; the move list, last, takes every text.
    for (const IRecordFormat* format : RecordFormats()) {
        if (!format->ReadsText()) continue;
        // The move list takes every text and reads it once the user has agreed.
        if (format->PasteKind() == CPasteKind::MoveList) return PasteMoveList(*format, clipboard);
        if (large) continue;
        const CTextRead read = format->ReadText(clipboard);
        if (!read.taken) continue;
        switch (format->PasteKind()) {
            case CPasteKind::Games:
                return PasteGgf(read);
            case CPasteKind::Position:
                return PastePosition(read);
            case CPasteKind::Moves:
                return PasteMoves(read);
            case CPasteKind::None:
            case CPasteKind::MoveList:
                return;
        }
    }
}
