/*
 * Turns each effect call into an object from the ObjectPool. Most calls go through one of the two
 * private Play overloads, which fetch a ParticleManager for a template, put it under this
 * component's object and start it with either a frame or a tint. ItemEffect, LineEffect,
 * SignEffect and the chameleon puff are other kinds of object, so their methods fetch them
 * directly. The templates exist from the constructor on, which lets Start and all later calls use
 * them without a check.
 */
#include "match/effects/EffectManager.h"

#include "core/ObjectPool.h"
#include "engine/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/effects/EffectPalette.h"
#include "match/effects/EffectTemplates.h"
#include "match/effects/ParticleManager.h"
#include "platform/Log.h"

namespace snackvolt {
namespace {

// Handed to CreatePool in Start, for the one template that the powder and switch effects share.
constexpr int kItemEffectsAhead = 20;
/// Effects play this much nearer than what they play on.
constexpr float kLift = -2;
// Relative to the piece. A larger z is farther away, so this has the opposite sign to kLift.
constexpr Vec3 kJustBehind{0, 0, 0.02f};
/// Longer than any ability lasts.
constexpr float kLongestShow = 10;

// None is a valid way to ask for white, so it passes silently. Another value outside RED to ORANGE
// is logged, but the effect still plays, in white too.
Color CheckedTint(const EffectPalette::Palette& palette, ColorType color) {
    if (color != ColorType::None && !EffectPalette::IsPieceColor(color))
        Log::Error("여기를 타는건 문제 있음!!");
    return EffectPalette::TintOf(palette, color);
}

/// A piece without a colour breaks into shards of any.
int ShardFrame(ColorType color) {
    // IndexOf holds only for piece colours, so the check must come first. RED gives frame 0, the
    // next colour 1, and so on in palette order.
    return EffectPalette::IsPieceColor(color) ? EffectPalette::IndexOf(color)
                                              : Random::Looks().Range(0, kColorCount);
}

}  // namespace

// Building the table also builds every template in it, so this happens once for each manager and
// not at each effect.
EffectManager::EffectManager() : m_Templates(std::make_unique<Emitters::EffectTemplates>()) {}

// Defined here because the header only forward-declares EffectTemplates, and a unique_ptr needs
// the complete type to delete it.
EffectManager::~EffectManager() = default;

// Only PF_DefaultEffect is prepared ahead.
void EffectManager::Start() {
    ObjectPool::Instance().CreatePool(m_Templates->PF_DefaultEffect, kItemEffectsAhead);
}

// Takes the piece palette, so RED gives (253, 98, 101). The blast effects use kBlast instead,
// where RED is (250, 100, 100).
Color EffectManager::GetColor(ColorType color) {
    return CheckedTint(EffectPalette::kPiece, color);
}

// Calls that give neither a frame nor a tint land here with frame 0, since only this overload has
// a default. The effect has already started when the reference is returned, so callers use it to
// recolour or move a running effect.
ParticleManager& EffectManager::Play(const Template& effect, Vec3 position, int frame) {
    auto& particles = ObjectPool::Instance().GetObject<ParticleManager>(effect, Object());
    particles.Play(position, frame, kLift);
    return particles;
}

// Chosen by a Color as the third argument. An effect gets a frame or a tint, not both, which is
// why TimeBombEffect needs two templates.
ParticleManager& EffectManager::Play(const Template& effect, Vec3 position, Color tint) {
    auto& particles = ObjectPool::Instance().GetObject<ParticleManager>(effect, Object());
    particles.Play(position, tint, kLift);
    return particles;
}

// ---- Pieces ----

void EffectManager::SwitchEffect(Vec3 position) {
    // The same template as in PounderEffect: the method called on the ItemEffect decides which of
    // the two looks it shows.
    ObjectPool::Instance()
        .GetObject<ItemEffect>(m_Templates->PF_DefaultEffect, Object())
        .SwitchEffect(position);
}

// The powder half of both BrustEffect and BrustEffect_NormalPiece, also used when a comet arrives.
void EffectManager::PounderEffect(Vec3 position, ColorType color) {
    ObjectPool::Instance()
        .GetObject<ItemEffect>(m_Templates->PF_DefaultEffect, Object())
        .BrustEffect(position, color);
}

void EffectManager::PieceEffect(Vec3 position, ColorType color) {
    Play(m_Templates->PF_DefaultPiece, position, ShardFrame(color));
}

void EffectManager::BrustEffect(Vec3 position, ColorType color) {
    PounderEffect(position, color);
    PieceEffect(position, color);
}

// Differs from BrustEffect only in the shards, which come from PF_NormalEffect rather than
// PF_DefaultPiece.
void EffectManager::BrustEffect_NormalPiece(Vec3 position, ColorType color) {
    PounderEffect(position, color);
    Play(m_Templates->PF_NormalEffect, position, ShardFrame(color));
}

void EffectManager::LineBombEffect(Vec3 position, ColorType color) {
    ParticleManager& particles = Play(m_Templates->PF_LineBombEffect, position);
    // Tints only the first entry of m_ListParticle, after Play has started it, so the list must
    // not be empty. TintOf is used directly: a colour outside the palette gives white without a
    // log entry.
    particles.m_ListParticle.front()->color = EffectPalette::TintOf(EffectPalette::kLineBomb, color);
}

// Shards by frame, then the blast by tint. For None the shards get a random colour and the blast
// stays white.
void EffectManager::TimeBombEffect(Vec3 position, ColorType color) {
    Play(m_Templates->PF_TimeBombEffect, position, ShardFrame(color));
    Play(m_Templates->PF_TimeBombEffect2, position, CheckedTint(EffectPalette::kBlast, color));
}

void EffectManager::ChameleonEffect(Vec3 position) {
    // The puff has no ParticleManager, only a sprite, its animation and an EffectRestore, so it is
    // fetched as a plain GameObject and can't go through Play.
    GameObject& puff = ObjectPool::Instance().GetObject(m_Templates->PF_ChameleonEffect, Object());
    // Adds the lift by hand: a position with z 0 ends up at z -2.
    puff.SetPosition(position + Vec3{0, 0, kLift});
}

void EffectManager::ItemChangeEffect(Vec3 position) {
    Play(m_Templates->PF_ItemChangeEffect, position);
}

void EffectManager::BlockEffect(Vec3 position) {
    Play(m_Templates->PF_BlockEffect, position);
}

void EffectManager::SpiralEffect(Vec3 position) {
    Play(m_Templates->PF_SpiralEffect, position);
}

void EffectManager::DonutEffect(Vec3 position) {
    Play(m_Templates->PF_DonutEffect, position);
}

void EffectManager::BigBrustEffect(Vec3 position) {
    Play(m_Templates->PF_BigBrustEffect, position);
}

// ---- Abilities and boosters ----

void EffectManager::BombEffect(Vec3 position, ColorType color) {
    Play(m_Templates->PF_BombEffect, position, CheckedTint(EffectPalette::kBlast, color));
}

void EffectManager::BonusBombEffect(Vec3 position, ColorType color) {
    Play(m_Templates->PF_BonusBombEffect, position, CheckedTint(EffectPalette::kBlast, color));
}

// Nothing is started here, unlike in the other methods that fetch from the pool.
LineEffect& EffectManager::GetLineEffect() {
    return ObjectPool::Instance().GetObject<LineEffect>(m_Templates->PF_LineEffect, Object());
}

void EffectManager::SignEffect(SpriteRenderer& sprite, float brightness, float time) {
    // Inside this class the bare name SignEffect means the method, so the type has to be
    // qualified.
    auto& sign =
        ObjectPool::Instance().GetObject<snackvolt::SignEffect>(m_Templates->PF_SignEffect, Object());
    sign.Play(sprite, brightness, time);
}

void EffectManager::ButterflyEffect(GameObject& parent, ColorType color) {
    // The position given to Play is a placeholder, as the glitter is placed again below.
    GameObject& glitter = Play(m_Templates->PF_ButterflyEffect, Vec3{0, 0, 0}, GetColor(color)).Object();
    glitter.SetParent(parent);
    // Set after SetParent, since it is relative to the new parent. It puts the glitter right on
    // the parent, without kLift.
    glitter.localPosition = {0, 0, 0};
}

void EffectManager::AuraEffect(const SpriteRenderer& piece, ColorType color) {
    ParticleManager& aura = Play(m_Templates->PF_AuraEffect, Vec3{0, 0, 0}, GetColor(color));
    aura.Object().SetParent(piece.Object());
    // Replaces the place that Play gave, lift included; with kLift the aura would lie in front of
    // the piece.
    aura.Object().localPosition = kJustBehind;
    // An upper limit for an aura that nothing ends sooner.
    aura.Play_Loop_Stop(kLongestShow);
}

void EffectManager::RainbowPopEffect(Vec3 position) {
    Play(m_Templates->PF_RainbowPopEffect, position);
}

void EffectManager::RainbowX2Effect(Vec3 position) {
    Play(m_Templates->PF_RainBowX2Effect, position);
}

void EffectManager::BombBigEffect(Vec3 position) {
    Play(m_Templates->PF_BombBigEffect, position);
}

void EffectManager::BigShotEffect(Vec3 position) {
    Play(m_Templates->PF_BigShotEffect, position);
}

void EffectManager::CashItemEffect(Vec3 position) {
    Play(m_Templates->PF_CashItemEffect, position);
}

void EffectManager::HammerEffect(Vec3 position) {
    Play(m_Templates->PF_HammerEffect, position);
}

void EffectManager::SmokeEffect(Vec3 position) {
    Play(m_Templates->PF_SmokeEffect, position);
}

// ---- Panels ----

ParticleManager& EffectManager::BottleShine(Vec3 position, ColorType color) {
    // The reference lets the caller attach the glitter to something that moves, much as
    // ButterflyEffect does for itself.
    return Play(m_Templates->PF_BottleShine, position, GetColor(color));
}

// For this and the panel effects below that take one, `frame` is passed on unchecked, so it must
// suit the template's debris.
void EffectManager::WaferEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_WaferEffect, position, frame);
}

void EffectManager::WaferEffect2(Vec3 position, int frame) {
    Play(m_Templates->PF_WaferEffect2, position, frame);
}

void EffectManager::BreadEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_BreadEffect, position, frame);
}

void EffectManager::BreadEffect2(Vec3 position, int frame) {
    Play(m_Templates->PF_BreadEffect2, position, frame);
}

void EffectManager::LollyCageEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_LollyCageEffect, position, frame);
}

void EffectManager::LollyCageEffect2(Vec3 position, int frame) {
    Play(m_Templates->PF_LollyCageEffect2, position, frame);
}

void EffectManager::IceCageEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_IceCageEffect, position, frame);
}

void EffectManager::IceCreamEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_IceCreamEffect, position, frame);
}

void EffectManager::CakeEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_CakeEffect, position, frame);
}

void EffectManager::CrackerEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_CrackerEffect, position, frame);
}

void EffectManager::BottleEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_BottleEffect, position, frame);
}

void EffectManager::BottleEffect2(Vec3 position, int frame) {
    Play(m_Templates->PF_BottleEffect2, position, frame);
}

void EffectManager::BottleEffect3(Vec3 position, int frame) {
    Play(m_Templates->PF_BottleEffect3, position, frame);
}

void EffectManager::SteleHideEffect(Vec3 position, int frame) {
    Play(m_Templates->PF_SteleHideEffect, position, frame);
}

// Has no variants, so Play's default frame 0 is used, as in the effects after it.
void EffectManager::JamEffect(Vec3 position) {
    Play(m_Templates->PF_JamEffect, position);
}

void EffectManager::MagicColorEffect(Vec3 position) {
    Play(m_Templates->PF_MagicColorEffect, position);
}

void EffectManager::S_TreeEffect(Vec3 position) {
    Play(m_Templates->PF_S_TreeEffect, position);
}

void EffectManager::BaubleTreeEffect(Vec3 position) {
    Play(m_Templates->PF_BaubleTreeEffect, position);
}

}  // namespace snackvolt
