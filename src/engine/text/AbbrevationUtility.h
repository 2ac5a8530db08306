#pragma once

#include <string>

namespace snackvolt::AbbrevationUtility {

/// A balance, a price or a prize as the game writes it: whole up to 99999, and from there in a few
/// characters, with one decimal if it isn't 0: 100K, 123.5K, 108.6M, 2.5B.
std::string AbbreviateNumber(double number);

}  // namespace snackvolt::AbbrevationUtility
