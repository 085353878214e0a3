// CPlayer: one computer player of the host — the built-in standard routine, a think library
// (.btl) or a reversi routine (.rvs). Used by one thread at a time; Think may run on a worker.
#pragma once

#include <string>

#include "model/CGameRecord.h"
#include "players/CPluginLibrary.h"
#include "players/PluginContract.h"
#include "players/contract/PluginExport.h"

class COpeningTree;
class IPlayerMessages;

class CPlayer {
public:
    // window: passed to every plug-in call (may be null). book: the host's opening tree, tried
    // first for routines that ask for it (may be null). messages: for Setup's notice (may be
    // null: nothing is shown).
    explicit CPlayer(OrvalisWindow window = nullptr, COpeningTree* book = nullptr,
                     IPlayerMessages* messages = nullptr);
    ~CPlayer() { Disconnect(); }
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // Loads, accepts and initialises the plug-in; on any failure the player is the standard
    // routine with no name and no path.
    bool Connect(const std::string& path);
    // Finishes and unloads the plug-in; the player is the standard routine afterwards.
    void Disconnect();
    // Opens the plug-in's settings (or says it has none) on a fresh load, without
    // initialising it. false when the file cannot be loaded or is not accepted.
    bool Setup(const std::string& path);
    // The move for m_color on the record's live board: x, y from 1 to 8, or -1, -1. Returns
    // the reply tail in UTF-8 ("message|value"), valid until the next call on this player.
    const std::string& Think(const CGameRecord& record, int& x, int& y);

    bool IsConnected() const { return m_lib.IsLoaded(); }
    // The display name in UTF-8 (empty for the standard routine).
    std::string Name() const;

    std::string m_name;  // display name, code page 932, at most 255 bytes
    std::string m_path;  // the connected plug-in file
    int m_kind = PLAYER_STANDARD;
    int m_color = EMPTY;  // BLACK or WHITE once asked; set by the caller before Think
    CPluginLibrary m_lib;
    OrvalisWindow m_hWnd;

private:
    const std::string& ThinkStandard(const CGameRecord& record, int& x, int& y);
    const std::string& ThinkLibrary(const CGameRecord& record, int& x, int& y);
    const std::string& ThinkRoutine(const CGameRecord& record, int& x, int& y);

    COpeningTree* m_pBook;
    IPlayerMessages* m_pMessages;
    std::string m_reply;
};

// The standard routine's weight of each square, [column - 1][row - 1].
extern const int StandardWeights[8][8];
