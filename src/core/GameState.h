#pragma once

#include "core/util/EnumUtil.h"

namespace snackvolt {

/// The screens of the main scene.
enum class GAMESTATE {
    Main,  ///< The title, while the game loads.
    WorldMap,
    ThreeMatch,  ///< A stage and its HUD.
    CarPort,
};
SNACKVOLT_ENUM_MEMBERS(GAMESTATE, Main, WorldMap, ThreeMatch, CarPort)

}  // namespace snackvolt
