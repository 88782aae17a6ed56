#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/storage/SaveFormat.h"

using namespace hexfief;

namespace {

constexpr std::string_view kPassword = "fuzzed";

/// A file is either refused with a reason or holds values that can be saved and read again.
void Check(std::string_view file) {
    Json values;
    try {
        values = SaveFormat::Decode(file, kPassword);
    } catch (const std::runtime_error&) {
        return;
    }
    if (SaveFormat::Decode(SaveFormat::Encode(values, kPassword), kPassword) != values) std::abort();
}

}  // namespace

// The input stands at each layer in turn, since chance gets past neither the cipher nor the checksum.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Check(input);
    Check(SaveFormat::Encrypt(input, kPassword));
    Check(SaveFormat::Encrypt(SaveFormat::Seal(input), kPassword));
    return 0;
}
