#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace snackvolt {

/// The second cipher of a backup: AES-128 in CBC mode with PKCS#7 padding, whose key and IV are both the
/// backup key of the settings. Every string here is a run of bytes.
class Encrypt {
public:
    Encrypt() = delete;

    /// Nothing, with a line in the log, if the backup key isn't sixteen bytes.
    static std::optional<std::string> EncryptByteArray(std::string_view bytes);
    /// Exactly the plain bytes, or nothing, with a line in the log, for an empty or undecipherable input.
    static std::optional<std::string> DecryptByteArray(std::string_view bytes);

    /// AES-256 of the text as UTF-16, with key and IV derived from `Password`, as Base64.
    static std::string EncryptString(std::string_view InputText, std::string_view Password);
    /// The inverse; nothing if it can't be read.
    static std::optional<std::string> DecryptString(std::string_view InputText, std::string_view Password);
};

}  // namespace snackvolt
