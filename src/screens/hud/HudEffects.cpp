#include "screens/hud/HudEffects.h"

#include "core/ObjectPool.h"
#include "core/kit/Theme.h"
#include "match/effects/Emitters.h"
#include "match/effects/ParticleManager.h"

namespace snackvolt::HudEffects {
namespace {

using namespace Emitters;

constexpr float kInFront = -2;

void Play(const Template& effect, GameObject& parent, Vec3 position) {
    ObjectPool::Instance()
        .GetObject<ParticleManager>(effect, parent)
        .Play(position, /*tex_index=*/0, kInFront);
}

}  // namespace

// The templates name sprites, so they are made on first use, when the sprites have been loaded.

void PlayStars(GameObject& parent, Vec3 position) {
    static const Template PF_GetStarEffect =
        Particles("PF_GetStarEffect", {Coloured(Stars(6, 56), {Kit::kGold}), Sparkles(5, 46, 0.4f)});
    Play(PF_GetStarEffect, parent, position);
}

void PlayStelePieces(GameObject& parent, Vec3 position) {
    static const Template PF_StelePiece =
        Particles("PF_StelePiece", {Debris({"fx_turf", "fx_crumb_cocoa"}, 12), Sparkles(10, 110, 0.8f)});
    Play(PF_StelePiece, parent, position);
}

}  // namespace snackvolt::HudEffects
