// CBridgeEngine: the external engine behind the bridge — started on the first request, kept
// for the game, restarted after it dies or misbehaves — and the two protocols it may speak:
// GTP (the game replayed as moves, then genmove) and NBoard (the game in GGF, then go).
// Every failure becomes a message; one request (a move, or the settings dialog's test) waits
// no longer than the configured time limit in all, however many commands it takes.
// Standard C++ only; used by one thread at a time.
//
// Threads: one CBridgeEngine (its process and its game) is used by one thread at a time;
// separate objects run separate engines and may be used on different threads at once.
#pragma once

#include <string>
#include <vector>

#include "plugins/bridge/CBridgeAnswer.h"
#include "plugins/bridge/CBridgeGame.h"
#include "plugins/bridge/CBridgeProcess.h"
#include "plugins/bridge/CBridgeSettings.h"

namespace orvalis::bridge {

// The game as NBoard's "set game" sends it: GGF on one line, the game's start with the side to
// move, its moves and passes as played, and `clockSeconds` on each player's clock.
std::string NboardGameText(const CBridgeGame& game, int clockSeconds);

class CBridgeEngine {
public:
    // Answers the move of `side` in `board`, starting the engine first if it does not run.
    CBridgeAnswer Ask(const CBridgeSettings& settings, const CBridgeBoard& board, int side);
    // Starts the engine afresh and asks its name and version (for the settings dialog's test);
    // false with `error` when it fails. The engine is stopped again afterwards.
    bool Probe(const CBridgeSettings& settings, std::string& name, std::string& version,
               std::string& error);
    // Ends the engine process, if any.
    void Stop();

    bool IsRunning() { return m_process.IsRunning(); }
    // The engine's own name once it has told it (UTF-8); empty before.
    const std::string& EngineName() const { return m_name; }

private:
    bool Open(const CBridgeSettings& settings, std::string& error);
    bool Send(const std::string& line, std::string& error);
    // The engine's next line, waited for until the request's deadline.
    CBridgeProcess::ReadResult ReadLine(std::string& line);
    // "<what>: 1手の制限時間 N 秒以内に応答がありません", the reason given when the time limit
    // passes.
    std::string NoAnswerText(const std::string& what) const;
    // GTP: one command and its answer ("=" text, or false with the "?" text or the failure).
    bool Gtp(const std::string& command, std::string& answer, std::string& error);
    // NBoard: sends "ping n" and reads up to "pong n", keeping "set myname".
    bool NboardSync(std::string& error);
    void NboardNote(const std::string& line);
    CBridgeAnswer AskGtp(const CBridgeBoard& board, int side);
    CBridgeAnswer AskNboard(const CBridgeBoard& board, int side);
    CBridgeAnswer Fail(std::string error);

    CBridgeProcess m_process;
    CBridgeGame m_game;
    bool m_engineKnowsGame = false;  // the GTP engine's board is m_game
    bool m_canSetUp = false;         // the GTP engine takes a board (grhino-setup_board)
    std::string m_name;
    std::string m_version;
    CBridgeProtocol m_protocol = CBridgeProtocol::Gtp;
    int m_timeoutMs = 60000;
    long long m_deadline = 0;  // of the current request, milliseconds on the steady clock
    int m_moveSeconds = 0;
    int m_ping = 0;
    std::string m_started;  // the settings the running engine was started with, as one text
};

}  // namespace orvalis::bridge
