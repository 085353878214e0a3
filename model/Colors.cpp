// Square texts.
#include "Colors.h"

#include <cstdio>

namespace {
// The column is base + x as a character code: 96 + 6 is 'f', so x = 6, y = 5 gives "f5".
std::string Format(int base, int x, int y) {
    char text[32];
    std::snprintf(text, sizeof text, "%c%d", base + x, y);
    return text;
}
}  // namespace

std::string SquareText(int x, int y) {
    return Format(96, x, y);
}
std::string SquareTextUpper(int x, int y) {
    return Format(64, x, y);
}
