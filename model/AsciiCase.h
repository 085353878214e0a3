// ASCII-only case folding for file names, names read from files and square letters: bytes of
// other encodings (code page 932 lead bytes included) pass unchanged.
#pragma once

#include <string_view>

constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Equal when ASCII capitals are folded; nothing else is.
constexpr bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

// `text` ends with `suffix`, ASCII capitals folded.
constexpr bool EndsWithNoCaseAscii(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsNoCaseAscii(text.substr(text.size() - suffix.size()), suffix);
}
