#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

/// Small operations on texts that the tables and the saves share.
namespace snackvolt::Strings {

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number that makes up the whole text, with nothing round it; nothing if there is none or a Number
/// can't hold it.
template <class Number>
std::optional<Number> ParseExactNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

/// The same, white space aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    return ParseExactNumber<Number>(Trim(text));
}

}  // namespace snackvolt::Strings
