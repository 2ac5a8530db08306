#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace snackvolt::KelUtil {

/// The cipher of the REST service's messages. A message is the Base64 of: the text under Rijndael-256 in CBC
/// mode, the IV, and the HMAC-SHA256 of that cipher text. Both keys are the SHA-256 of the pass phrase.
class KelCrypt {
public:
    static constexpr std::size_t HMAC_SIZE = 32;

    /// Every message gets a new random IV. `ivSize` is the cipher's block size, 32.
    static std::string AESEncrypt256(std::string_view input, std::string_view key, std::size_t ivSize);
    /// The text, still padded with NULs; an empty text if the HMAC is wrong; nothing if it is no message.
    static std::optional<std::string> AESDecrypt256(std::string_view input, std::string_view key,
                                                    std::size_t ivSize);

    static std::string getSha256Hash(std::string_view pw);
    static void setRandIV(std::string& iv);
    static std::string GenerateNewHMAC(std::string_view pw, std::string_view challenge);
    /// Whether `other` begins with `hmac`, in constant time.
    static bool checkHmac(std::string_view hmac, std::string_view other);
};

}  // namespace snackvolt::KelUtil
