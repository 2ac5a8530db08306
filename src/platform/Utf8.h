#pragma once

#include <string>
#include <string_view>

namespace snackvolt::Utf8 {

/// Each malformed sequence becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view letters);

}  // namespace snackvolt::Utf8
