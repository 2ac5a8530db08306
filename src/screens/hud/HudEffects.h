#pragma once

#include "platform/Geometry.h"

namespace snackvolt {

class GameObject;

/// The HUD's pooled particles. Each plays under `parent` and returns by itself.
namespace HudEffects {

/// A goal counted down, or a star was earned.
void PlayStars(GameObject& parent, Vec3 position);
/// The crumbs that a stele shakes off.
void PlayStelePieces(GameObject& parent, Vec3 position);

}  // namespace HudEffects
}  // namespace snackvolt
