// TextLineReader: reads a file the way a C text-mode fgets with a fixed buffer does on the
// platform the record formats come from: CR LF becomes LF, and a line longer than the limit
// comes back in pieces. Never reads past its limit, whatever the file holds.
#pragma once

#include <cstdio>
#include <string>

class TextLineReader {
public:
    // limit: the most characters one read returns (255 for records, 511 for joseki files).
    TextLineReader(std::FILE* file, std::size_t limit) : m_file(file), m_limit(limit) {}

    // The next piece of at most `limit` characters, ending after the first LF if one came
    // within the limit. false at the end of the file when nothing was read.
    bool ReadLine(std::string& line);

private:
    std::FILE* m_file;
    std::size_t m_limit;
    int m_pending = EOF;  // a character read ahead and not yet returned
};

// Owns a FILE* opened in binary mode; closes it when it goes.
class CFile {
public:
    CFile(const std::string& path, const char* mode) : m_file(std::fopen(path.c_str(), mode)) {}
    ~CFile() {
        if (m_file) std::fclose(m_file);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    explicit operator bool() const { return m_file != nullptr; }
    std::FILE* get() const { return m_file; }
    // Closes now; false when the stream reported an error (write failures show up here).
    bool Close() {
        if (!m_file) return false;
        const bool ok = std::ferror(m_file) == 0;
        const bool closed = std::fclose(m_file) == 0;
        m_file = nullptr;
        return ok && closed;
    }

private:
    std::FILE* m_file;
};
