/*
 * Plays one of three short particle effects on a piece, on an object that is used again. Build
 * adds the systems once; after that each effect goes through PlayAt, which moves the object, stops
 * whatever still runs, starts one system and sets the time until the object is restored.
 */
#include "match/effects/ItemEffect.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "match/effects/EffectPalette.h"
#include "match/effects/Emitters.h"

namespace snackvolt {
namespace {

constexpr Vec3 kLift{0, 0, -1};
constexpr float kShineSeconds = 1;
constexpr float kPowderSeconds = 1.5f;

}  // namespace

void ItemEffect::Build(GameObject& object) {
    auto& effect = object.Add<ItemEffect>();
    effect.touch = &object.Add<ParticleSystem>(Emitters::Rings(100, 0.35f));
    effect.Switching_Shine = &object.Add<ParticleSystem>(Emitters::Sparkles(6, 44, 0.45f));
    effect.Powder = &object.Add<ParticleSystem>(Emitters::Sparkles(16, 72, 0.7f));
}

void ItemEffect::Reset(Vec3 pos) {
    Object().SetPosition(pos);
    for (ParticleSystem* system : {touch, Switching_Shine, Powder})
        system->Stop();
}

void ItemEffect::TouchEffect(const GameObject& target) {
    PlayAt(target.Position() + kLift, *touch, kShineSeconds);
}

void ItemEffect::SwitchEffect(Vec3 pos) {
    PlayAt(pos + kLift, *Switching_Shine, kShineSeconds);
}

void ItemEffect::BrustEffect(Vec3 pos, ColorType color) {
    // The tint has to be chosen here, as the call below leaves it alone for such colours.
    if (!EffectPalette::IsPieceColor(color)) Powder->color = Random::Looks().Pick(EffectPalette::kPiece);
    BrustEffect_NotPiece(pos, color);
}

void ItemEffect::BrustEffect_NotPiece(Vec3 pos, ColorType color) {
    if (EffectPalette::IsPieceColor(color))
        Powder->color = EffectPalette::TintOf(EffectPalette::kPiece, color);
    // Replaces the depth instead of adding to it, so powder lies at -1 whatever `pos` holds.
    PlayAt({pos.x, pos.y, kLift.z}, *Powder, kPowderSeconds);
}

void ItemEffect::PlayAt(Vec3 pos, ParticleSystem& system, float seconds) {
    Reset(pos);
    system.Play();
    SetRestoreTime(seconds);
}

}  // namespace snackvolt
