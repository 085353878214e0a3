// Vela's weights: for each game phase, the pattern tables of engine/VelaPatterns.h followed by
// the weights of the scalar features (engine/VelaEval.h), all 16-bit integers in hundredths of a
// disc, and the file that stores them.
//
// The file (little-endian):
//   bytes 0-7    "VELAWGT\0"
//   4 bytes      format version (1)
//   4 bytes      phases (kPhases)
//   4 bytes      values per phase (kPhaseValues)
//   4 bytes      size of the compressed payload that follows, in bytes
//   4 bytes      CRC-32 of the uncompressed payload
//   payload      zlib stream of the values, phase after phase, 2 bytes each
// A reader accepts nothing else: another version or layout, a short or long file, a damaged
// stream or a wrong checksum are refused with a message saying which.
//
// Threads: plain values and functions; any thread may call them at any time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/VelaPatterns.h"

namespace orvalis::engine::vela {

// The phases: one per four empty squares (phase (empties - 1) / 4; 1..4 empties is phase 0).
inline constexpr int kPhases = 15;
constexpr int PhaseOf(int empties) {
    return empties <= 1 ? 0 : empties >= 60 ? kPhases - 1 : (empties - 1) / 4;
}

// The scalar features, in the order of their weights after each phase's pattern tables.
enum EScalar {
    kMobility,           // the side to move's legal moves
    kOpponentMobility,   // the other side's
    kPotential,          // empty squares next to the other side's discs
    kOpponentPotential,  // empty squares next to the side to move's discs
    kOddEmpties,         // 1 when the side to move would fill the last square without passes
    kOddRegions,         // quarters of the board with an odd count of empty squares
    kBias,               // 1
    kScalars
};

inline constexpr int kPhaseValues = kPatternValues + kScalars;
inline constexpr std::uint32_t kWeightsVersion = 1;
// The largest file a reader takes (the committed one is far smaller).
inline constexpr std::size_t kMaxWeightsFile = 20u << 20;

struct CVelaWeights {
    std::vector<std::int16_t> values = std::vector<std::int16_t>(std::size_t{kPhases} * kPhaseValues);

    std::int16_t* Phase(int phase) { return values.data() + std::size_t(phase) * kPhaseValues; }
    const std::int16_t* Phase(int phase) const {
        return values.data() + std::size_t(phase) * kPhaseValues;
    }
};

std::vector<unsigned char> EncodeWeights(const CVelaWeights& weights);
// Reads a whole file's bytes; never reads outside [data, data + size).
bool DecodeWeights(const unsigned char* data, std::size_t size, CVelaWeights& weights,
                   std::string& error);

// The file at `path`; false with `error` naming the file and the problem.
bool SaveWeights(const std::string& path, const CVelaWeights& weights, std::string& error);
bool LoadWeights(const std::string& path, CVelaWeights& weights, std::string& error);

}  // namespace orvalis::engine::vela
