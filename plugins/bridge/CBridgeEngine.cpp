// The engine process and its two protocols.
#include "plugins/bridge/CBridgeEngine.h"

#include <bit>
#include <chrono>
#include <cstdio>

#include "plugins/bridge/BridgeCommandLine.h"
#include "records/GgfFile.h"

namespace orvalis::bridge {

namespace {

// Runs one external engine and gets a move from it over GTP or NBoard. Ask sets the deadline, has
// Open start the engine if it is not running or its settings changed, and passes the board to
// AskGtp or AskNboard. Both bring m_game to the board asked about, tell the engine, and read lines
// until an answer, the deadline or a limit. With GTP the engine's own board must stay equal to
// m_game, and m_engineKnowsGame records that; NBoard gets the whole game every time. Stop clears
// what is known of the engine, so the next Ask starts it again.
long long NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char* SideName(int side) {
    return side == kBridgeBlack ? "black" : "white";
}

// What ends the whole settings text the engine runs with; a change restarts it.
std::string StartKey(const CBridgeSettings& s) {
    // The line feeds keep neighbouring numbers apart: depth 1 with 23 seconds must not look like
    // depth 12 with 3. The time limit is not part of the key; Ask compares it separately.
    return s.m_command + '\n' + std::to_string(s.m_protocol) + '\n' + std::to_string(s.m_depth) +
           '\n' + std::to_string(s.m_moveSeconds);
}

}  // namespace

std::string NboardGameText(const CBridgeGame& game, int clockSeconds) {
    const auto color = [](int side) { return side == kBridgeBlack ? BLACK : WHITE; };
    CGgfGameText ggf;
    char clock[32];
    // 305 seconds become "5:05".
    std::snprintf(clock, sizeof clock, "%d:%02d", clockSeconds / 60, clockSeconds % 60);
    ggf.properties = {{"PC", "Orvalis"}, {"PB", "Orvalis"}, {"PW", "Orvalis"},
                      {"RE", "?"},       {"TI", clock},     {"TY", "8"}};
    for (int square = 0; square < 64; ++square) {
        const int at = game.StartBoard().At(square);
        // Squares count from 0 along each row, the GGF board from 1 by column and row: square 37
        // is column 6, row 5.
        ggf.start.Set(square % 8 + 1, square / 8 + 1, at < 0 ? EMPTY : color(at));
    }
    ggf.side = color(game.StartSide());
    for (const CBridgeMove& move : game.Moves()) {
        if (move.m_square == kBridgePass)
            ggf.moves.push_back({0, 0, color(move.m_side)});
        else
            ggf.moves.push_back({move.m_square % 8 + 1, move.m_square / 8 + 1, color(move.m_side)});
    }
    return FormatGgfText(ggf, {.boardInOneRun = true});
}

CBridgeAnswer CBridgeEngine::Fail(std::string error) {
    // The engine's state is not known any more: the next request starts it afresh.
    Stop();
    // m_kind starts as Failed, so only the message has to be filled in.
    CBridgeAnswer answer;
    answer.m_error = std::move(error);
    return answer;
}

void CBridgeEngine::Stop() {
    m_process.Stop();
    m_engineKnowsGame = false;
    // An empty key equals no StartKey, which holds line feeds at least, so the next Ask goes
    // through Open.
    m_started.clear();
}

bool CBridgeEngine::Send(const std::string& line, std::string& error) {
    if (m_process.WriteLine(line)) return true;
    error = "エンジンが終了しました";
    return false;
}

// The caller must have set m_deadline, since each answer read here waits against it. On failure
// the process may still be running; Ask and Probe both stop it then.
bool CBridgeEngine::Open(const CBridgeSettings& settings, std::string& error) {
    Stop();
    m_name.clear();
    m_version.clear();
    m_protocol = settings.Protocol();
    m_timeoutMs = settings.TimeoutMs();
    m_moveSeconds = settings.m_moveSeconds;
    std::vector<std::string> arguments;
    std::string why;
    if (settings.m_command.empty()) {
        error = "エンジンのコマンドラインが設定されていません";
        return false;
    }
    if (!SplitBridgeCommandLine(settings.m_command, arguments, why)) {
        error = "コマンドラインを読めません: " + why;
        return false;
    }
    if (!m_process.Start(arguments, why)) {
        error = "エンジンを起動できません: " + why;
        return false;
    }
    if (m_protocol == CBridgeProtocol::Gtp) {
        std::string answer;
        if (!Gtp("name", answer, error)) return false;
        m_name = PrintableBridgeText(answer);
        // The version is optional: an engine that refuses the command just leaves m_version empty.
        if (Gtp("version", answer, error)) m_version = PrintableBridgeText(answer);
        if (!Gtp("boardsize 8", answer, error)) return false;
        // Engines that play several games know Othello by this name.
        if (Gtp("known_command set_game", answer, why) && answer == "true")
            Gtp("set_game Othello", answer, why);
        // Decides in AskGtp whether a position without a known game can still be handed over.
        m_canSetUp = Gtp("known_command grhino-setup_board", answer, why) && answer == "true";
        // In GTP terms: no main time, then m_moveSeconds for every single move.
        if (m_moveSeconds > 0)
            Gtp("time_settings 0 " + std::to_string(m_moveSeconds) + " 1", answer, why);
    } else {
        if (!Send("nboard 2", error)) return false;
        if (settings.m_depth > 0 && !Send("set depth " + std::to_string(settings.m_depth), error))
            return false;
        // The pong shows that the engine has read the commands above; a "set myname" sent before
        // it is picked up on the way.
        if (!NboardSync(error)) return false;
    }
    if (m_name.empty()) m_name = "engine";
    // Set only after every required step has passed, so a half-started engine never matches the
    // settings.
    m_started = StartKey(settings);
    m_engineKnowsGame = false;
    return true;
}

CBridgeProcess::ReadResult CBridgeEngine::ReadLine(std::string& line) {
    // Measured against the one deadline of the request, so many slow lines together wait no longer
    // than a single silent one; once it has passed the wait is 0, not negative.
    const long long left = m_deadline - NowMs();
    return m_process.ReadLine(line, static_cast<int>(left > 0 ? left : 0));
}

std::string CBridgeEngine::NoAnswerText(const std::string& what) const {
    return what + ": 1手の制限時間 " + std::to_string(m_timeoutMs / 1000) +
           " 秒以内に応答がありません";
}

bool CBridgeEngine::Gtp(const std::string& command, std::string& answer, std::string& error) {
    answer.clear();
    if (!Send(command, error)) return false;
    // A new reader for each command, so the limits apply to one answer and not to the whole
    // session.
    CGtpAnswerReader reader;
    std::string line;
    for (bool done = false; !done;) {
        const CBridgeProcess::ReadResult result = ReadLine(line);
        if (result == CBridgeProcess::ReadResult::Timeout) {
            error = NoAnswerText(command);
            return false;
        }
        if (result == CBridgeProcess::ReadResult::Closed) {
            if (reader.Started()) break;  // the last answer needs no blank line
            error = command + ": エンジンが終了しました";
            return false;
        }
        switch (reader.Take(line)) {
            case CGtpAnswerReader::Step::More:
                break;
            case CGtpAnswerReader::Step::Done:
                // A break here leaves only the switch, so the flag is what ends the loop.
                done = true;
                break;
            case CGtpAnswerReader::Step::TooLong:
                error = command + ": " + BridgeTooLongText();
                return false;
        }
    }
    answer = reader.Text();
    // A "?" answer returns false with the engine still running; AskGtp relies on that to tell a
    // refused pass from a dead engine.
    if (!reader.Success()) {
        error = command + ": " + PrintableBridgeText(answer.empty() ? std::string("?") : answer);
        return false;
    }
    return true;
}

void CBridgeEngine::NboardNote(const std::string& line) {
    if (line.rfind("set myname ", 0) == 0)
        m_name = PrintableBridgeText(TrimBridgeText(line.substr(11)));
}

bool CBridgeEngine::NboardSync(std::string& error) {
    // A new number for every ping, so a late "pong 1" is passed over while "pong 2" is awaited.
    const std::string ping = std::to_string(++m_ping);
    if (!Send("ping " + ping, error)) return false;
    CBridgeAnswerLimit limit;
    std::string line;
    for (;;) {
        const CBridgeProcess::ReadResult result = ReadLine(line);
        if (result == CBridgeProcess::ReadResult::Timeout) {
            error = NoAnswerText("ping");
            return false;
        }
        if (result == CBridgeProcess::ReadResult::Closed) {
            error = "エンジンが終了しました";
            return false;
        }
        if (!limit.Take(line)) {
            error = "ping: " + BridgeTooLongText();
            return false;
        }
        line = TrimBridgeText(line);
        NboardNote(line);
        if (line == "pong " + ping) return true;
    }
}

CBridgeAnswer CBridgeEngine::Ask(const CBridgeSettings& settings, const CBridgeBoard& board,
                                 int side) {
    // One limit for the whole move: starting the engine, telling it the game, its answer.
    m_deadline = NowMs() + settings.TimeoutMs();
    // m_timeoutMs and m_moveSeconds are taken over only in Open, so a change of either has to
    // restart the engine.
    if (!m_process.IsRunning() || m_started != StartKey(settings) ||
        m_timeoutMs != settings.TimeoutMs()) {
        std::string error;
        if (!Open(settings, error)) return Fail(error);
    }
    return m_protocol == CBridgeProtocol::Gtp ? AskGtp(board, side) : AskNboard(board, side);
}

CBridgeAnswer CBridgeEngine::AskGtp(const CBridgeBoard& board, int side) {
    std::vector<CBridgeMove> added;
    bool restarted = false;
    // An engine that takes a board need not wait long for a game leading to it.
    if (!m_game.Follow(board, side, added, restarted, m_canSetUp ? 300000 : 3000000)) {
        if (!m_canSetUp)
            return Fail("この局面に至る棋譜が見つからないため、GTP のエンジンには渡せません");
        m_game.SetUp(board, side);
        restarted = true;
    }
    std::string answer, error;
    // Two reasons to send the game anew: Follow found no way on from the old one, or the engine
    // has just been started and knows nothing of it.
    if (restarted || !m_engineKnowsGame) {
        if (m_game.FromStart()) {
            if (!Gtp("clear_board", answer, error)) return Fail(error);
        } else {
            std::string cells;
            for (int square = 0; square < 64; ++square) {
                const int at = m_game.StartBoard().At(square);
                // One character per square from 0 to 63, without row breaks.
                cells += at == kBridgeBlack ? 'X' : at == kBridgeWhite ? 'O' : '-';
            }
            if (!Gtp("grhino-setup_board " + cells + " " + SideName(m_game.StartSide()), answer,
                     error))
                return Fail(error);
        }
        // All moves replace the few new ones: with ten known moves and two added, a fresh engine
        // needs twelve plays. After SetUp there are none, since the board itself was sent.
        added = m_game.Moves();
    }
    for (const CBridgeMove& move : added) {
        const std::string command =
            std::string("play ") + SideName(move.m_side) + " " + BridgeSquareText(move.m_square);
        // Some engines pass for a side without a move by themselves and refuse to be told.
        if (!Gtp(command, answer, error) &&
            (move.m_square != kBridgePass || !m_process.IsRunning()))
            return Fail(error);
    }
    // Set only once every play went through; a failure on the way leaves by Fail, which clears it.
    m_engineKnowsGame = true;
    if (!Gtp(std::string("genmove ") + SideName(side), answer, error)) return Fail(error);
    CBridgeAnswer result;
    result.m_text = PrintableBridgeText(answer);
    const int move = BridgeMoveOfText(answer);
    if (move == -2) {
        // "resign" or garbage: no square the host could play.
        Stop();
        return result;
    }
    result.m_square = move;
    result.m_kind = move == kBridgePass ? CBridgeAnswer::Kind::Pass : CBridgeAnswer::Kind::Move;
    // Bit n of Moves is square n. genmove has already put the move on the engine's board, so
    // appending it here keeps both equal and the next request sends only what followed. A pass is
    // not appended and takes the other branch.
    if (move != kBridgePass && ((board.Moves(side) >> move) & 1)) {
        m_game.Append({move, side});
    } else {
        Stop();  // the engine's board and ours went different ways
    }
    return result;
}

CBridgeAnswer CBridgeEngine::AskNboard(const CBridgeBoard& board, int side) {
    std::vector<CBridgeMove> added;
    bool restarted = false;
    // The game from the start when one is found (the engine's book may use it), else the board.
    if (!m_game.Follow(board, side, added, restarted, 200000)) m_game.SetUp(board, side);
    const int empties = std::popcount(board.Empty());
    // The side to move gets about half of the squares left: with 10 seconds a move and 60 empties,
    // 10 * 61 / 2 = 305 seconds. Without a time per move each clock shows 15 minutes.
    const int clock = m_moveSeconds > 0 ? m_moveSeconds * (empties + 1) / 2 : 15 * 60;
    const std::string ggf = NboardGameText(m_game, clock);
    std::string error;
    // The order matters: syncing before "go" reads away everything left from earlier, so a "==="
    // line seen below belongs to this search.
    if (!Send("set game " + ggf, error) || !NboardSync(error) || !Send("go", error))
        return Fail(error);
    CBridgeAnswerLimit limit;
    std::string line;
    for (;;) {
        const CBridgeProcess::ReadResult got = ReadLine(line);
        if (got == CBridgeProcess::ReadResult::Timeout) return Fail(NoAnswerText("go"));
        if (got == CBridgeProcess::ReadResult::Closed) return Fail("go: エンジンが終了しました");
        if (!limit.Take(line)) return Fail("go: " + BridgeTooLongText());
        line = TrimBridgeText(line);
        NboardNote(line);
        if (line.rfind("===", 0) == 0) break;
    }
    const CBridgeAnswer result = ReadNboardMove(line);
    const int move = result.m_square;
    // The engine may keep running after an unreadable move, because the next request sends the
    // full game again.
    if (result.m_kind == CBridgeAnswer::Kind::Failed) return result;
    // Only a legal move goes into m_game; a pass or an illegal one is returned all the same but
    // leaves the game at the board asked about.
    if (move != kBridgePass && ((board.Moves(side) >> move) & 1)) m_game.Append({move, side});
    return result;
}

bool CBridgeEngine::Probe(const CBridgeSettings& settings, std::string& name, std::string& version,
                          std::string& error) {
    m_deadline = NowMs() + settings.TimeoutMs();
    // Open ends an engine that is already running, so a probe costs a game in progress its
    // process; the next Ask starts it again.
    const bool ok = Open(settings, error);
    name = m_name;
    version = m_version;
    // Done whether or not Open succeeded, since a failed start can leave the process alive.
    Stop();
    return ok;
}

}  // namespace orvalis::bridge
