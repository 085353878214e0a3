// CBridgeProcess: one engine program run as a child process, spoken to through its standard
// input and output, one line at a time. No shell is involved: the program and its arguments
// are given as a list. Every read has a time limit. The child leads a process group of its own;
// when the object stops it or goes away, the whole group is ended (what the engine started
// goes with it) and the child is reaped, so nothing outlives the bridge and no zombie of ours
// stays. Used by one thread at a time.
//
// Threads: one CBridgeProcess is used by one thread at a time; separate objects run separate
// children and may be used on different threads at once.
#pragma once

#include <string>
#include <vector>

#include "plugins/bridge/CBridgeAnswer.h"

namespace orvalis::bridge {

class CBridgeProcess {
public:
    CBridgeProcess() = default;
    CBridgeProcess(const CBridgeProcess&) = delete;
    CBridgeProcess& operator=(const CBridgeProcess&) = delete;
    ~CBridgeProcess() { Stop(); }

    // Starts `arguments[0]` (a path, or a name looked up in PATH) with the rest as its
    // arguments; its error output is discarded. false with `error` set when it cannot start.
    bool Start(const std::vector<std::string>& arguments, std::string& error);
    // Closes its input and gives it `graceMs` to end; then sends its process group SIGTERM
    // and, to what is left after another `graceMs`, SIGKILL. Always reaps the child.
    void Stop(int graceMs = 200);
    // True while the child runs (one that has ended is reaped by Stop, with its group).
    bool IsRunning();

    // Writes `line` and a newline. false when the child no longer reads (it has died).
    bool WriteLine(const std::string& line);

    enum class ReadResult { Line, Timeout, Closed };
    // The next line of its output without the line end, waiting at most `timeoutMs`. Lines
    // longer than kMaxLine bytes are cut there (the rest is dropped).
    ReadResult ReadLine(std::string& line, int timeoutMs);

    static constexpr std::size_t kMaxLine = CBridgeLineBuffer::kMaxLine;

private:
    int m_pid = -1;
    int m_toChild = -1;         // its standard input
    int m_fromChild = -1;       // its standard output
    CBridgeLineBuffer m_lines;  // read but not yet returned
};

}  // namespace orvalis::bridge
