// CPluginReply: the text an entry point returns to the host. The host may read it until its
// next call into the plug-in, so it stays here, unchanged, until the next Set replaces it.
#pragma once

#include <string>
#include <utility>

class CPluginReply {
public:
    // Keeps `text` and returns it NUL-terminated. Taken by value, so a text made from the
    // current reply is copied before the reply is replaced.
    const char* Set(std::string text) {
        m_text = std::move(text);
        return m_text.c_str();
    }
    const char* Text() const { return m_text.c_str(); }

private:
    std::string m_text;
};
