// UiText: the hook that translates the texts the user sees, identity until the program sets it.
#include "model/UiText.h"

#include <atomic>
#include <vector>

namespace {

std::atomic<UiTranslateHook> g_hook{nullptr};

}  // namespace

void SetUiTranslateHook(UiTranslateHook hook) {
    g_hook.store(hook);
}

std::string UiText(const char* context, const char* source) {
    const UiTranslateHook hook = g_hook.load();
    return hook ? hook(context, source) : std::string(source);
}

std::string UiArgs(const std::string& pattern, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < values.size()) {
            text += values[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
