// ReplaceFileContents: a temporary file in the target's folder, flushed to the disk, then
// renamed over the target. POSIX and Windows differ in creating, syncing and replacing.
#include "records/ReplaceFile.h"

#include <cstdio>
#include <filesystem>
#include <random>

#if defined(_WIN32)
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;

// A name in the target's folder; hidden on POSIX and fixed in length, so that it fits
// wherever the target's own name fits and never matches "*.kif".
std::string TemporaryName(const fs::path& folder, std::mt19937& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".orvalis-save-";
    for (int i = 0; i < 8; ++i) name += kLetters[random() % (sizeof kLetters - 1)];
    return (folder / name).string();
}

#if defined(_WIN32)

// What the new file takes over from the one it replaces: nothing the rename does not keep.
struct CTarget {};

// false when something other than a regular file has the name.
bool InspectTarget(const std::string& target, CTarget&) {
    std::error_code error;
    return !fs::exists(target, error) || fs::is_regular_file(target, error);
}

bool WriteTemporary(const fs::path& folder, std::string_view bytes, const CTarget&,
                    std::string& temporary) {
    std::mt19937 random(std::random_device{}());
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kNameAttempts && file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = TemporaryName(folder, random);
        // CREATE_NEW fails on a taken name instead of writing into someone else's file.
        file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    while (ok && !bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        ok = WriteFile(file, bytes.data(), chunk, &written, nullptr) != 0 && written > 0;
        bytes.remove_prefix(written);
    }
    ok = ok && FlushFileBuffers(file) != 0;
    ok = CloseHandle(file) != 0 && ok;
    if (!ok) DeleteFileA(temporary.c_str());
    return ok;
}

bool ReplaceTarget(const std::string& temporary, const std::string& target) {
    // rename refuses an existing target on Windows; MoveFileEx replaces it in one step.
    return MoveFileExA(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void SyncFolder(const fs::path&) {}  // MOVEFILE_WRITE_THROUGH has written the rename

#else

struct CTarget {
    bool exists = false;
    mode_t mode = 0;  // its permission bits
};

bool InspectTarget(const std::string& target, CTarget& info) {
    struct stat status {};
    if (::stat(target.c_str(), &status) != 0) return errno == ENOENT;
    if (!S_ISREG(status.st_mode)) return false;
    info.exists = true;
    info.mode = status.st_mode & 07777;
    return true;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Created with 0666 so that the umask applies as to any new file (mkstemp would give 0600);
// a replaced file's permission bits are copied, since saving must not change them.
bool WriteTemporary(const fs::path& folder, std::string_view bytes, const CTarget& target,
                    std::string& temporary) {
    std::mt19937 random(std::random_device{}());
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        temporary = TemporaryName(folder, random);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    bool ok = !target.exists || ::fchmod(fd, target.mode) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

bool ReplaceTarget(const std::string& temporary, const std::string& target) {
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

// The rename itself is on the disk only once the folder is.
void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

#endif

}  // namespace

bool ReplaceFileContents(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    fs::path target(path);
    // A link is followed, so that the file it names is replaced and the link stays a link.
    std::error_code error;
    if (fs::is_symlink(target, error) && fs::exists(target, error)) {
        target = fs::canonical(target, error);
        if (error) return false;
    }
    const std::string targetName = target.string();
    CTarget info;
    if (!InspectTarget(targetName, info)) return false;
    std::string temporary;
    if (!WriteTemporary(target.parent_path(), bytes, info, temporary)) return false;
    if (!ReplaceTarget(temporary, targetName)) {
        std::remove(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());
    return true;
}
