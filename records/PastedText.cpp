// Folding pasted text to the ASCII the readers know.
#include "records/PastedText.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

std::string FoldPastedText(std::string_view text, bool* changed) {
    bool folded = false;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
        folded = true;
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        if (i + 2 < text.size()) {
            // U+FF01..U+FF5E, the full-width forms of "!".."~", are EF BC 81..EF BC BF and
            // EF BD 80..EF BD 9E in UTF-8.
            const unsigned lead = byte(0), second = byte(1), third = byte(2);
            if (lead == 0xEF && second == 0xBC && third >= 0x81 && third <= 0xBF) {
                out.push_back(static_cast<char>('!' + (third - 0x81)));
                i += 3;
                folded = true;
                continue;
            }
            if (lead == 0xEF && second == 0xBD && third >= 0x80 && third <= 0x9E) {
                out.push_back(static_cast<char>('`' + (third - 0x80)));
                i += 3;
                folded = true;
                continue;
            }
            // U+3000, the ideographic space.
            if (lead == 0xE3 && second == 0x80 && third == 0x80) {
                out.push_back(' ');
                i += 3;
                folded = true;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    if (changed) *changed = folded;
    return out;
}
