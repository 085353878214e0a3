// The canonical readings of Vela's pattern windows (engine/VelaPatterns.h).
#include "engine/VelaPatterns.h"

#include <algorithm>

namespace orvalis::engine::vela {

namespace {

// For kind `kind`: the symmetries that map its base squares onto themselves, each as the
// permutation of the list's places it makes (place i reads the square of place perm[i]).
std::vector<std::uint16_t> BuildCanonical(int kind) {
    const CKind& k = kKindList[kind];
    std::vector<std::array<int, kMaxWindowSquares>> perms;
    for (int h = 0; h < 8; ++h) {
        std::array<int, kMaxWindowSquares> perm{};
        bool onto = true;
        for (int i = 0; i < k.size && onto; ++i) {
            const int image = SymmetricSquare(k.squares[i], h);
            const auto* at = std::find(k.squares.begin(), k.squares.begin() + k.size, image);
            onto = at != k.squares.begin() + k.size;
            perm[i] = static_cast<int>(at - k.squares.begin());
        }
        if (onto) perms.push_back(perm);
    }
    const int n = Power3(k.size);
    std::vector<std::uint16_t> canonical(static_cast<std::size_t>(n));
    for (int index = 0; index < n; ++index) {
        int digit[kMaxWindowSquares];
        for (int i = 0, rest = index; i < k.size; ++i, rest /= 3) digit[i] = rest % 3;
        int least = index;
        for (const auto& perm : perms) {
            int read = 0;
            for (int i = k.size - 1; i >= 0; --i) read = 3 * read + digit[perm[i]];
            least = std::min(least, read);
        }
        canonical[static_cast<std::size_t>(index)] = static_cast<std::uint16_t>(least);
    }
    return canonical;
}

}  // namespace

const std::vector<std::uint16_t>& CanonicalIndex(int kind) {
    static const std::array<std::vector<std::uint16_t>, kKinds> tables = [] {
        std::array<std::vector<std::uint16_t>, kKinds> t;
        for (int k = 0; k < kKinds; ++k) t[static_cast<std::size_t>(k)] = BuildCanonical(k);
        return t;
    }();
    return tables[static_cast<std::size_t>(kind)];
}

}  // namespace orvalis::engine::vela
