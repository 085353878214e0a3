// Vela's evaluation: the windows' bit tricks against a square-by-square reading, the eight
// symmetric images of a position valued alike, the scalar features against plain counts, and
// the weights file read back or refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Position.h"
#include "engine/VelaEval.h"
#include "engine/VelaPatterns.h"
#include "engine/VelaWeights.h"

namespace {

using namespace orvalis::engine;
using namespace orvalis::engine::vela;

// Positions of games of random moves, from the opening to the last empties.
std::vector<CPosition> RandomPositions(int games, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<CPosition> out;
    for (int g = 0; g < games; ++g) {
        CPosition p = ToMover(kStartDiscs, true);
        while (!IsGameOver(p)) {
            Bits moves = LegalMoves(p);
            if (!moves) {
                p = Pass(p);
                continue;
            }
            out.push_back(p);
            for (int pick = static_cast<int>(rng() % static_cast<unsigned>(Count(moves))); pick > 0;
                 --pick)
                moves &= moves - 1;
            p = Play(p, std::countr_zero(moves));
        }
    }
    return out;
}

Bits Image(Bits b, int g) {  // square by square
    Bits out = 0;
    for (int s = 0; s < 64; ++s)
        if (b >> SymmetricSquare(s, g) & 1) out |= SquareBit(s);
    return out;
}

CVelaWeights RandomWeights(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> value(-300, 300);
    CVelaWeights w;
    for (std::int16_t& v : w.values) v = static_cast<std::int16_t>(value(rng));
    return w;
}

TEST(VelaPatterns, SymmetricImagesMoveEverySquareAsTheSymmetrySays) {
    const std::vector<CPosition> positions = RandomPositions(3, 1);
    for (int g = 0; g < 8; ++g)
        for (const CPosition& p : positions) ASSERT_EQ(SymmetricImage(p.player, g), Image(p.player, g)) << g;
}

TEST(VelaPatterns, WindowIndicesMatchASquareBySquareReading) {
    for (const CPosition& p : RandomPositions(20, 2)) {
        std::uint16_t index[kWindowCount];
        WindowIndices(p.player, p.opponent, index);
        for (int w = 0; w < kWindowCount; ++w) {
            const CKind& kind = kKindList[kWindows.kind[w]];
            int expected = 0;
            for (int i = kind.size - 1; i >= 0; --i) {
                const Bits bit = SquareBit(SymmetricSquare(kind.squares[i], kWindows.symmetry[w]));
                expected = 3 * expected + (p.player & bit ? 1 : p.opponent & bit ? 2 : 0);
            }
            ASSERT_EQ(index[w], expected) << kind.name << " window " << w;
        }
    }
}

// Every image of a window is a window (so a symmetric position reads the same windows), no
// window twice, and the canonical reading of an index is one of its readings, stable.
TEST(VelaPatterns, WindowsAreClosedUnderTheSymmetriesAndCanonicalIsStable) {
    std::vector<std::vector<Bits>> sets(kKinds);
    for (int w = 0; w < kWindowCount; ++w) {
        const CKind& kind = kKindList[kWindows.kind[w]];
        Bits set = 0;
        for (int i = 0; i < kind.size; ++i)
            set |= SquareBit(SymmetricSquare(kind.squares[i], kWindows.symmetry[w]));
        auto& seen = sets[static_cast<std::size_t>(kWindows.kind[w])];
        EXPECT_EQ(std::count(seen.begin(), seen.end(), set), 0) << kind.name;
        seen.push_back(set);
    }
    for (int k = 0; k < kKinds; ++k) {
        for (const Bits set : sets[static_cast<std::size_t>(k)])
            for (int g = 0; g < 8; ++g) {
                const Bits image = Image(set, g);
                const auto& seen = sets[static_cast<std::size_t>(k)];
                EXPECT_EQ(std::count(seen.begin(), seen.end(), image), 1) << kKindList[k].name;
            }
        const std::vector<std::uint16_t>& canonical = CanonicalIndex(k);
        ASSERT_EQ(static_cast<int>(canonical.size()), Power3(kKindList[k].size));
        for (std::size_t i = 0; i < canonical.size(); ++i) {
            ASSERT_LE(canonical[i], i);
            ASSERT_EQ(canonical[canonical[i]], canonical[i]);
        }
    }
    // The edge read from either end is one entry: a1 mine alone is h1 mine alone.
    EXPECT_EQ(CanonicalIndex(0)[Power3(7)], CanonicalIndex(0)[1]);
    EXPECT_EQ(kWindowCount, 46);
}

TEST(VelaEval, APositionAndItsEightImagesEvaluateAlike) {
    const CVelaEvaluator eval(RandomWeights(3));
    int distinctValues = 0;
    int last = 0;
    for (const CPosition& p : RandomPositions(10, 4)) {
        const int value = eval.Evaluate(p.player, p.opponent);
        distinctValues += value != last;
        last = value;
        for (int g = 1; g < 8; ++g)
            ASSERT_EQ(eval.Evaluate(SymmetricImage(p.player, g), SymmetricImage(p.opponent, g)),
                      value)
                << "symmetry " << g;
    }
    EXPECT_GT(distinctValues, 100);  // random tables: not a constant
}

// The value is the sum of one table entry per window (at its canonical reading), in the
// position's phase, plus the weighted scalar features, counted square by square here.
TEST(VelaEval, ValueIsTheSumOfTheEntriesAndTheScalarFeatures) {
    const CVelaWeights weights = RandomWeights(5);
    const CVelaEvaluator eval(weights);
    for (const CPosition& p : RandomPositions(10, 6)) {
        const Bits empty = Empties(p);
        const int empties = Count(empty);
        const std::int16_t* table = weights.Phase(PhaseOf(empties));
        std::uint16_t index[kWindowCount];
        WindowIndices(p.player, p.opponent, index);
        int expected = 0;
        for (int w = 0; w < kWindowCount; ++w) {
            const int k = kWindows.kind[w];
            expected += table[kKindOffset[k] + CanonicalIndex(k)[index[w]]];
        }
        int next[2] = {0, 0};  // empty squares next to the opponent's / the player's discs
        int odd = 0;
        for (int q = 0; q < 4; ++q) {
            int n = 0;
            for (int s = 0; s < 64; ++s)
                if ((s % 8 >= 4) == (q & 1) && (s / 8 >= 4) == (q >> 1 & 1) && (empty >> s & 1)) ++n;
            odd += n & 1;
        }
        for (int s = 0; s < 64; ++s) {
            if (!(empty >> s & 1)) continue;
            bool byOpponent = false, byPlayer = false;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = s % 8 + dx, y = s / 8 + dy;
                    if ((dx || dy) && x >= 0 && x < 8 && y >= 0 && y < 8) {
                        byOpponent = byOpponent || (p.opponent >> (x + 8 * y) & 1);
                        byPlayer = byPlayer || (p.player >> (x + 8 * y) & 1);
                    }
                }
            next[0] += byOpponent;
            next[1] += byPlayer;
        }
        const int scalar[kScalars] = {Mobility(p.player, p.opponent), Mobility(p.opponent, p.player),
                                      next[0], next[1], empties & 1, odd, 1};
        int features[kScalars];
        ScalarFeatures(p.player, p.opponent, features);
        for (int i = 0; i < kScalars; ++i) {
            ASSERT_EQ(features[i], scalar[i]) << "scalar " << i;
            expected += table[kPatternValues + i] * scalar[i];
        }
        ASSERT_EQ(eval.Evaluate(p.player, p.opponent, true), std::clamp(expected, -6400, 6400));
    }
}

TEST(VelaEval, AFullBoardIsItsDiscDifference) {
    const CVelaEvaluator eval(RandomWeights(7));
    EXPECT_EQ(eval.Evaluate(0xFFFFFFFF00000000ULL | 0xFF, 0x00000000FFFFFF00ULL), 1600);
    EXPECT_EQ(eval.Evaluate(0, ~Bits{0}), -6400);
}

TEST(VelaWeights, EncodedWeightsReadBackAndAFileRoundTrips) {
    const CVelaWeights weights = RandomWeights(8);
    const std::vector<unsigned char> bytes = EncodeWeights(weights);
    CVelaWeights read;
    std::string error;
    ASSERT_TRUE(DecodeWeights(bytes.data(), bytes.size(), read, error)) << error;
    EXPECT_EQ(read.values, weights.values);

    const std::string path = testing::TempDir() + "/vela-roundtrip.bin";
    ASSERT_TRUE(SaveWeights(path, weights, error)) << error;
    CVelaWeights loaded;
    ASSERT_TRUE(LoadWeights(path, loaded, error)) << error;
    EXPECT_EQ(loaded.values, weights.values);
    std::remove(path.c_str());
}

// Each damage is refused with its own message, and the weights given are left as they were.
TEST(VelaWeights, DamagedFilesAreRefused) {
    CVelaWeights weights;
    weights.values[12345] = 77;
    const std::vector<unsigned char> good = EncodeWeights(weights);
    const auto setU32 = [](std::vector<unsigned char> b, std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
        return b;
    };
    const auto flip = [](std::vector<unsigned char> b, std::size_t at) {
        b[at] ^= 0x40;
        return b;
    };
    const auto cut = [](std::vector<unsigned char> b, std::size_t size) {
        b.resize(size);
        return b;
    };
    std::vector<unsigned char> longer = good;
    longer.push_back(0);
    const std::uint32_t crc = good[24] | good[25] << 8 | good[26] << 16 | std::uint32_t{good[27]} << 24;
    struct CCase {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* message;
    };
    const std::vector<CCase> cases = {
        {"empty", {}, "not a Vela weights file"},
        {"header cut", cut(good, 20), "not a Vela weights file"},
        {"wrong magic", flip(good, 0), "not a Vela weights file"},
        {"wrong version", setU32(good, 8, 2), "version 2"},
        {"other phases", setU32(good, 12, kPhases + 1), "another layout"},
        {"other layout", setU32(good, 16, kPhaseValues - 1), "another layout"},
        {"payload cut", cut(good, good.size() - 1), "cut short"},
        {"only the header", cut(good, 28), "cut short"},
        {"bytes after", longer, "bytes after its end"},
        {"size says more", setU32(good, 20, 0xFFFFFFFFu), "cut short"},
        {"damaged stream", flip(good, good.size() / 2), "damaged"},
        {"wrong checksum", setU32(good, 24, crc ^ 1), "checksum"},
    };
    for (const CCase& c : cases) {
        CVelaWeights read;
        read.values[0] = 5;
        std::string error;
        // A copy of exactly the case's size, so that the sanitizers see any read past its end.
        const std::vector<unsigned char> bytes(c.bytes);
        EXPECT_FALSE(DecodeWeights(bytes.data(), bytes.size(), read, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(read.values[0], 5) << c.name;
    }
}

TEST(VelaWeights, AMissingFileIsNamedInTheError) {
    CVelaWeights read;
    std::string error;
    EXPECT_FALSE(LoadWeights("/nonexistent/vela.bin", read, error));
    EXPECT_NE(error.find("/nonexistent/vela.bin"), std::string::npos) << error;
}

// The committed weights load and value plain cases the right way round: the start even, a
// position with every corner and edge the side to move's clearly won, and its colour-swapped
// twin as clearly lost.
TEST(VelaWeights, TheCommittedWeightsLoadAndValueTheObviousRightWayRound) {
    CVelaWeights weights;
    std::string error;
    ASSERT_TRUE(LoadWeights(ORVALIS_VELA_WEIGHTS, weights, error)) << error;
    const CVelaEvaluator eval(weights);
    const CPosition start = ToMover(kStartDiscs, true);
    EXPECT_LT(std::abs(eval.Evaluate(start.player, start.opponent)), 400);
    const Bits edges = 0xFF818181818181FFULL;
    const Bits centre = 0x00003C3C3C3C0000ULL;
    EXPECT_GT(eval.Evaluate(edges, centre), 1000);
    EXPECT_LT(eval.Evaluate(centre, edges), -1000);
}

}  // namespace
