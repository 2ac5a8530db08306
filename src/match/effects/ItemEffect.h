#pragma once

#include "core/stage/ColorType.h"
#include "match/effects/BaseRestore.h"
#include "platform/Geometry.h"

namespace snackvolt {

class ParticleSystem;

/// The small pooled effects on a piece: a touch, a swap's shine, and the coloured powder of a burst.
/// Positions are in the world.
class ItemEffect final : public BaseRestore {
public:
    /// Makes `object` an item effect.
    static void Build(GameObject& object);

    ParticleSystem* touch = nullptr;
    ParticleSystem* Switching_Shine = nullptr;
    ParticleSystem* Powder = nullptr;

    /// Moves, and stops every system.
    void Reset(Vec3 pos);
    void TouchEffect(const GameObject& target);
    void SwitchEffect(Vec3 pos);
    /// What is no piece colour gets one at random.
    void BrustEffect(Vec3 pos, ColorType color);
    /// What is no piece colour leaves the powder as it was.
    void BrustEffect_NotPiece(Vec3 pos, ColorType color);

private:
    void PlayAt(Vec3 pos, ParticleSystem& system, float seconds);
};

}  // namespace snackvolt
