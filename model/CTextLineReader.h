// CTextLineReader: reads a file the way a C text-mode fgets with a fixed buffer does on the
// platform the record formats come from: CR LF becomes LF, and a line longer than the limit
// comes back in pieces. Never reads past its limit, whatever the file holds.
#pragma once

#include <cstdio>
#include <string>

class CTextLineReader {
public:
    // limit: the most characters one read returns (255 for records, 511 for joseki files).
    CTextLineReader(std::FILE* file, std::size_t limit) : m_file(file), m_limit(limit) {}

    // The next piece of at most `limit` characters, ending after the first LF if one came
    // within the limit. false at the end of the file when nothing was read.
    bool ReadLine(std::string& line);
    // A read failed (an I/O error, or a stream that cannot be read at all): what came back may
    // be cut anywhere and must not be taken for the file's text.
    bool Failed() const { return std::ferror(m_file) != 0; }

private:
    std::FILE* m_file;
    std::size_t m_limit;
    int m_pending = EOF;  // a character read ahead and not yet returned
};
