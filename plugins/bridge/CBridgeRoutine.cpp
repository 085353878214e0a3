// The bridge routine: move requests answered by the external engine.
#include "plugins/bridge/CBridgeRoutine.h"

#include <cstdio>

#include "encoding/Cp932.h"
#include "engine/Square.h"

namespace orvalis::bridge {

namespace {

// The message and value keep to the contract's limits: 255 bytes without '|', 31 characters.
std::string ReplyText(const std::string& square, const std::string& messageUtf8, double value) {
    std::string message = Utf8ToCp932(messageUtf8);
    for (std::size_t bar = FindBarCp932(message); bar != std::string::npos;
         bar = FindBarCp932(message))
        message[bar] = '/';
    message = std::string(CutCp932(message, 255));
    char number[32];
    std::snprintf(number, sizeof number, "%f", value);
    return square + "|" + message + "|" + number;
}

}  // namespace

CBridgeRoutine::CBridgeRoutine(std::string group) : m_group(std::move(group)) {}

void CBridgeRoutine::LoadSettings() {
    ReadBridgeSettings(m_group, m_settings);
}

std::string CBridgeRoutine::Label() const {
    if (!m_settings.m_name.empty()) return m_settings.m_name;
    if (!m_engine.EngineName().empty()) return m_engine.EngineName();
    return m_group;
}

const char* CBridgeRoutine::Info() {
    const std::string name = m_settings.m_name.empty() ? m_group : m_settings.m_name;
    return m_info.Set(std::string(CutCp932(Utf8ToCp932(name), 255)));
}

int CBridgeRoutine::Init() {
    // The settings may have changed in the dialog of another load since this one read them.
    if (m_connections == 0) LoadSettings();
    ++m_connections;
    return 1;
}

void CBridgeRoutine::Finish() {
    if (m_connections > 0) --m_connections;
    if (m_connections == 0) m_engine.Stop();
}

const char* CBridgeRoutine::Think(const char* position) {
    CBridgeBoard board;
    int side = kBridgeBlack;
    if (!DecodeBridgePosition(position, board, side)) return nullptr;
    const CBridgeAnswer answer = m_engine.Ask(m_settings, board, side);
    const std::string label = Label();
    switch (answer.m_kind) {
        case CBridgeAnswer::Kind::Failed:
            if (!answer.m_error.empty())
                return m_reply.Set(ReplyText("_/", label + ": " + answer.m_error, 0));
            return m_reply.Set(
                ReplyText("_/", label + ": 手として読めない応答です「" + answer.m_text + "」", 0));
        case CBridgeAnswer::Kind::Pass:
            return m_reply.Set(ReplyText("_/", label + ": 打てる手があるのにパスしました", 0));
        case CBridgeAnswer::Kind::Move:
            break;
    }
    const std::string square = engine::SquareNameUpper(answer.m_square);
    // An illegal square is passed on as it is: the host reports it as the routine's error.
    std::string message = label;
    if (answer.m_hasValue) {
        char value[32];
        std::snprintf(value, sizeof value, "%.2f", answer.m_value);
        message += "  ";
        message += value;
    }
    return m_reply.Set(ReplyText(square, message, answer.m_hasValue ? answer.m_value : 0));
}

}  // namespace orvalis::bridge
