#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// A stele's footprint, width by height, stored in the `defence` of each cell that it covers.
enum class SteleType {
    Stele_2X1 = 1,
    Stele_1X2,
    Stele_2X2,
    Stele_3X2,
    Stele_2X3,
};
SNACKVOLT_ENUM_MEMBERS(SteleType, Stele_2X1, Stele_1X2, Stele_2X2, Stele_3X2, Stele_2X3)

/// The size in cells of an object that is anchored at its top-left cell.
struct Footprint {
    int width = 0;
    int height = 0;
};

/// Empty for a value that is no member.
constexpr Footprint FootprintOf(SteleType type) {
    switch (type) {
        case SteleType::Stele_2X1: return {2, 1};
        case SteleType::Stele_1X2: return {1, 2};
        case SteleType::Stele_2X2: return {2, 2};
        case SteleType::Stele_3X2: return {3, 2};
        case SteleType::Stele_2X3: return {2, 3};
    }
    return {};
}

}  // namespace snackvolt
