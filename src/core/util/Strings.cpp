/*
 * Cuts texts into views without copying a character, so each result points into the caller's text
 * and must not outlive it.
 */
#include "core/util/Strings.h"

namespace snackvolt::Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // A blank text ends here with an empty view, before npos could enter the subtraction below.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // The rest after the last separator counts even when empty: "a," gives "a" and "".
    pieces.push_back(text);
    return pieces;
}

}  // namespace snackvolt::Strings
