// Fuzz target: any bytes as an engine's output, arriving in reads of a size the first byte
// chooses, cut into lines and read as GTP answers and NBoard move lines: no line or answer
// grows past its limit, and every move read is a square or a pass.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "plugins/bridge/CBridgeAnswer.h"
#include "plugins/bridge/CBridgeGame.h"

using orvalis::bridge::BridgeMoveOfText;
using orvalis::bridge::CBridgeAnswer;
using orvalis::bridge::CBridgeLineBuffer;
using orvalis::bridge::CGtpAnswerReader;
using orvalis::bridge::kBridgeAnswerBytes;
using orvalis::bridge::kBridgePass;
using orvalis::bridge::ReadNboardMove;
using orvalis::bridge::TrimBridgeText;

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// Shown in messages: short and without control characters.
void CheckPrintable(const std::string& text) {
    Check(text.size() <= 80);
    for (const char c : text) Check(static_cast<unsigned char>(c) >= 0x20);
}

struct CReaders {
    CGtpAnswerReader gtp;
    std::size_t gtpBytes = 0;  // what the current GTP answer has been given

    void Take(const std::string& line) {
        Check(line.size() <= CBridgeLineBuffer::kMaxLine);
        Check(line.find('\n') == std::string::npos);
        gtpBytes += line.size() + 1;
        const CGtpAnswerReader::Step step = gtp.Take(line);
        Check(gtp.Text().size() <= gtpBytes);
        Check(gtp.Text().size() <= kBridgeAnswerBytes);
        if (step != CGtpAnswerReader::Step::More) {
            if (step == CGtpAnswerReader::Step::Done) Check(gtp.Started());
            gtp = CGtpAnswerReader();
            gtpBytes = 0;
        }

        const int move = BridgeMoveOfText(TrimBridgeText(line));
        Check(move >= -2 && move <= 63);
        if (TrimBridgeText(line).rfind("===", 0) != 0) return;
        const CBridgeAnswer answer = ReadNboardMove(TrimBridgeText(line));
        CheckPrintable(answer.m_text);
        switch (answer.m_kind) {
            case CBridgeAnswer::Kind::Move:
                Check(answer.m_square >= 0 && answer.m_square <= 63);
                break;
            case CBridgeAnswer::Kind::Pass:
                Check(answer.m_square == kBridgePass);
                break;
            case CBridgeAnswer::Kind::Failed:
                Check(!answer.m_hasValue);
                break;
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t chunk = std::size_t{data[0]} + 1;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const std::size_t length = size - 1;
    CBridgeLineBuffer lines;
    CReaders readers;
    std::string line;
    for (std::size_t at = 0; at < length; at += chunk) {
        lines.Append(bytes + at, length - at < chunk ? length - at : chunk);
        while (lines.Next(line)) readers.Take(line);
    }
    if (lines.Last(line)) readers.Take(line);
    Check(!lines.Next(line));
    return 0;
}
