#pragma once

#include <string>

namespace snackvolt::AbbrevationUtility {

/// A price or a reward in a few characters: 999, 1.50K, 2.00M, 1.25B.
std::string AbbreviateNumber(float number);

}  // namespace snackvolt::AbbrevationUtility
