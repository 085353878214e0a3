// Code page 932 conversion through iconv.
#include "encoding/Cp932.h"

#include <iconv.h>

#include <cerrno>

namespace {

class CIconv {
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~CIconv() {
        if (Ok()) iconv_close(m_cd);
    }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

// Converts all of `in`; an unconvertible or invalid input sequence is replaced by
// `replacement` (already in the target encoding) and skipped by `skip(in)` bytes.
template <typename Skip>
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, Skip skip) {
    CIconv cd(to, from);
    std::string out;
    if (!cd.Ok()) return out;
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buffer[256];
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t r = iconv(cd.get(), &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        if (r == static_cast<std::size_t>(-1)) {
            if (errno == E2BIG) continue;
            // EILSEQ or EINVAL (a truncated sequence at the end): replace and go on.
            out.append(replacement);
            const std::size_t n = skip(std::string_view(src, left));
            src += n;
            left -= n;
            iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// Length of the UTF-8 sequence that starts the text (at least 1).
std::size_t Utf8SequenceLength(std::string_view s) {
    const unsigned char c = static_cast<unsigned char>(s[0]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (n > s.size()) n = 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    return n;
}

std::size_t Cp932CharacterLength(std::string_view s) {
    return IsCp932LeadByte(static_cast<unsigned char>(s[0])) && s.size() >= 2 ? 2 : 1;
}

// Whole characters, each `length(rest)` bytes long, as long as they fit in `maxBytes`.
template <typename Length>
std::string_view CutCharacters(std::string_view text, std::size_t maxBytes, Length length) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = 0;
    while (end < maxBytes) {
        const std::size_t n = length(text.substr(end));
        if (end + n > maxBytes) break;
        end += n;
    }
    return text.substr(0, end);
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
    return Convert("CP932", "UTF-8", utf8, "?", Utf8SequenceLength);
}

std::string Cp932ToUtf8(std::string_view cp932) {
    return Convert("UTF-8", "CP932", cp932, "\xEF\xBF\xBD", Cp932CharacterLength);
}

std::size_t FindBarCp932(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '|') return i;
        if (IsCp932LeadByte(c)) ++i;
    }
    return std::string_view::npos;
}

std::string_view CutUtf8(std::string_view text, std::size_t maxBytes) {
    return CutCharacters(text, maxBytes, Utf8SequenceLength);
}

std::string_view CutCp932(std::string_view text, std::size_t maxBytes) {
    return CutCharacters(text, maxBytes, Cp932CharacterLength);
}
