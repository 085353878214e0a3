// Host side of the plug-in contracts.
#include "players/PluginContract.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "encoding/Cp932.h"
#include "engine/Layouts.h"
#include "model/CBoard.h"
#include "model/SquareText.h"
#include "players/contract/BtlInterface.h"
#include "players/contract/RvsInterface.h"

namespace {

// Names and messages are cut as code page 932 bytes with CutCp932. The value text is cut with a
// plain substr before its conversion to UTF-8.
constexpr std::size_t kNameBytes = 255;
constexpr std::size_t kMessageBytes = 255;
constexpr std::size_t kValueChars = 31;

}  // namespace

int KindOf(std::string_view path) {
    if (EndsWithNoCaseAscii(path, ".btl")) return PLAYER_THINKLIB;
    if (EndsWithNoCaseAscii(path, ".rvs")) return PLAYER_ROUTINE;
    return PLAYER_STANDARD;
}

bool AcceptsRoutine(const CPluginLibrary& library) {
    if (!library.Symbol("RvsThink")) return false;
    const auto version = library.Find<RvsVersionProc>("RvsVersion");
    if (!version) return false;
    const int v = version();
    // Version 100 passes without RvsInfo, and PluginName then supplies a fixed name; version 101
    // without it is refused.
    if (v > 103) return false;
    return v <= 100 || library.Symbol("RvsInfo") != nullptr;
}

bool AcceptsThinkLibrary(const CPluginLibrary& library) {
    if (!library.Symbol("btl_think") || !library.Symbol("btl_about") || !library.Symbol("btl_name"))
        return false;
    if (library.Symbol("btl_catchdata")) return false;
    // The version is asked last, so a library refused for its exports has none of its entry points
    // called.
    const auto version = library.Find<BtlVersionProc>("btl_version");
    return version && version() < 102;
}

bool Accepts(const CPluginLibrary& library, int kind) {
    if (kind == PLAYER_ROUTINE) return AcceptsRoutine(library);
    if (kind == PLAYER_THINKLIB) return AcceptsThinkLibrary(library);
    return false;
}

std::string PluginName(const CPluginLibrary& library, int kind) {
    const char* name = nullptr;
    if (kind == PLAYER_THINKLIB) {
        if (const auto proc = library.Find<BtlNameProc>("btl_name")) name = proc();
    } else {
        const auto proc = library.Find<RvsInfoProc>("RvsInfo");
        if (!proc) return "RVS(noname)";
        name = proc();
    }
    // A string_view must not be built from a null pointer, so a null name becomes an empty view.
    // The view still points into the library's own memory until the return copies it.
    std::string_view text = name ? std::string_view(name) : std::string_view();
    text = CutCp932(text, kNameBytes);
    if (kind == PLAYER_ROUTINE) text = text.substr(0, FindBarCp932(text));
    return std::string(text);
}

std::string MakePositionString(const CBoard& board, int color) {
    // The braces make a string of exactly these two characters; with parentheses the first would
    // be taken as a repeat count. Any color but WHITE gives '*'.
    return std::string{color == WHITE ? '0' : '*', '|'} + PositionSquares(board);
}

std::array<unsigned char, 64> MakeThinkBoard(const CBoard& board) {
    std::array<unsigned char, 64> bytes{};
    orvalis::engine::ToThinkBytes(bytes.data(), DiscsOf(board));
    return bytes;
}

CRoutineReply DecodeRoutineReply(const char* reply) {
    CRoutineReply decoded;
    if (!reply) {
        decoded.tail = "ERROR(null pointer returned)";
        return decoded;
    }
    // Look at no byte past the terminating NUL.
    if (!reply[0] || !reply[1] || !reply[2]) return decoded;
    decoded.x = ColumnOfLetter(reply[0]);
    decoded.y = RowOfDigit(reply[1]);
    // The third character is skipped whatever it is: "F5|good|1.5" leaves "good|1.5", and "F5|"
    // leaves an empty tail.
    decoded.tail = reply + 3;
    return decoded;
}

std::string NormaliseReplyTail(std::string_view tail) {
    // The bar is looked for before the conversion, because the second byte of a double-byte
    // character can equal '|' in code page 932. Without a bar, substr takes the whole tail as the
    // message.
    const std::size_t bar = FindBarCp932(tail);
    std::string out = Cp932ToUtf8(CutCp932(tail.substr(0, bar), kMessageBytes));
    if (bar != std::string_view::npos) {
        out += '|';
        out += Cp932ToUtf8(tail.substr(bar + 1, kValueChars));
    }
    return out;
}

CReplyParts SplitReply(std::string_view tail) {
    CReplyParts parts;
    // A plain byte search is enough here: in UTF-8 no byte of a multi-byte character equals '|'.
    const std::size_t bar = tail.find('|');
    parts.message = std::string(tail.substr(0, bar));
    if (bar == std::string_view::npos) return parts;
    std::string_view value = tail.substr(bar + 1);
    while (!value.empty() && (value[0] == ' ' || (value[0] >= '\t' && value[0] <= '\r')))
        value.remove_prefix(1);
    // from_chars accepts a minus but no plus, so the plus is removed by hand. The second test
    // keeps "+-5" at 0, which would otherwise be read as -5.
    if (!value.empty() && value[0] == '+') {
        value.remove_prefix(1);
        if (!value.empty() && value[0] == '-') return parts;
    }
    double number = 0;
    // Reading stops at the first character that cannot continue the number, so "1.5abc" gives 1.5.
    const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large for a double: the C library answers HUGE_VAL, with its sign.
        number = value[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return parts;
    }
    // Converting a double beyond float's range is undefined, so such values become infinities
    // first: 1e39 gives +infinity. A NaN fails both comparisons and reaches the plain cast.
    constexpr double kMax = std::numeric_limits<float>::max();
    if (number > kMax)
        parts.value = std::numeric_limits<float>::infinity();
    else if (number < -kMax)
        parts.value = -std::numeric_limits<float>::infinity();
    else
        parts.value = static_cast<float>(number);
    return parts;
}
