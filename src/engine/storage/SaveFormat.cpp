/*
 * Wraps the values' text with its checksum, encrypts the result and puts the IV in front; decoding
 * undoes these steps in reverse. Both directions share one cipher routine, and each failed check
 * throws with a short reason.
 */
#include "engine/storage/SaveFormat.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace hexfief::SaveFormat {
namespace {

// Serves as the length of the AES block, of the IV and of the 128-bit key.
constexpr int kBlockSize = 16;
constexpr int kKeyRounds = 100;
constexpr std::string_view kBeforeChecksum = R"({"checksum":")";
constexpr std::string_view kBeforeValues = R"(","values":)";
// 13 + 64 + 11 = 88 characters stand before the values, the digest taking two hex digits a byte.
constexpr size_t kValuesOffset = kBeforeChecksum.size() + size_t{2} * SHA256_DIGEST_LENGTH + kBeforeValues.size();

enum class Direction { Decrypt, Encrypt };

void Require(bool holds, const char* failure) {
    if (!holds) throw std::runtime_error(failure);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RunCipher(Direction direction, std::string_view input, std::string_view iv, std::string_view password) {
    std::array<unsigned char, kBlockSize> key{};
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Bytes(iv), kBlockSize,
                                   kKeyRounds, kBlockSize, key.data()) == 1,
            "the key cannot be derived");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    const int encrypts = direction == Direction::Encrypt ? 1 : 0;
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), Bytes(iv), encrypts) == 1,
            "AES is not available");

    // Padding adds 1 to 16 bytes, so 32 bytes of input encrypt to 48; one spare block is enough.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0;
    int tail = 0;
    const int size = static_cast<int>(input.size());
    // The final call writes after the `body` bytes already produced. When decrypting, it also
    // checks the padding, which is where a wrong password usually shows.
    Require(EVP_CipherUpdate(cipher.get(), WritableBytes(output), &body, Bytes(input), size) == 1 &&
                EVP_CipherFinal_ex(cipher.get(), WritableBytes(output) + body, &tail) == 1,
            "it does not decrypt");
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

std::string Seal(std::string_view valuesText) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(Bytes(valuesText), valuesText.size(), digest.data());
    // The digits must keep two places and lower case, since `Decode` compares the text exactly.
    // The doubled brace prints the one that closes the object.
    return fmt::format("{}{:02x}{}{}}}", kBeforeChecksum, fmt::join(digest, ""), kBeforeValues, valuesText);
}

std::string Encrypt(std::string_view text, std::string_view password) {
    std::string iv(kBlockSize, '\0');
    Require(RAND_bytes(WritableBytes(iv), kBlockSize) == 1, "the system gives no random bytes");
    // The IV travels unencrypted because `Decode` needs it to derive the key. A new one for each
    // call gives equal texts different bytes.
    return iv + RunCipher(Direction::Encrypt, text, iv, password);
}

std::string Encode(const Json& values, std::string_view password) {
    // One stray byte in a text must not block every later save.
    return Encrypt(Seal(values.dump(-1, ' ', false, Json::error_handler_t::replace)), password);
}

Json Decode(std::string_view bytes, std::string_view password) {
    Require(bytes.size() > kBlockSize, "it is too short");
    const std::string text =
        RunCipher(Direction::Decrypt, bytes.substr(kBlockSize), bytes.substr(0, kBlockSize), password);

    // Also keeps the subtraction below from wrapping: a text of 89 characters gives a length of 0.
    Require(text.size() > kValuesOffset, "it has no checksum");
    // Leaves out the wrapper's closing brace, so 90 characters hold one of values.
    const std::string_view valuesText = std::string_view(text).substr(kValuesOffset, text.size() - kValuesOffset - 1);
    // Sealing again and comparing everything also verifies the prefix, the key names and the last
    // brace, which the slicing took for granted.
    Require(Seal(valuesText) == text, "its checksum does not match");

    Json values = ParseJson(valuesText, false);
    Require(values.is_object(), "it holds no keyed values");
    return values;
}

}  // namespace hexfief::SaveFormat
