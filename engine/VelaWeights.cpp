// Vela's weights file: a short header and one zlib stream (engine/VelaWeights.h).
#include "engine/VelaWeights.h"

#include <zlib.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace orvalis::engine::vela {

namespace {

// The explicit NUL is the eighth byte and no further terminator is added, so sizeof kMagic is
// exactly the 8 bytes that are written and compared.
constexpr char kMagic[8] = {'V', 'E', 'L', 'A', 'W', 'G', 'T', '\0'};
// 28 bytes: the version is at offset 8, the phases at 12, the values per phase at 16, the packed
// size at 20 and the checksum at 24. DecodeWeights reads by these offsets, so the order of the
// PutU32 calls in EncodeWeights must match them.
constexpr std::size_t kHeaderSize = 8 + 5 * 4;

// Shifts put the lowest byte first whatever the machine's own order: 0x01020304 is stored as 04 03
// 02 01.
void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint32_t GetU32(const unsigned char* p) {
    // Each byte is widened to an unsigned 32-bit value before its shift; as a promoted int, a top
    // byte of 0x80 or more would be shifted into the sign bit. The caller makes sure that four
    // bytes can be read at p.
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
           std::uint32_t{p[3]} << 24;
}

}  // namespace

// The payload is built and compressed before the header, because the header holds the packed size.
// The checksum is taken over the uncompressed bytes, so a reader can test it only after inflating.
std::vector<unsigned char> EncodeWeights(const CVelaWeights& weights) {
    std::vector<unsigned char> raw;
    raw.reserve(weights.values.size() * 2);
    for (const std::int16_t v : weights.values) {
        // The unsigned cast keeps the two's complement bits, so -2 becomes 0xFFFE and is stored as
        // FE FF.
        const auto u = static_cast<std::uint16_t>(v);
        raw.push_back(static_cast<unsigned char>(u & 0xFF));
        raw.push_back(static_cast<unsigned char>(u >> 8));
    }
    // packedSize goes into compress2 as the room available and comes back as the bytes used.
    // compressBound gives the worst case for this input, and the buffer is trimmed to the real
    // size afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);

    std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
    PutU32(out, kWeightsVersion);
    PutU32(out, kPhases);
    PutU32(out, kPhaseValues);
    PutU32(out, static_cast<std::uint32_t>(packed.size()));
    PutU32(out, static_cast<std::uint32_t>(crc32(0, raw.data(), static_cast<uInt>(raw.size()))));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

// Inflates into a local object, so `weights` keeps its old values whenever false is returned.
// `error` is written only on failure.
bool DecodeWeights(const unsigned char* data, std::size_t size, CVelaWeights& weights,
                   std::string& error) {
    // The size test must come first: it keeps memcmp and the GetU32 calls below inside the data.
    if (size < kHeaderSize || std::memcmp(data, kMagic, sizeof kMagic) != 0) {
        error = "not a Vela weights file";
        return false;
    }
    const std::uint32_t version = GetU32(data + 8);
    if (version != kWeightsVersion) {
        error = "weights format version " + std::to_string(version) + ", this program reads " +
                std::to_string(kWeightsVersion);
        return false;
    }
    if (GetU32(data + 12) != kPhases || GetU32(data + 16) != kPhaseValues) {
        error = "the weights are for another layout of phases and patterns";
        return false;
    }
    const std::uint32_t packedSize = GetU32(data + 20);
    // The subtraction cannot wrap, since size is at least kHeaderSize here. For a file of 100
    // bytes the header must say 72: with 80 the file is cut short, with 60 it has bytes left over.
    if (packedSize != size - kHeaderSize) {
        error = size - kHeaderSize < packedSize ? "the weights file is cut short"
                                                : "the weights file has bytes after its end";
        return false;
    }
    // Inflated straight into the values on a little-endian machine (the file's order), into a
    // byte buffer elsewhere.
    const std::size_t rawSize = std::size_t{kPhases} * kPhaseValues * 2;
    constexpr bool kLittle = std::endian::native == std::endian::little;
    CVelaWeights read;
    std::vector<unsigned char> buffer(kLittle ? 0 : rawSize);
    unsigned char* raw = kLittle ? reinterpret_cast<unsigned char*>(read.values.data()) : buffer.data();
    // uncompress takes the room available in `got` and replaces it with the bytes written. A
    // stream that is too long fails in the status, and one that is too short shows up as got !=
    // rawSize.
    uLongf got = static_cast<uLongf>(rawSize);
    const int status = uncompress(raw, &got, data + kHeaderSize, packedSize);
    if (status != Z_OK || got != rawSize) {
        error = "the weights file's data is damaged";
        return false;
    }
    // Runs before the byte swap below, because EncodeWeights summed the bytes in file order.
    if (crc32(0, raw, static_cast<uInt>(rawSize)) != GetU32(data + 24)) {
        error = "the weights file's checksum does not match";
        return false;
    }
    if constexpr (!kLittle) {
        for (std::size_t i = 0; i < read.values.size(); ++i)
            read.values[i] = static_cast<std::int16_t>(
                static_cast<std::uint16_t>(raw[2 * i] | raw[2 * i + 1] << 8));
    }
    weights = std::move(read);
    return true;
}

bool SaveWeights(const std::string& path, const CVelaWeights& weights, std::string& error) {
    const std::vector<unsigned char> bytes = EncodeWeights(weights);
    // Next to the target, so the rename stays within one directory and the old file is untouched
    // until the new one is complete.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closed here so that an error the system reports only when the file is closed (a full
        // disk) also keeps the old weights.
        out.close();
        // Stream errors stick, so this one test covers a failed open, write or close.
        if (!out) {
            error = path + ": cannot write the weights";
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = path + ": cannot replace the weights file";
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool LoadWeights(const std::string& path, CVelaWeights& weights, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the weights file";
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, so the sign is tested before the cast, which would turn it into a
    // huge size. The upper limit also bounds the allocation below.
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxWeightsFile) {
        error = path + (size < 0 ? ": cannot read the weights file" : ": larger than any weights file");
        return false;
    }
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = path + ": cannot read the weights file";
        return false;
    }
    // DecodeWeights knows no path, so its message gets the file's name here.
    if (!DecodeWeights(bytes.data(), bytes.size(), weights, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace orvalis::engine::vela
