// ReplaceFileContents: a temporary file in the target's folder, flushed to the disk, then
// renamed over the target; temporary files that saves killed before had left behind are
// removed first. POSIX and Windows differ in creating, syncing, replacing and cleaning up. On
// Linux the temporary file has no name until it is complete (O_TMPFILE), so a killed save
// leaves nothing behind at all where the file system allows that.
#include "records/ReplaceFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string_view>

#if defined(_WIN32)
#define NOMINMAX
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace fs = std::filesystem;

namespace {

constexpr int kNameAttempts = 100;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kTemporaryPrefix = ".orvalis-save-";
constexpr std::size_t kTemporaryLetters = 8;
// A temporary file of this pattern untouched for this long belongs to no running save: a save
// writes a few kilobytes and renames its file at once.
constexpr auto kStaleAfter = std::chrono::minutes(10);

// A name in the target's folder; hidden on POSIX and fixed in length, so that it fits
// wherever the target's own name fits and never matches "*.kif".
std::string TemporaryName(const fs::path& folder, std::mt19937& random) {
    std::string name(kTemporaryPrefix);
    for (std::size_t i = 0; i < kTemporaryLetters; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return (folder / name).string();
}

// Whether a file name is one TemporaryName makes: the prefix and exactly eight of its letters.
bool IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporaryLetters ||
        name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix)
        return false;
    return name.substr(kTemporaryPrefix.size()).find_first_not_of(kLetters) ==
           std::string_view::npos;
}

bool RemoveIfStale(const fs::path& file);

// Removes the temporary files of saves that were killed before they renamed theirs. Never one
// that a running save still uses: see RemoveIfStale.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, error);
    for (const fs::directory_iterator end; !error && it != end; it.increment(error))
        if (IsTemporaryName(it->path().filename().string())) RemoveIfStale(it->path());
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
                    std::string& temporary, int& fd) {
    fd = -1;  // the file is closed here: Windows cannot rename an open one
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

// A running save holds its file open without sharing, so deleting it fails; the age is checked
// as well.
bool RemoveIfStale(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(file, error))) return false;
    const auto changed = fs::last_write_time(file, error);
    if (error || fs::file_time_type::clock::now() - changed < kStaleAfter) return false;
    return DeleteFileA(file.string().c_str()) != 0;
}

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

// An unnamed file in the folder (Linux' O_TMPFILE), -1 where the file system or the kernel has
// none; then `unsupported` is set and a named file is made instead.
int OpenUnnamed(const fs::path& folder, bool& unsupported) {
    unsupported = true;
#if defined(O_TMPFILE)
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) unsupported = false;
    return fd;
#else
    (void)folder;
    return -1;
#endif
}

// Gives the unnamed file behind fd a temporary name in the folder.
bool LinkUnnamed(int fd, const fs::path& folder, std::string& temporary) {
    std::mt19937 random(std::random_device{}());
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = TemporaryName(folder, random);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

// A named temporary file, for file systems without unnamed ones.
int OpenNamed(const fs::path& folder, std::string& temporary) {
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = TemporaryName(folder, random);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Locks the open temporary file (so that no other save takes it for a stale one until it is
// renamed), gives it the replaced file's permission bits and writes and syncs the bytes.
bool FillTemporary(int fd, std::string_view bytes, const CTarget& target) {
    return ::flock(fd, LOCK_EX) == 0 && (!target.exists || ::fchmod(fd, target.mode) == 0) &&
           WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// The temporary file, written and synced, with a name in the folder, and still open (fd) and
// locked until it is renamed. Created with 0666 so that the umask applies as to any new file
// (mkstemp would give 0600); a replaced file's permission bits are copied, since saving must
// not change them.
bool WriteTemporary(const fs::path& folder, std::string_view bytes, const CTarget& target,
                    std::string& temporary, int& fd) {
    bool unsupported = false;
    fd = OpenUnnamed(folder, unsupported);
    if (fd >= 0) {
        // Named only once it is complete: a save killed before leaves nothing behind.
        if (!FillTemporary(fd, bytes, target)) {
            ::close(fd);
            fd = -1;
            return false;
        }
        if (LinkUnnamed(fd, folder, temporary)) return true;
        // No way to name it (no /proc): written again as a named file.
        ::close(fd);
        unsupported = true;
    }
    if (!unsupported) return false;
    fd = OpenNamed(folder, temporary);
    if (fd < 0) return false;
    if (FillTemporary(fd, bytes, target)) return true;
    ::unlink(temporary.c_str());
    ::close(fd);
    fd = -1;
    return false;
}

bool ReplaceTarget(const std::string& temporary, const std::string& target) {
    return std::rename(temporary.c_str(), target.c_str()) == 0;
}

// A temporary file of our pattern is a killed save's when it is a regular file of this user,
// unchanged for kStaleAfter, and no save holds its lock (a running save locks its file from
// creation to rename). The name is removed only if it still names the file that was checked.
bool RemoveIfStale(const fs::path& file) {
    // Only a regular file is opened at all: opening a device or a pipe may do something.
    struct stat named {};
    if (::lstat(file.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    bool stale = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
                 opened.st_uid == ::geteuid() &&
                 std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(opened.st_mtime) >=
                     kStaleAfter &&
                 ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    stale = stale && ::lstat(file.c_str(), &named) == 0 && named.st_dev == opened.st_dev &&
            named.st_ino == opened.st_ino;
    const bool removed = stale && ::unlink(file.c_str()) == 0;
    ::close(fd);
    return removed;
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

void CloseTemporary(int fd) {
#if !defined(_WIN32)
    if (fd >= 0) ::close(fd);
#else
    (void)fd;
#endif
}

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
    RemoveStaleTemporaries(target.parent_path());
    std::string temporary;
    int fd = -1;
    if (!WriteTemporary(target.parent_path(), bytes, info, temporary, fd)) return false;
    const bool replaced = ReplaceTarget(temporary, targetName);
    if (!replaced) std::remove(temporary.c_str());
    CloseTemporary(fd);
    if (replaced) SyncFolder(target.parent_path());
    return replaced;
}
