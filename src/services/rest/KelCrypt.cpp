/*
 * Packs text into an authenticated, Base64-coded message and unpacks it again. AESEncrypt256 joins
 * cipher text, IV and HMAC in that order, and AESDecrypt256 cuts them off by length, so both need
 * the same pass phrase and `ivSize`.
 */
#include "services/rest/KelCrypt.h"

#include "platform/Ciphers.h"

namespace snackvolt::KelUtil {

std::string KelCrypt::AESEncrypt256(std::string_view input, std::string_view key, std::size_t ivSize) {
    std::string iv(ivSize, '\0');
    // The length of `iv` tells setRandIV how many bytes to draw, so it must be sized beforehand.
    setRandIV(iv);
    const std::string cipher = Ciphers::Rijndael256CbcEncrypt(getSha256Hash(key), iv, input);
    return Ciphers::ToBase64(cipher + iv + GenerateNewHMAC(key, cipher));
}

std::optional<std::string> KelCrypt::AESDecrypt256(std::string_view input, std::string_view key,
                                                   std::size_t ivSize) {
    const std::optional<std::string> decoded = Ciphers::FromBase64(input);
    if (!decoded || decoded->size() < ivSize + HMAC_SIZE) return std::nullopt;

    const std::string_view message = *decoded;
    // The cipher text is what remains before the two fixed-size tails: of 96 bytes with a 32-byte
    // IV, bytes 0-31 are cipher text, 32-63 the IV and 64-95 the HMAC.
    const std::string_view cipher = message.substr(0, message.size() - ivSize - HMAC_SIZE);
    const std::string_view iv = message.substr(cipher.size(), ivSize);
    const std::string_view hmac = message.substr(cipher.size() + ivSize);
    // Checked before deciphering, so altered cipher text never reaches the cipher.
    if (!checkHmac(hmac, GenerateNewHMAC(key, cipher))) return "";
    return Ciphers::Rijndael256CbcDecrypt(getSha256Hash(key), iv, cipher);
}

std::string KelCrypt::getSha256Hash(std::string_view pw) {
    return Ciphers::Sha256(pw);
}

void KelCrypt::setRandIV(std::string& iv) {
    iv = Ciphers::RandomBytes(iv.size());
}

std::string KelCrypt::GenerateNewHMAC(std::string_view pw, std::string_view challenge) {
    return Ciphers::HmacSha256(getSha256Hash(pw), challenge);
}

bool KelCrypt::checkHmac(std::string_view hmac, std::string_view other) {
    return Ciphers::EqualInConstantTime(hmac, other.substr(0, hmac.size()));
}

}  // namespace snackvolt::KelUtil
