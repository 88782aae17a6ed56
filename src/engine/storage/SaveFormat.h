#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// The bytes of a save file: a random 16-byte IV, then a text under AES-128-CBC with PKCS#7 padding. The key is
/// PBKDF2-HMAC-SHA1 of the password, salted with the IV, in 100 rounds. The text is
/// `{"checksum":"<SHA-256 of the values' text>","values":{...}}`.
namespace hexfief::SaveFormat {

/// The file that holds `values`, a JSON object.
std::string Encode(const Json& values, std::string_view password);
/// The values of a file. Throws `std::runtime_error` with the reason when it is damaged or the password is another.
Json Decode(std::string_view bytes, std::string_view password);

/// The encryption alone.
std::string Encrypt(std::string_view text, std::string_view password);
/// The checksum wrapper alone.
std::string Seal(std::string_view valuesText);

}  // namespace hexfief::SaveFormat
