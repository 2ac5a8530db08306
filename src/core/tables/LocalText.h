#pragma once

#include <string>

#include <fmt/core.h>

namespace snackvolt {

/// A row of the text table in the current language.
std::string LocalText(int index);

std::string FormatLocalText(int index, fmt::format_args values);

/// The same, with `{0}`, `{1}` and so on replaced by the values.
template <class... Values>
std::string LocalText(int index, const Values&... values) {
    return FormatLocalText(index, fmt::make_format_args(values...));
}

}  // namespace snackvolt
