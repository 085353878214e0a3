// CPluginLibrary: one loaded plug-in file (a shared library), unloaded when it goes.
// Loading the same file twice gives two uses of one loaded module, as the platform counts them.
#pragma once

#include <string>

class CPluginLibrary {
public:
    CPluginLibrary() = default;
    ~CPluginLibrary() { Unload(); }
    CPluginLibrary(const CPluginLibrary&) = delete;
    CPluginLibrary& operator=(const CPluginLibrary&) = delete;
    CPluginLibrary(CPluginLibrary&& other) noexcept : m_handle(other.m_handle) {
        other.m_handle = nullptr;
    }
    CPluginLibrary& operator=(CPluginLibrary&& other) noexcept;

    // Loads by path (resolving every symbol now, keeping them local to the module).
    bool Load(const std::string& path);
    // Loads a library named without a directory: the file of that name in programDir, its
    // letter case ignored (the first spelling in byte order when there are several), else
    // whatever the platform's own library search finds for the name.
    bool LoadByBareName(const std::string& programDir, const std::string& name);
    void Unload();
    bool IsLoaded() const { return m_handle != nullptr; }
    // The export of that name, or null.
    void* Symbol(const char* name) const;
    template <typename Proc>
    Proc Find(const char* name) const {
        return reinterpret_cast<Proc>(Symbol(name));
    }

private:
    void* m_handle = nullptr;
};
