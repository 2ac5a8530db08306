#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Digests, ciphers and encodings. Every string here is a run of bytes, not necessarily text.
/// A key or IV of the wrong length is the caller's mistake and throws std::invalid_argument.
namespace snackvolt::Ciphers {

std::string ToHex(std::string_view bytes);  ///< In lower case.
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
/// White space is skipped; anything else that isn't padded Base64 gives nothing.
std::optional<std::string> FromBase64(std::string_view text);

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
/// Compares in a time that doesn't depend on where the two differ.
bool EqualInConstantTime(std::string_view left, std::string_view right);

/// From the system's secure generator.
std::string RandomBytes(std::size_t count);

/// PBKDF2 of RFC 2898 with HMAC-SHA1.
std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations,
                       std::size_t length);
/// PBKDF1 of RFC 2898 with SHA-1. Past its 20 bytes it goes on by putting "1", "2" and so on before the
/// input of the last round.
std::string ExtendedPbkdf1Sha1(std::string_view passPhrase, std::string_view salt, int iterations,
                               std::size_t length);

/// AES in CBC mode with PKCS#7 padding. The key has 16 or 32 bytes, the IV 16.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
/// Gives nothing if the length or the padding is wrong.
std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

/// Rijndael with 256-bit blocks in CBC mode, padded with zeros. Key and IV have 32 bytes each.
std::string Rijndael256CbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
/// Leaves the padding on. Gives nothing unless the input is whole blocks.
std::optional<std::string> Rijndael256CbcDecrypt(std::string_view key, std::string_view iv,
                                                 std::string_view cipher);

}  // namespace snackvolt::Ciphers
