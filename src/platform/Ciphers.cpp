/*
 * Wraps OpenSSL's hashes, key derivation, AES and Base64 in functions on byte strings, with hex
 * done by hand. Input that can't be decoded or decrypted comes back as nullopt, whereas a failure
 * of the library itself throws through Require. In, Out and Length adapt strings to OpenSSL's
 * pointers and int lengths, and the output strings are sized before each call because OpenSSL
 * writes straight into them.
 */
#include "platform/Ciphers.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace snackvolt::Ciphers {
namespace {

constexpr std::size_t kAesBlockSize = 16;

const unsigned char* In(std::string_view bytes) {
    // OpenSSL takes a null pointer for "none given", which an empty run of bytes is not.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// OpenSSL takes these lengths as int, so an input may have at most 2,147,483,647 bytes.
int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error{"the system's cryptography library failed"};
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(static_cast<std::size_t>(EVP_MD_get_size(kind)), '\0');
    Require(EVP_Digest(In(bytes), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1);
    return digest;
}

bool IsBase64Digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// A key or IV of the wrong size is the caller's mistake and throws. Decryption gives nullopt when
// the input isn't whole blocks or its padding is wrong, which a wrong key usually causes, though
// not with certainty.
std::optional<std::string> AesCbc(bool encrypt, std::string_view key, std::string_view iv,
                                  std::string_view input) {
    if ((key.size() != 16 && key.size() != 32) || iv.size() != kAesBlockSize)
        throw std::invalid_argument{"AES needs a key of 16 or 32 bytes and an IV of 16"};
    const EVP_CIPHER* kind = key.size() == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context{EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free};
    Require(context && EVP_CipherInit_ex(context.get(), kind, nullptr, In(key), In(iv), encrypt) == 1);

    // Padding adds 1 to 16 bytes, hence the extra block. Encrypting 20 bytes reserves 36: the
    // update writes 16, the final call another 16, and the string is cut to 32.
    std::string output(input.size() + kAesBlockSize, '\0');
    int bodyLength = 0;
    int tailLength = 0;
    if (EVP_CipherUpdate(context.get(), Out(output), &bodyLength, In(input), Length(input)) != 1 ||
        EVP_CipherFinal_ex(context.get(), Out(output) + bodyLength, &tailLength) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(bodyLength + tailLength));
    return output;
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    // The unsigned type matters: a signed byte from 0x80 up would give a negative index. 0xAF
    // gives "af".
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xF];
    }
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (; !text.empty(); text.remove_prefix(2)) {
        unsigned char byte = 0;
        // Both characters must be used up: "4g" stops after the 4 and is refused. Signs, spaces
        // and a 0x prefix are refused as well.
        if (std::from_chars(text.data(), text.data() + 2, byte, 16).ptr != text.data() + 2)
            return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one more for the null that EVP_EncodeBlock
    // adds. 5 bytes reserve 9 and leave 8 after the resize.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string packed{text};
    // Base64 that is broken into lines is accepted.
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The second test yields a bool, which counts as 1 or 0 here.
    const std::size_t padding = packed.ends_with("==") ? 2 : packed.ends_with('=');
    const std::string_view digits = std::string_view{packed}.substr(0, packed.size() - padding);
    // Padding is allowed at the end alone, since a '=' among the digits fails the test. Empty text
    // passes and gives empty bytes.
    if (packed.size() % 4 != 0 || !std::ranges::all_of(digits, IsBase64Digit)) return std::nullopt;

    std::string bytes(packed.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(packed), Length(packed)) < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "TQ==" decodes to 3
    // bytes, of which 2 go and "M" stays.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    // The size of a SHA-256 digest, which HMAC fills completely.
    std::string code(32, '\0');
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(bytes), bytes.size(), Out(code), nullptr) != nullptr);
    return code;
}

bool EqualInConstantTime(std::string_view left, std::string_view right) {
    // Different lengths return at once, so the length isn't hidden. For equal lengths the time
    // doesn't tell where the first difference is.
    return left.size() == right.size() && CRYPTO_memcmp(In(left), In(right), left.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1);
    return bytes;
}

std::string Pbkdf2Sha1(std::string_view passPhrase, std::string_view salt, int iterations,
                       std::size_t length) {
    std::string derived(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt), iterations,
                                   Length(derived), Out(derived)) == 1);
    return derived;
}

// The first 20 bytes are plain PBKDF1, and longer keys go on with hashes of a block number in
// decimal before the last input. For 32 bytes, Sha1(lastInput) gives 20, Sha1("1" + lastInput)
// makes it 40, and the rest is cut off.
std::string ExtendedPbkdf1Sha1(std::string_view passPhrase, std::string_view salt, int iterations,
                               std::size_t length) {
    std::string lastInput = std::string{passPhrase}.append(salt);
    // Stops one round early because the first block below does the last hash. With 100 iterations
    // the loop runs 99 times.
    for (int round = 1; round < iterations; ++round)
        lastInput = Sha1(lastInput);

    std::string derived = Sha1(lastInput);
    for (int block = 1; derived.size() < length; ++block)
        derived += Sha1(std::to_string(block) + lastInput);
    derived.resize(length);
    return derived;
}

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    // No plain text is invalid, so an empty result means that the library failed, and value() then
    // throws.
    return AesCbc(/*encrypt=*/true, key, iv, plain).value();
}

std::optional<std::string> AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    return AesCbc(/*encrypt=*/false, key, iv, cipher);
}

}  // namespace snackvolt::Ciphers
