// UiText: marks a text the user sees where it is written, so that the desktop program can show it
// in the chosen language. Standard C++ only: the program sets the hook at start; without one
// (tests, command-line tools) every text stays exactly as written.
#pragma once

#include <string>

// Gives the text of `source` in the user's language; context names the place, as in the .ts
// files. Called from any thread, so it must be thread-safe.
using UiTranslateHook = std::string (*)(const char* context, const char* source);

// Sets the translation behind UiText (nullptr: the texts as written): the program at start, a
// plug-in when it first shows something. Each module (program, plug-in) has a hook of its own.
void SetUiTranslateHook(UiTranslateHook hook);

// `source` (a UTF-8 literal) in the user's language. lupdate finds these calls as translate().
std::string UiText(const char* context, const char* source);

// Marks a text for the translation files without translating it, for tables translated later
// with UiText (lupdate reads it as QT_TRANSLATE_NOOP); gives `source` itself.
#define UI_TEXT_NOOP(context, source) source

