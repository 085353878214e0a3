// CPluginLibrary on dlopen (POSIX) and LoadLibrary (Windows).
#include "players/CPluginLibrary.h"

#include <filesystem>

#include "model/AsciiCase.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

CPluginLibrary& CPluginLibrary::operator=(CPluginLibrary&& other) noexcept {
    if (this != &other) {
        Unload();
        m_handle = other.m_handle;
        other.m_handle = nullptr;
    }
    return *this;
}

bool CPluginLibrary::Load(const std::string& path) {
    Unload();
    // A directory or a pipe of that name is no library; the loader would fail on a directory
    // and wait for ever on a pipe without a writer. A name with nothing behind it is left to
    // the loader, which may look for it elsewhere.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return false;
#if defined(_WIN32)
    m_handle = reinterpret_cast<void*>(LoadLibraryA(path.c_str()));
#else
    // A path without a slash would make dlopen search the library path instead.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    m_handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    return m_handle != nullptr;
}

bool CPluginLibrary::LoadByBareName(const std::string& programDir, const std::string& name) {
    Unload();
    std::string found;
    std::error_code error;
    if (!programDir.empty())
        for (std::filesystem::directory_iterator it(programDir, error), end; !error && it != end;
             it.increment(error)) {
            const std::string file = it->path().filename().string();
            if (EqualsNoCaseAscii(file, name) && (found.empty() || file < found)) found = file;
        }
    if (!found.empty() && Load((std::filesystem::path(programDir) / found).string())) return true;
#if defined(_WIN32)
    m_handle = reinterpret_cast<void*>(LoadLibraryA(name.c_str()));
#else
    m_handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
    return m_handle != nullptr;
}

void CPluginLibrary::Unload() {
    if (!m_handle) return;
#if defined(_WIN32)
    FreeLibrary(reinterpret_cast<HMODULE>(m_handle));
#else
    dlclose(m_handle);
#endif
    m_handle = nullptr;
}

void* CPluginLibrary::Symbol(const char* name) const {
    if (!m_handle) return nullptr;
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(m_handle), name));
#else
    return dlsym(m_handle, name);
#endif
}
