// CNimboSettings: Nimbo's settings with their defaults, and their storage under the user's
// configuration (organisation "Tindwell", application "RVS", group "Nimbo").
#pragma once

#include <string>

#include "NimboSearch.h"

struct CNimboSettings {
    static constexpr std::size_t kMaxJosekiFile = 259;  // bytes of the joseki file name

    int m_depth = 5;
    int m_kansakiDepth = 12;
    int m_hisshoDepth = 14;
    bool m_showProgress = false;
    bool m_maemukiCut = false;
    bool m_useJoseki = false;
    bool m_clientJoseki = true;
    std::string m_josekiFile;

    NimboSearchSettings SearchSettings() const;
};

// Reads every stored value into `settings`; a value that is missing (or not a number) leaves
// its setting as it was. The file name is cut to kMaxJosekiFile bytes.
void ReadNimboSettings(CNimboSettings& settings);
// Writes all eight values; false when the store cannot be written.
bool WriteNimboSettings(const CNimboSettings& settings);
