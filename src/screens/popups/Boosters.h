#pragma once

#include <string>

#include "core/save/CashItem.h"

namespace snackvolt::Boosters {

/// The booster that a table means by 0, 1 or 2. None for any other number.
CashItem FromNumber(int number);

std::string Name(CashItem kind);
std::string Description(CashItem kind);

/// Adds and stores boosters, and shows the new count if a stage is being played. None grants nothing.
void Grant(CashItem kind, int count);

}  // namespace snackvolt::Boosters
