// CTextLineReader: CR LF folding and the per-read limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/CFile.h"
#include "model/CTextLineReader.h"

namespace {

std::vector<std::string> ReadAll(const std::string& bytes, std::size_t limit) {
    // The stream reads straight from the string's buffer, so bytes must outlive it. The cast only
    // meets the signature, since "rb" never writes.
    std::FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    CTextLineReader reader(f, limit);
    std::vector<std::string> lines;
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    std::fclose(f);
    return lines;
}

TEST(CTextLineReader, Cases) {
    struct Case {
        const char* name;
        std::string bytes;
        // Counted after folding: "abc\r\n" is five bytes but fits a limit of 4 as "abc\n". With a
        // limit of 3 the line end comes alone in the next read.
        std::size_t limit;
        // A piece without "\n" is either a line cut at the limit or the unfinished last line.
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"LF", "ab\ncd\n", 10, {"ab\n", "cd\n"}},
        {"CR LF folded", "ab\r\ncd\r\n", 10, {"ab\n", "cd\n"}},
        {"last line without end", "ab\ncd", 10, {"ab\n", "cd"}},
        {"lone CR kept", "a\rb\n", 10, {"a\rb\n"}},
        {"long line in pieces", "abcdefg\n", 3, {"abc", "def", "g\n"}},
        {"line end exactly at the limit", "abc\r\nd", 4, {"abc\n", "d"}},
        {"CR LF across the limit", "abc\r\n", 3, {"abc", "\n"}},
        {"empty file", "", 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadAll(c.bytes, c.limit), c.lines);
    }
}

}  // namespace
