// The engines' output cut into lines and read as answers.
#include "plugins/bridge/CBridgeAnswer.h"

#include <cstdlib>
#include <vector>

#include "plugins/bridge/CBridgeGame.h"

namespace orvalis::bridge {

// Turns raw engine output into lines and lines into an answer. Bytes enter CBridgeLineBuffer
// through Append and leave as lines through Next, called until it returns false; Last hands out an
// unfinished line once the output has ended. GTP lines go one by one into CGtpAnswerReader, while
// NBoard's single move line goes to ReadNboardMove. The line and byte counts are never reset, so
// each answer needs a fresh reader or limit.
std::string BridgeTooLongText() {
    return "応答が長すぎます (" + std::to_string(kBridgeAnswerLines) + " 行または " +
           std::to_string(kBridgeAnswerBytes >> 20) + " MiB を超えました)";
}

void CBridgeLineBuffer::Append(const char* data, std::size_t size) {
    m_pending.append(data, size);
}

bool CBridgeLineBuffer::Next(std::string& line) {
    line.clear();
    for (;;) {
        const std::size_t end = m_pending.find('\n');
        if (end != std::string::npos) {
            const bool dropped = m_dropping;
            m_dropping = false;
            if (dropped) {
                m_pending.erase(0, end + 1);  // the tail of a line already returned cut
                continue;
            }
            // A line that arrived whole in one read may still be too long: cut it as well.
            line = m_pending.substr(0, end < kMaxLine ? end : kMaxLine);
            m_pending.erase(0, end + 1);
            // Only a line that was not cut can end in the CR of a CR LF; in a cut line, a CR at
            // the end is one of its own bytes.
            if (end <= kMaxLine && !line.empty() && line.back() == '\r') line.pop_back();
            return true;
        }
        if (m_pending.size() < kMaxLine) return false;
        // No line end within the limit: the first kMaxLine bytes are the line, the rest of it
        // goes unread up to its end.
        const bool dropped = m_dropping;
        m_dropping = true;
        // Still inside a line already returned cut: its bytes are thrown away and m_dropping stays
        // set, so the tail takes no memory until its LF comes.
        if (dropped) {
            m_pending.clear();
            return false;
        }
        line = m_pending.substr(0, kMaxLine);
        m_pending.clear();
        return true;
    }
}

bool CBridgeLineBuffer::Last(std::string& line) {
    line.clear();
    // While m_dropping is set, what is pending is the tail of a line already returned, not a line
    // of its own.
    if (m_pending.empty() || m_dropping) return false;
    line = m_pending.substr(0, kMaxLine);
    m_pending.clear();
    return true;
}

void CBridgeLineBuffer::Clear() {
    m_pending.clear();
    m_dropping = false;
}

bool CBridgeAnswerLimit::Take(const std::string& line) {
    ++m_lines;
    // The 1 stands for the removed line end, so that empty lines count towards the bytes too.
    m_bytes += line.size() + 1;
    return m_lines <= kBridgeAnswerLines && m_bytes <= kBridgeAnswerBytes;
}

CGtpAnswerReader::Step CGtpAnswerReader::Take(const std::string& line) {
    // Counted before the answer has begun as well, so an endless banner also ends in TooLong.
    if (!m_limit.Take(line)) return Step::TooLong;
    if (!m_started) {
        if (line.empty() || (line[0] != '=' && line[0] != '?')) return Step::More;
        m_started = true;
        m_success = line[0] == '=';
        // "=12 F5" skips "=" and the digits and leaves "F5"; "= F5" has no id and gives the same.
        std::size_t at = 1;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;  // an id
        m_text = TrimBridgeText(line.substr(at));
        return Step::More;
    }
    if (line.empty()) return Step::Done;  // a blank line ends the answer
    m_text += '\n';
    m_text += TrimBridgeText(line);
    return Step::More;
}

std::string TrimBridgeText(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string PrintableBridgeText(const std::string& text) {
    std::string out;
    // The cast keeps UTF-8 bytes from 0x80 up: as a signed char they would be negative, pass for
    // control characters and turn into blanks.
    for (const char c : text.substr(0, 80)) out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    return out;
}

int BridgeMoveOfText(const std::string& text) {
    std::string lower;
    for (const char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c | 0x20 : c);
    if (lower == "pass" || lower == "pa") return kBridgePass;
    const int square = BridgeSquareOf(lower);
    return square >= 0 ? square : -2;
}

namespace {

// A decimal number, all of the text; false otherwise.
bool ReadNumber(const std::string& text, double& value) {
    // strtod stops at once on an empty text, where *end is already the terminator, so without this
    // test it would read as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end != nullptr && *end == '\0';
}

}  // namespace

CBridgeAnswer ReadNboardMove(const std::string& line) {
    CBridgeAnswer result;
    std::string rest = TrimBridgeText(line.size() > 3 ? line.substr(3) : std::string());
    for (char& c : rest)
        if (c == '/') c = ' ';
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < rest.size()) {
        const std::size_t end = rest.find(' ', at);
        const std::string field = rest.substr(at, end == std::string::npos ? end : end - at);
        if (!field.empty()) fields.push_back(field);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    result.m_text = fields.empty() ? std::string() : PrintableBridgeText(fields[0]);
    const int move = fields.empty() ? -2 : BridgeMoveOfText(fields[0]);
    if (move == -2) return result;
    result.m_square = move;
    result.m_kind = move == kBridgePass ? CBridgeAnswer::Kind::Pass : CBridgeAnswer::Kind::Move;
    double value = 0;
    // An evaluation that is absent or unreadable leaves the move valid, only with m_hasValue
    // false.
    if (fields.size() >= 2 && ReadNumber(fields[1], value)) {
        result.m_hasValue = true;
        result.m_value = value;
    }
    return result;
}

}  // namespace orvalis::bridge
