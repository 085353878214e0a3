// Vela's evaluation: pattern lookups and scalar features (engine/VelaEval.h).
#include "engine/VelaEval.h"

#include <algorithm>

namespace orvalis::engine {

namespace vela {

namespace {

// Scores a position for the side to move as one sum over the weight block of the phase its empty
// count selects. The constructor evens out the pattern tables once, and Evaluate then only reads
// them: PatternSum adds one entry a window from the eight images of each side, and the weighted
// ScalarFeatures come on top. A full board bypasses the tables.
constexpr Bits kNotFileA = 0xFEFEFEFEFEFEFEFEULL;
constexpr Bits kNotFileH = 0x7F7F7F7F7F7F7F7FULL;
constexpr Bits kQuarters[4] = {0x000000000F0F0F0FULL, 0x00000000F0F0F0F0ULL,
                               0x0F0F0F0F00000000ULL, 0xF0F0F0F000000000ULL};

}  // namespace

Bits EmptyNeighbours(Bits discs, Bits empty) {
    // The masks drop bits that a shift carries into another row: a disc on h1 (bit 7) moves to bit
    // 8, a2, which kNotFileA clears.
    const Bits side = ((discs << 1) & kNotFileA) | ((discs >> 1) & kNotFileH);
    // Moving the discs together with their side neighbours by a row reaches verticals and
    // diagonals at once; h1 alone yields g1, g2 and h2.
    const Bits around = side | discs;
    return (side | (around << 8) | (around >> 8)) & empty;
}

void ScalarFeatures(Bits player, Bits opponent, int* out) {
    const Bits empty = ~(player | opponent);
    out[kMobility] = Mobility(player, opponent);
    out[kOpponentMobility] = Mobility(opponent, player);
    out[kPotential] = Count(EmptyNeighbours(opponent, empty));
    out[kOpponentPotential] = Count(EmptyNeighbours(player, empty));
    out[kOddEmpties] = Count(empty) & 1;
    int odd = 0;
    for (const Bits quarter : kQuarters) odd += Count(empty & quarter) & 1;
    out[kOddRegions] = odd;
    out[kBias] = 1;
}

}  // namespace vela

namespace {

template <std::size_t... kW>
int PatternSum(const std::int16_t* table, const Bits* mine, const Bits* theirs,
               std::index_sequence<kW...>) {
    return (0 + ... +
            table[vela::kKindOffset[vela::kWindows.kind[kW]] + vela::WindowIndex<kW>(mine, theirs)]);
}

}  // namespace

CVelaEvaluator::CVelaEvaluator(const vela::CVelaWeights& weights) : m_values(weights.values) {
    for (int phase = 0; phase < vela::kPhases; ++phase) {
        std::int16_t* table = m_values.data() + std::size_t(phase) * vela::kPhaseValues;
        for (int k = 0; k < vela::kKinds; ++k) {
            const std::vector<std::uint16_t>& canonical = vela::CanonicalIndex(k);
            std::int16_t* kind = table + vela::kKindOffset[k];
            // Works in place because canonical[i] is never above i and a least reading maps to
            // itself, so the entry read still holds its original weight.
            for (std::size_t i = 0; i < canonical.size(); ++i) kind[i] = kind[canonical[i]];
        }
    }
}

int CVelaEvaluator::Evaluate(Bits player, Bits opponent, bool /*playerIsBlack*/) const {
    return Evaluate(player, opponent);
}

int CVelaEvaluator::Evaluate(Bits player, Bits opponent) const {
    const int empties = 64 - Count(player | opponent);
    // The exact result in hundredths: 40 discs against 24 give 1600.
    if (empties == 0) return 100 * (Count(player) - Count(opponent));
    const std::int16_t* table =
        m_values.data() + std::size_t(vela::PhaseOf(empties)) * vela::kPhaseValues;
    Bits mine[8];
    Bits theirs[8];
    vela::SymmetricImages(player, mine);
    vela::SymmetricImages(opponent, theirs);
    int sum = PatternSum(table, mine, theirs, std::make_index_sequence<vela::kWindowCount>{});
    int scalars[vela::kScalars];
    vela::ScalarFeatures(player, opponent, scalars);
    // The scalar weights sit behind the pattern tables in the same phase's block.
    const std::int16_t* weight = table + vela::kPatternValues;
    for (int i = 0; i < vela::kScalars; ++i) sum += weight[i] * scalars[i];
    return std::clamp(sum, -6400, 6400);
}

}  // namespace orvalis::engine
