// Fuzz target: any bytes read as a Vela weights file. A file that reads encodes to the same
// bytes again; one that does not names its problem.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/VelaWeights.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    orvalis::engine::vela::CVelaWeights weights;
    std::string error;
    if (!orvalis::engine::vela::DecodeWeights(data, size, weights, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    orvalis::engine::vela::CVelaWeights again;
    const std::vector<unsigned char> bytes = orvalis::engine::vela::EncodeWeights(weights);
    if (!orvalis::engine::vela::DecodeWeights(bytes.data(), bytes.size(), again, error) ||
        again.values != weights.values)
        std::abort();
    return 0;
}
