// The code page 932 helper: conversions and the "|" search over double-byte characters.
#include <gtest/gtest.h>

#include "Cp932.h"

namespace {

// Runs tables of short texts through the code page 932 conversions, the bar search and the two
// cutters. Readable literals are UTF-8, while 932 text is spelled out as byte escapes. The later
// tests rest on one property of 932: the second byte of a character can equal the code of "|", so
// text has to be walked character by character from its start.
TEST(Cp932, RoundTrip) {
    const char* texts[] = {"定石通りです|0.00", "ﾊﾞｰｼﾞｮﾝ情報 - Rilo", "対局者設定> ", "plain", ""};
    for (const char* text : texts) EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(text)), text) << text;
    EXPECT_EQ(Utf8ToCp932("互角です"), "\x8C\xDD\x8A\x70\x82\xC5\x82\xB7");
}

TEST(Cp932, BadInputIsReplaced) {
    // The four bytes of the character give one "?", not four.
    EXPECT_EQ(Utf8ToCp932("a\xF0\x9F\x98\x80z"), "a?z");  // no such character in 932
    EXPECT_EQ(Utf8ToCp932("a\xFFz"), "a?z");              // not UTF-8
    // Towards UTF-8 the replacement is U+FFFD, the three bytes EF BF BD, instead of "?".
    EXPECT_EQ(Cp932ToUtf8("a\x82"), "a\xEF\xBF\xBD");     // lead byte at the end
    EXPECT_EQ(Cp932ToUtf8("\xA0z"), "\xEF\xBF\xBDz");     // not a 932 byte
}

TEST(Cp932, BarSearchStepsOverDoubleByteCharacters) {
    struct Case {
        const char* text;
        std::size_t bar;
    };
    // In the second case 83 7C is one character, so the search steps from 0 to 2 and finds the
    // real bar there. A lead byte with nothing after it ends the search without a match.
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

}  // namespace
