/*
 * Enciphers and deciphers in two separate ways: raw bytes under the backup key of the settings,
 * and text under a password. The text way goes through UTF-16 and Base64 and derives its key and
 * IV from the password, so both directions must share DeriveKeyAndIv. Failed deciphering gives an
 * empty optional, which the byte methods also log and DecryptString doesn't.
 */
#include "rewards/online/Encrypt.h"

#include <stdexcept>

#include "platform/Ciphers.h"
#include "platform/Log.h"
#include "platform/Utf8.h"
#include "services/Settings.h"

namespace snackvolt {
namespace {

constexpr int kDerivationRounds = 100;
constexpr std::size_t kKeySize = 32, kIvSize = 16;

std::string ToUtf16(std::string_view text) {
    std::string bytes;
    // Low byte first: the letter A, 0x41, becomes the bytes 41 00.
    const auto unit = [&bytes](char32_t value) {
        bytes += static_cast<char>(value & 0xFF);
        bytes += static_cast<char>(value >> 8);
    };
    for (char32_t letter : Utf8::Decode(text)) {
        if (letter < 0x10000) {
            unit(letter);
        } else {
            // Letters past 0xFFFF take two units. For U+1F600 the rest is 0xF600, which gives
            // 0xD83D and then 0xDE00.
            unit(0xD800 + ((letter - 0x10000) >> 10));
            unit(0xDC00 + ((letter - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

std::optional<std::string> FromUtf16(std::string_view bytes) {
    // A unit is two bytes, and the loop below reads them in pairs.
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::u32string letters;
    for (std::size_t at = 0; at < bytes.size(); at += 2) {
        // Without the unsigned casts, a byte of 0x80 or more could be sign-extended and spoil the
        // other half.
        const char32_t value =
            static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8;
        // A low surrogate is joined to a high one directly before it. The test for empty must
        // precede back(), and a surrogate without its partner is kept as a letter of its own.
        if (value >= 0xDC00 && value < 0xE000 && !letters.empty() && letters.back() >= 0xD800 &&
            letters.back() < 0xDC00) {
            letters.back() = 0x10000 + ((letters.back() - 0xD800) << 10) + (value - 0xDC00);
        } else {
            letters += value;
        }
    }
    return Utf8::Encode(letters);
}

/// The key, then the IV. The salt is the password's length in characters, in digits.
std::string DeriveKeyAndIv(std::string_view password) {
    // The length is counted in UTF-16 units: "abc" gives "3", and a lone U+1F600 gives "2".
    const std::string salt = std::to_string(ToUtf16(password).size() / 2);
    // Yields 48 bytes, which the callers split into 32 for the key and 16 for the IV. Changing the
    // rounds, the sizes or the salt makes text enciphered earlier unreadable.
    return Ciphers::ExtendedPbkdf1Sha1(password, salt, kDerivationRounds, kKeySize + kIvSize);
}

}  // namespace

std::optional<std::string> Encrypt::EncryptByteArray(std::string_view bytes) {
    const std::string& key = Settings::Current().rest.backupKey;
    try {
        return Ciphers::AesCbcEncrypt(key, key, bytes);
    } catch (const std::invalid_argument& error) {
        Log::Error("A backup can't be enciphered: {}", error.what());
        return std::nullopt;
    }
}

std::optional<std::string> Encrypt::DecryptByteArray(std::string_view bytes) {
    if (bytes.empty()) {
        Log::Error("Decrypt Target Array");
        return std::nullopt;
    }
    const std::string& key = Settings::Current().rest.backupKey;
    try {
        // Failure comes in two forms: an empty result, logged on the next line, and an
        // invalid_argument, caught below. Callers see nothing in both cases.
        std::optional<std::string> plain = Ciphers::AesCbcDecrypt(key, key, bytes);
        if (!plain) Log::Error("A backup can't be deciphered");
        return plain;
    } catch (const std::invalid_argument& error) {
        Log::Error("A backup can't be deciphered: {}", error.what());
        return std::nullopt;
    }
}

std::string Encrypt::EncryptString(std::string_view InputText, std::string_view Password) {
    const std::string secrets = DeriveKeyAndIv(Password);
    return Ciphers::ToBase64(
        Ciphers::AesCbcEncrypt(secrets.substr(0, kKeySize), secrets.substr(kKeySize), ToUtf16(InputText)));
}

std::optional<std::string> Encrypt::DecryptString(std::string_view InputText, std::string_view Password) {
    const std::optional<std::string> cipher = Ciphers::FromBase64(InputText);
    // Text that isn't Base64 is turned away before the key is derived.
    if (!cipher) return std::nullopt;
    const std::string secrets = DeriveKeyAndIv(Password);
    const std::optional<std::string> plain =
        Ciphers::AesCbcDecrypt(secrets.substr(0, kKeySize), secrets.substr(kKeySize), *cipher);
    if (!plain) return std::nullopt;
    // Can still come out empty, if the deciphered bytes are odd in number.
    return FromUtf16(*plain);
}

}  // namespace snackvolt
