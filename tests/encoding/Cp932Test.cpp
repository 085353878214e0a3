// The code page 932 helper: conversions, the "|" search over double-byte characters and the
// cutters that keep whole characters.
#include <gtest/gtest.h>

#include "encoding/Cp932.h"

namespace {

TEST(Cp932, RoundTrip) {
    const char* texts[] = {"定石通りです|0.00", "ﾊﾞｰｼﾞｮﾝ情報 - Rilo", "対局者設定> ", "plain", ""};
    // Converting there and back hides an error that both directions share, so the check below also
    // fixes the exact bytes.
    for (const char* text : texts) EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text) << text;
    // Four characters give eight bytes, two each, and the 0x70 shows that a second byte can lie in
    // the ASCII range.
    EXPECT_EQ(Utf8ToCp932("互角です"), "\x8C\xDD\x8A\x70\x82\xC5\x82\xB7");
}

TEST(Cp932, BadInputIsReplaced) {
    // The four UTF-8 bytes of the one character give a single "?", not one per byte.
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80z"), "a?z");  // no such character in 932
    EXPECT_EQ(Utf8ToCp932("a\xFFz"), "a?z");              // not UTF-8
    // EF BF BD is U+FFFD, the Unicode replacement character, in UTF-8.
    EXPECT_EQ(Cp932ToUtf8("a\x82"), "a\xEF\xBF\xBD");     // lead byte at the end
    EXPECT_EQ(Cp932ToUtf8("\xA0z"), "\xEF\xBF\xBDz");     // not a 932 byte
}

TEST(Cp932, BarSearchStepsOverDoubleByteCharacters) {
    struct Case {
        const char* text;
        // Byte offset of the bar, not a character count; npos when there is none.
        std::size_t bar;
    };
    const Case cases[] = {
        {"ab|c", 2},
        {"\x83\x7C|x", 2},  // "ポ" ends in the "|" code
        {"\x83\x7C", std::string_view::npos},
        {"\xB1|", 1},  // half-width katakana is one byte
        {"\x83", std::string_view::npos},
        {"", std::string_view::npos},
    };
    for (const Case& c : cases) EXPECT_EQ(FindBarCp932(c.text), c.bar) << c.text;
}

TEST(Cp932, CuttersKeepWholeCharacters) {
    struct Case {
        const char* label;
        std::string_view (*cut)(std::string_view, std::size_t);
        // Owns the bytes, so the view returned by the cutter stays valid while the case is
        // checked.
        std::string text;
        std::size_t maxBytes;
        std::string kept;
    };
    // With the 3-byte character these make 7 bytes, over the limit of 6, so only the four letters
    // stay.
    const std::string a4(4, 'a');
    // The "b" after the 4-byte character is a separate literal because \x80b would be read as one
    // hex escape.
    const Case cases[] = {
        {"short enough", CutUtf8, "abc", 3, "abc"},
        {"plain bytes", CutUtf8, "abcdef", 4, "abcd"},
        {"3-byte character fits", CutUtf8, "a\xE5\xAE\x9A", 4, "a\xE5\xAE\x9A"},
        {"3-byte character would end past the limit", CutUtf8, a4 + "\xE5\xAE\x9A", 6, a4},
        {"4-byte character", CutUtf8,
         "a\xF0\x9F\x98\x80"
         "b",
         4, "a"},
        {"nothing fits", CutUtf8, "\xE5\xAE\x9A", 2, ""},
        {"a stray continuation byte counts alone", CutUtf8, "\x80\x80\x80", 2, "\x80\x80"},
        {"limit 0", CutUtf8, "a", 0, ""},
        {"empty", CutUtf8, "", 0, ""},
        {"double-byte character fits", CutCp932, "a\x92\xE8", 3, "a\x92\xE8"},
        {"double-byte character would end past the limit", CutCp932, "ab\x92\xE8", 3, "ab"},
        {"its second byte may be |", CutCp932, "\x83\x7C\x83\x7C", 3, "\x83\x7C"},
        {"half-width katakana is one byte", CutCp932, "\xB1\xB2\xB3", 2, "\xB1\xB2"},
    };
    for (const Case& c : cases) {
        const std::string_view kept = c.cut(c.text, c.maxBytes);
        EXPECT_EQ(kept, c.kept) << c.label;
        // Equal contents could also come from a copy; comparing the pointers rules that out, even
        // where nothing is kept.
        EXPECT_EQ(kept.data(), c.text.data()) << c.label << ": a start of the text itself";
    }
}

}  // namespace
