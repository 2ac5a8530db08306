#pragma once

#include "engine/Template.h"
#include "platform/Geometry.h"

/// The short animations with which the boosters strike. Each has an Animator, which plays when the object is
/// taken from the pool.
namespace snackvolt::BoosterScenes {

struct Scene {
    Template recipe;
    Vec2 shift;  ///< Where its object stands, from the cell.
};

inline constexpr float kHammerImpact = 0.55f;
/// The bomb lands and is lit, and then burns.
inline constexpr float kBombFall = 0.38f;
inline constexpr float kBombFuse = 0.12f;

extern const Scene PF_Cash_Hammer;
extern const Scene PF_Cash_Bomb;
extern const Scene PF_Cash_Thunder;

}  // namespace snackvolt::BoosterScenes
