// CRecordFileCommands: record files and the clipboard's move-list text.
#include "controller/CRecordFileCommands.h"

#include <cstdio>

#include "controller/CGameController.h"
#include "model/UiText.h"
#include "records/BoardText.h"
#include "records/MoveListText.h"
#include "records/RecordFile.h"
#include "records/RecordFormats.h"

std::vector<CCommandBinding> CRecordFileCommands::Commands() {
    using enum CommandId;
    const auto notInSetup = [this] { return !m_state.m_setupMode; };
    return {
        {Copy,
         [this] {
             const CGameRecord& r = m_state.Record();
             return !m_state.m_setupMode && r.IsStandardStart() && r.Current() > 0;
         },
         [this] { this->Copy(); }},
        {Paste, [this] { return !m_state.m_setupMode && m_files.ClipboardHasText(); },
         [this] { this->Paste(); }},
        {CopyPosition, notInSetup, [this] { this->CopyPosition(); }},
        {Open, notInSetup, [this] { this->Open(); }},
        {Save, notInSetup, [this] { this->Save(); }},
        {SaveGgf, notInSetup, [this] { m_exchange.SaveGgf(); }},
    };
}

void CRecordFileCommands::WriteRecord(const std::string& path) {
    if (!WriteRecordFile(m_state.Record(), m_state.m_firstColor, path))
        m_messages.Ask(path + UiText("CRecordFileCommands", "が開けません"), CUiButtons::Ok,
                       CUiIcon::None);
}

void CRecordFileCommands::ReadRecord(const std::string& path) {
    // By extension; a name the table does not know is read as a record file.
    if (FormatOfPath(path).Id() == CRecordFormatId::Ggf) {
        m_exchange.ReadGgf(path);
        return;
    }
    const CRecordReadResult result = ReadRecordFile(*m_state.m_pRecord, m_state.m_firstColor, path);
    if (!result.opened) {
        // Nothing has changed.
        m_messages.Ask(path + UiText("CRecordFileCommands", "が開けません"), CUiButtons::Ok,
                       CUiIcon::None);
        return;
    }
    m_exchange.Forget();
    m_game.ResetGame();
    if (result.movesFailed) {
        m_messages.Ask(UiText("CRecordFileCommands", "記譜の読み込みに失敗しました"),
                       CUiButtons::Ok, CUiIcon::None);
        m_game.ResetGame();
    }
    if (result.indexFailed)
        m_messages.Ask(UiText("CRecordFileCommands", "手番設定に失敗しました"), CUiButtons::Ok,
                       CUiIcon::None);
    m_state.m_playing = 0;
    m_board.Redraw();
}

void CRecordFileCommands::Save() {
    std::string path;
    const std::string_view extension = RecordFormat(CRecordFormatId::Kif).Extensions().front();
    if (m_files.AskSavePath(DatedFileName(extension), path)) WriteRecord(path);
}

void CRecordFileCommands::Open() {
    std::string path;
    if (m_files.AskOpenPath(path)) ReadRecord(path);
}

void CRecordFileCommands::Copy() {
    ReportCopy(m_files.SetClipboardText(CopyMoveListText(m_state.Record())));
}

void CRecordFileCommands::CopyPosition() {
    const CGameRecord& record = m_state.Record();
    ReportCopy(m_files.SetClipboardText(
        FormatBoardText(record.Live(), SideToMove(record, m_state.m_firstColor))));
}

void CRecordFileCommands::ReportCopy(CClipboardResult result) {
    switch (result) {
        case CClipboardResult::Ok:
            break;
        case CClipboardResult::NoMemory:
            m_messages.Ask(UiText("CRecordFileCommands", "グローバルメモリを確保できません"),
                           CUiButtons::Ok, CUiIcon::None);
            break;
        case CClipboardResult::CannotLock:
            m_messages.Ask(UiText("CRecordFileCommands", "グローバルメモリをロックできません"),
                           CUiButtons::Ok, CUiIcon::None);
            break;
        case CClipboardResult::CannotOpen:
            m_messages.Ask(UiText("CRecordFileCommands", "クリップボードをオ－プンできません"),
                           CUiButtons::Ok, CUiIcon::None);
            break;
        case CClipboardResult::CannotEmpty:
            m_messages.Ask(UiText("CRecordFileCommands", "クリップボードの内容を空にできません"),
                           CUiButtons::Ok, CUiIcon::None);
            break;
        case CClipboardResult::CannotSet:
            m_messages.Ask(UiText("CRecordFileCommands", "クリップボードにデータを設定できません"),
                           CUiButtons::Ok, CUiIcon::None);
            break;
    }
}

void CRecordFileCommands::Paste() {
    std::string clipboard;
    bool hasText = false;
    if (!m_files.GetClipboardText(clipboard, hasText)) {
        m_messages.Ask(UiText("CRecordFileCommands", "クリップボードをオープンできません"),
                       CUiButtons::Ok, CUiIcon::None);
        return;
    }
    if (!hasText) return;
    // The formats of the table in their order (a GGF game or board, a board text, a
    // transcript); a text none of them takes is read as a move list, the table's last.
    if (m_exchange.TryPaste(clipboard)) return;
    const std::string text = PrepareMoveListText(clipboard);
    if (m_messages.Ask(
            "[" + text + UiText("CRecordFileCommands", "]\n\nこの棋譜を読み込みますか？"),
            CUiButtons::YesNo, CUiIcon::Warning) != CUiAnswer::Yes)
        return;
    // The text is read in full before anything is replaced: one that fails leaves the game,
    // the position shown and a running game exactly as they were.
    if (!ReadMoveListText(*m_state.m_pRecord, text)) {
        m_messages.Ask(UiText("CRecordFileCommands", "記譜の読み込みに失敗しました"),
                       CUiButtons::Ok, CUiIcon::None);
        return;
    }
    m_game.ResetGame();
    m_state.m_playing = 0;
    // The record is no longer a game that came with GGF properties.
    m_exchange.Forget();
    m_board.Redraw();
}
