#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The steps of a turn. After a swap they run from Matching to Mission in this order.
enum class StepType {
    Wait,
    Shuffling,
    Matching,
    TimeBomb,
    IceCream,
    ConveyerBelt,
    Chameleon,
    MagicColor,
    BearJump,
    BearSpawn,
    Mission,
    Clear,
    Fail,
};
SNACKVOLT_ENUM_MEMBERS(StepType, Wait, Shuffling, Matching, TimeBomb, IceCream, ConveyerBelt, Chameleon,
                       MagicColor, BearJump, BearSpawn, Mission, Clear, Fail)

inline constexpr int kStepCount = static_cast<int>(StepType::Fail) + 1;

}  // namespace snackvolt
