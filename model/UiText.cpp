// UiText: the hook that translates the texts the user sees, identity until the program sets it.
#include "model/UiText.h"

#include <atomic>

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

