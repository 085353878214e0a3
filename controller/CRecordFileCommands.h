// CRecordFileCommands: the record as a file and as text on the clipboard — open, save, copy and
// paste, and reading or writing a named file — with their enabling rules; what is read, written
// and pasted goes through CGameExchange and the table of record formats.
#pragma once

#include <string>

#include "controller/CBoardWndState.h"
#include "controller/CGameExchange.h"
#include "controller/IBoardPort.h"
#include "controller/ICommandHandler.h"
#include "controller/IFilePort.h"
#include "controller/IMessagePort.h"

class CGameController;

class CRecordFileCommands : public ICommandHandler {
public:
    CRecordFileCommands(CGameController& game, CBoardWndState& state, IMessagePort& messages,
                        IFilePort& files, IBoardPort& board)
        : m_game(game),
          m_state(state),
          m_messages(messages),
          m_files(files),
          m_board(board),
          m_exchange(game, state, messages, files, board) {}

    std::vector<CCommandBinding> Commands() override;

    // Record files, also for dropped files and the command line; failures are reported.
    void ReadRecord(const std::string& path);
    void WriteRecord(const std::string& path);
    // The save dialog, then the record into the file chosen; false when the dialog was
    // cancelled or the file could not be written.
    bool SaveAsked();

private:
    void Open();
    void Copy();
    void Paste();
    void CopyPosition();
    void ReportCopy(CClipboardResult result);

    CGameController& m_game;
    CBoardWndState& m_state;
    IMessagePort& m_messages;
    IFilePort& m_files;
    IBoardPort& m_board;
    CGameExchange m_exchange;
};
