// CFile: a FILE* of a regular file opened for reading, closed when it goes.
#pragma once

#include <cstdio>
#include <string>

// Owns a FILE* opened for reading in binary mode; closes it when it goes. Only a regular file
// is opened: on POSIX fopen also opens a directory, a device or a pipe, whose reads then fail,
// block or never end, and a caller that took the open as "the file is there" would act on it.
class CFile {
public:
    explicit CFile(const std::string& path) : m_file(OpenRegularFile(path)) {}
    ~CFile() {
        if (m_file) std::fclose(m_file);
    }
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    explicit operator bool() const { return m_file != nullptr; }
    std::FILE* get() const { return m_file; }

    // The stream of a regular file opened for reading, or null (missing, unreadable, or not a
    // regular file).
    static std::FILE* OpenRegularFile(const std::string& path);

private:
    std::FILE* m_file;
};
