#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The side from which a cell draws its pieces: U is ordinary gravity.
enum class DROP_DIR {
    U,
    D,
    L,
    R,
    List,  ///< No direction: marks the cell as the start of a drop chain.
};
SNACKVOLT_ENUM_MEMBERS(DROP_DIR, U, D, L, R, List)

}  // namespace snackvolt
