// A stdio stream that hands out the given pieces, one per read, and then fails as a disk or a
// directory does (glibc's fopencookie): readers are tested against read errors with it.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Closed with fclose like any stream. Pieces must not be empty (an empty read is the end).
inline std::FILE* OpenFailingStream(std::vector<std::string> pieces) {
    struct CCookie {
        std::vector<std::string> pieces;
        std::size_t next = 0;
    };
    cookie_io_functions_t io{};
    io.read = [](void* cookie, char* buffer, std::size_t size) -> ssize_t {
        auto* self = static_cast<CCookie*>(cookie);
        if (self->next == self->pieces.size()) {
            errno = EIO;
            return -1;
        }
        std::string& piece = self->pieces[self->next];
        const std::size_t count = std::min(size, piece.size());
        std::memcpy(buffer, piece.data(), count);
        piece.erase(0, count);
        if (piece.empty()) ++self->next;
        return static_cast<ssize_t>(count);
    };
    io.close = [](void* cookie) {
        delete static_cast<CCookie*>(cookie);
        return 0;
    };
    // The cookie crosses into the C library, which hands it back to close.
    return fopencookie(new CCookie{std::move(pieces)}, "rb", io);
}

}  // namespace testsupport
