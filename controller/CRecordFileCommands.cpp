// CRecordFileCommands: the commands of record files and of the clipboard.
#include "controller/CRecordFileCommands.h"

#include <cstdio>

#include "controller/CGameController.h"
#include "model/UiText.h"
#include "records/RecordFormats.h"

// Connects the file and clipboard commands to the ports that ask the user or reach the clipboard,
// and to m_exchange, which turns records into text or files and back. Saving uses the Kif format,
// while the two copy commands differ only in the format they request and share ReportCopy for
// failures. Except for SaveGgf, the dialogs and clipboard access are handled here before
// m_exchange is called.
std::vector<CCommandBinding> CRecordFileCommands::Commands() {
    using enum CommandId;
    const auto notInSetup = [this] { return !m_state.m_setupMode; };
    // Inside this function Copy, Paste, CopyPosition and Open name enumerators, so the methods
    // need this-> to be reached.
    return {
        {Copy,
         [this] {
             // The test is on Current(), not Length(): a game stepped back to its start cannot be
             // copied although moves follow.
             const CGameRecord& r = m_state.Record();
             return !m_state.m_setupMode && r.IsStandardStart() && r.Current() > 0;
         },
         [this] { this->Copy(); }},
        {Paste, [this] { return !m_state.m_setupMode && m_files.ClipboardHasText(); },
         [this] { this->Paste(); }},
        {CopyPosition, notInSetup, [this] { this->CopyPosition(); }},
        {Open, notInSetup, [this] { this->Open(); }},
        {Save, notInSetup, [this] { SaveAsked(); }},
        {SaveGgf, notInSetup, [this] { m_exchange.SaveGgf(); }},
    };
}

// Writes Kif whatever extension the path has. The result of WriteFile is dropped here; SaveAsked
// passes it on.
void CRecordFileCommands::WriteRecord(const std::string& path) {
    m_exchange.WriteFile(RecordFormat(CRecordFormatId::Kif), path);
}

void CRecordFileCommands::ReadRecord(const std::string& path) {
    m_exchange.ReadFile(path);
}

bool CRecordFileCommands::SaveAsked() {
    std::string path;
    const std::string_view extension = RecordFormat(CRecordFormatId::Kif).Extensions().front();
    // The && keeps a cancelled dialog from writing anything, and makes cancelling and a failed
    // write look the same to the caller.
    return m_files.AskSavePath(DatedFileName(extension), path) &&
           m_exchange.WriteFile(RecordFormat(CRecordFormatId::Kif), path);
}

void CRecordFileCommands::Open() {
    std::string path;
    if (m_files.AskOpenPath(path)) ReadRecord(path);
}

void CRecordFileCommands::Copy() {
    ReportCopy(
        m_files.SetClipboardText(m_exchange.WriteText(RecordFormat(CRecordFormatId::MoveList))));
}

void CRecordFileCommands::CopyPosition() {
    ReportCopy(
        m_files.SetClipboardText(m_exchange.WriteText(RecordFormat(CRecordFormatId::BoardText))));
}

// Success stays silent. There is no default case, so a result added to CClipboardResult would go
// unreported until it gets its own case here.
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
    // The command is enabled only while the clipboard has text, but another program may have
    // changed it since, so finding none is not treated as an error.
    if (!hasText) return;
    m_exchange.Paste(clipboard);
}
