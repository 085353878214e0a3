// Pasted text as Japanese input methods and other programs hand it over, made fit for the
// readers of board texts and transcripts: a leading UTF-8 byte-order mark dropped, full-width
// ASCII ("Ｆ５", "１．") folded to ASCII and the ideographic space to a blank.
#pragma once

#include <string>
#include <string_view>

// The folded text; `changed` (when given) says whether anything was dropped or folded. Bytes
// that are not one of those characters pass unchanged, broken UTF-8 included.
std::string FoldPastedText(std::string_view text, bool* changed = nullptr);

// A blank, tab or line end: what separates the words of a pasted text.
constexpr bool IsPastedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}
