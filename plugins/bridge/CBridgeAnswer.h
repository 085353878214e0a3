// CBridgeAnswer and its readers: how the engine's output becomes answers — cut into lines,
// read as a GTP answer ("=" or "?" up to a blank line) or as NBoard's move line ("=== F5/1.5"),
// with limits on what one answer may hold, so that an engine that never ends its answer is
// refused rather than collected. Standard C++ only; the tests' fuzz target drives it directly.
//
// Threads: the readers and buffers are plain objects, each used by one thread at a time; the
// free functions keep no state, so any thread may call them.
#pragma once

#include <cstddef>
#include <string>

namespace orvalis::bridge {

// One answer may hold no more than this; no engine of ours comes near (a GTP answer is a line
// or two, an NBoard search some status lines).
inline constexpr std::size_t kBridgeAnswerBytes = std::size_t{1} << 20;
inline constexpr int kBridgeAnswerLines = 4000;
// "応答が長すぎます ...", the reason given when an answer goes past them.
std::string BridgeTooLongText();

struct CBridgeAnswer {
    enum class Kind { Move, Pass, Failed } m_kind = Kind::Failed;
    int m_square = -1;        // 0..63 for a move
    bool m_hasValue = false;  // the engine gave its evaluation
    double m_value = 0;       // positive is good for the engine
    std::string m_text;       // the engine's move text as it came ("F5", "pass", garbage)
    std::string m_error;      // for Failed: what went wrong (UTF-8)
};

// The engine's output cut into lines: without their line ends (LF or CR LF), each at most
// kMaxLine bytes (the rest of a longer line is dropped).
class CBridgeLineBuffer {
public:
    static constexpr std::size_t kMaxLine = 4096;

    void Append(const char* data, std::size_t size);
    // The next whole line; false when none is complete yet.
    bool Next(std::string& line);
    // At the end of the output: the last line if it had no line end; false when there is none.
    bool Last(std::string& line);
    void Clear();

private:
    std::string m_pending;    // read but not yet returned
    bool m_dropping = false;  // the rest of an over-long line is being skipped
};

// Counts the lines of one answer against the limits.
class CBridgeAnswerLimit {
public:
    // false once the answer has gone past kBridgeAnswerLines or kBridgeAnswerBytes.
    bool Take(const std::string& line);

private:
    std::size_t m_bytes = 0;
    int m_lines = 0;
};

// One GTP answer, line by line: lines before it (a banner, stray output) are passed over; it
// begins with "=" (success) or "?" (failure), an optional id and its text, and ends with a
// blank line.
class CGtpAnswerReader {
public:
    enum class Step { More, Done, TooLong };
    Step Take(const std::string& line);

    bool Started() const { return m_started; }
    bool Success() const { return m_success; }
    // The text without the "=" or "?", the id and the blanks round each line; lines joined by
    // a line feed.
    const std::string& Text() const { return m_text; }

private:
    CBridgeAnswerLimit m_limit;
    bool m_started = false;
    bool m_success = false;
    std::string m_text;
};

std::string TrimBridgeText(const std::string& text);
// Outside text shown in a message: control characters become blanks, at most 80 bytes.
std::string PrintableBridgeText(const std::string& text);
// "F5", "f5", "pass"/"PASS"/"PA": the square 0..63, kBridgePass, or -2 for anything else.
int BridgeMoveOfText(const std::string& text);
// NBoard's move line, "=== MOVE[/EVAL[/TIME]]" or the same separated by blanks: Move or Pass
// with the square and the value when it reads, else Failed with the move text as it came.
CBridgeAnswer ReadNboardMove(const std::string& line);

}  // namespace orvalis::bridge
