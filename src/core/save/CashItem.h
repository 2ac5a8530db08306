#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The boosters. A booster's number is its place in GameData::MyItemCnt.
enum class CashItem {
    None = -1,
    Hammer,
    Bomb,
    Lightning,
};
SNACKVOLT_ENUM_MEMBERS(CashItem, None, Hammer, Bomb, Lightning)

inline constexpr std::array kBoosters{CashItem::Hammer, CashItem::Bomb, CashItem::Lightning};

}  // namespace snackvolt
