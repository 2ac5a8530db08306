#pragma once

#include "platform/Geometry.h"

/// Where things stand on the stage screen, for the HUD itself and for what other layers add to that screen.
namespace snackvolt::HudLayout {

inline constexpr int kBackgroundDepth = -100;
inline constexpr int kBarsDepth = 0;
inline constexpr int kBlockerDepth = 1;
inline constexpr int kAimedBoosterDepth = 2;
inline constexpr int kEffectsDepth = 3;
inline constexpr int kTutorialDepth = 4;

/// Room that neither the HUD nor a full board takes: strips under the goal panel and the score panel, and the
/// corner beside the booster bar.
inline constexpr Rect kFreeUnderGoals{{-350, 336}, {-50, 400}};
inline constexpr Rect kFreeUnderScore{{50, 336}, {350, 400}};
inline constexpr Rect kFreeBesideBoosters{{250, -630}, {354, -400}};

}  // namespace snackvolt::HudLayout
