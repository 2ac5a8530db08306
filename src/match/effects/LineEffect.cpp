/*
 * Shows line blasts: beams that stretch, shots that fly off along them, and the charge that builds
 * up before a big shot. Build creates the parts once and hides them; an effect moves the whole
 * object, then resets, shows and tweens the parts it needs in local space. The tables of flights
 * tie a line to its shots and their headings. Parts are shared between effects and keep their last
 * state, so each start has to set again what an earlier run may have changed.
 */
#include "match/effects/LineEffect.h"

#include <span>

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/SpriteRenderer.h"
#include "match/effects/EffectPalette.h"

namespace snackvolt {
namespace {

/// How far and for how long a beam stretches and its shots fly.
struct Reach {
    // A factor on the beam's height alone, so its width stays the same: 30 * 72 = 2160 for a full
    // beam.
    float beamScale;
    float beamSeconds;
    float shotDistance;
    float shotSeconds;
};
constexpr Reach kFullReach{30, 1.2f, 7, 0.78f};
constexpr Reach kBonusReach{7, 0.6f, 1.4f, 0.2f};
// Diagonal headings such as {-1, 1} are about 1.41 long, so their shots fly that much further than
// straight ones, and the beams have to stretch to match.
constexpr float kDiagonalStretch = 1.4f;

constexpr float kBeamDepth = -1.5f;
constexpr float kChargeDepth = -2.5f;
constexpr float kShotDepth = -0.5f;
// Longer than a full shot's 0.78 s but shorter than a full beam's 1.2 s, which is why OnDisable
// has to clean up.
constexpr float kBeamLifetime = 1;
constexpr float kBigShotLifetime = 3;

/// Where a shot starts along its heading. Big shots start behind the centre, so that they cross.
constexpr float kShotStart = 0.15f;
// With heading {-1, 0} a shot starts at x = 0.3 and flies through the centre to -7, while its
// partner does the reverse.
constexpr float kBigShotStart = -0.3f;

constexpr float kChargeScale = 2.1f;
constexpr float kArmReach = 0.38f;
// Left and right must stay first: CombineBrust_Sprite2 takes the first two as its side arms.
constexpr std::array<Vec2, 4> kArmHeadings{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

// Sizes on screen. At this length a beam's ends keep pace with its shots.
constexpr Vec2 kBeamSize{60, 72};
constexpr Vec2 kShotSize{84, 140};
constexpr Vec2 kBigShotSize{225, 260};
constexpr Vec2 kArmSize{40, 40};
constexpr Vec2 kChargeGlowSize{160, 160};
constexpr Vec2 kChargeCoreSize{84, 84};

/// One of four shots, and the way it flies.
struct Flight {
    // Index into LineShot or LineShotBig. Rows use 0 and 1 and columns 2 and 3, so the two don't
    // compete for a shot.
    int shot;
    Vec2 heading;
};
constexpr Flight kRow[] = {{0, {-1, 0}}, {1, {1, 0}}};
constexpr Flight kColumn[] = {{2, {0, 1}}, {3, {0, -1}}};
// The order matters, because FlightsAlong cuts this in half: the first pair is CrossLT, the second
// CrossRT.
constexpr Flight kDiagonals[] = {{0, {-1, 1}}, {1, {1, -1}}, {2, {1, 1}}, {3, {-1, -1}}};

// The spans view constants that live as long as the program. A line that matches no case gives an
// empty span, and then no shot flies.
std::span<const Flight> FlightsAlong(LineType line) {
    switch (line) {
        case LineType::LineX: return kRow;
        case LineType::LineY: return kColumn;
        case LineType::CrossLT: return std::span{kDiagonals}.first(2);
        case LineType::CrossRT: return std::span{kDiagonals}.last(2);
    }
    return {};
}

// Beams are drawn upright and stretch along their own Y, so `degrees` is what lays them along a
// row or a diagonal.
SpriteRenderer& AddHiddenPart(GameObject& parent, const char* name, Sprite sprite, Vec2 size,
                              float degrees = 0) {
    GameObject& part = parent.AddInactiveChild(name);
    part.localRotation = degrees;
    return part.Add<SpriteRenderer>(sprite, size);
}

// Undoes the last run first, since that left the beam transparent and long. The beam keeps its
// full colour for the first half and fades in the second: at 1.2 s the fade starts at 0.6 s. Only
// the width of the time matters to the fade, while the scale grows evenly throughout.
void Stretch(SpriteRenderer& beam, Sprite sprite, float scale, float seconds) {
    GameObject& object = beam.Object();
    beam.sprite = sprite;
    beam.color = kWhite;
    object.SetScale(1);
    object.SetActive(true);
    FadeTo(beam, 0, seconds / 2).SetDelay(seconds / 2);
    ScaleYTo(object, scale, seconds).SetEase(Ease::Linear).OnComplete([&object] { object.SetActive(false); });
}

// Positions are relative to the effect, so it must already be in place. The shot hides itself on
// arrival.
void Fly(GameObject& shot, Vec2 heading, float start, float depth, const Reach& reach) {
    shot.localPosition = {heading * start, depth};
    shot.localRotation = AngleOf(heading) - 90;  // The drawings point up.
    shot.SetActive(true);
    LocalMoveXYTo(shot, heading * reach.shotDistance, reach.shotSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([&shot] { shot.SetActive(false); });
}

/// Appends a squeeze of the arms and their spring back.
void AppendRecoil(const Sequence& sequence, std::span<GameObject* const> arms) {
    // Each interval reserves the time that the tweens joined to it run in, so all arms move
    // together and what is appended next waits for them.
    constexpr float kSeconds = 0.2f;
    sequence.AppendInterval(kSeconds);
    for (GameObject* arm : arms)
        sequence.Join(ScaleXTo(*arm, 0.5f, kSeconds));
    sequence.AppendInterval(kSeconds);
    for (GameObject* arm : arms)
        sequence.Join(ScaleXTo(*arm, 1, kSeconds).SetEase(Ease::OutBack));
}

void PlayReadySound() {
    SoundManager::Instance().PlayEffect("bigshot_ready");
}

}  // namespace

void LineEffect::Build(GameObject& object) {
    auto& effect = object.Add<LineEffect>();
    effect.m_ListLineSpr = Sprite::Numbered("fx_beam_", kColorCount);
    effect.m_ListLineShotSpr = Sprite::Numbered("fx_bigshot_", kColorCount);
    effect.LineX = &AddHiddenPart(object, "LineX", {}, kBeamSize, 90);
    effect.LineY = &AddHiddenPart(object, "LineY", {}, kBeamSize);
    effect.LineCL = &AddHiddenPart(object, "LineCL", {}, kBeamSize, 45);
    effect.LineCR = &AddHiddenPart(object, "LineCR", {}, kBeamSize, -45);
    for (SpriteRenderer*& shot : effect.LineShot)
        shot = &AddHiddenPart(object, "LineShot", "fx_shot", kShotSize);
    for (SpriteRenderer*& shot : effect.LineShotBig)
        shot = &AddHiddenPart(object, "LineShotBig", {}, kBigShotSize);

    // Only this burst is tinted by ShowCharge; the glow and ring added to the same object below
    // keep their own colour.
    effect.m_ChargeGlow = &AddHiddenPart(object, "BigLineShot", "fx_burst", kChargeGlowSize);
    effect.m_bigLineShot = &effect.m_ChargeGlow->Object();
    effect.m_bigLineShot->Add<SpriteRenderer>("fx_glow", kChargeCoreSize);
    effect.m_bigLineShot->Add<SpriteRenderer>("fx_ring", kChargeCoreSize);
    // The arms hang on a child of their own, so turning it swings them all round without turning
    // the glow.
    effect.m_bigShotPosition = &effect.m_bigLineShot->AddChild("BigShotPosition");
    for (std::size_t index = 0; index < kArmHeadings.size(); ++index) {
        GameObject& arm = effect.m_bigShotPosition->AddChild("Arm");
        arm.localRotation = AngleOf(kArmHeadings[index]);
        arm.Add<SpriteRenderer>("fx_charge_arm", kArmSize);
        effect.m_Arms[index] = &arm;
    }
}

// A beam outlasts the effect's time in use, so without this its end would hide the next user's beam.
void LineEffect::OnDisable() {
    KillTweensUnder(Object());
    // With their tweens gone, nothing else would hide the parts that were still showing.
    for (const auto& part : Object().Children())
        part->SetActive(false);
    BaseRestore::OnDisable();
}

void LineEffect::Reset(Vec3 position) {
    Object().SetPosition(position);
}

// None picks a beam at random, a piece colour gets its own, and any other value gets an empty
// sprite.
Sprite LineEffect::BeamSprite(ColorType color) const {
    if (color == ColorType::None) return Random::Looks().Pick(m_ListLineSpr);
    return EffectPalette::IsPieceColor(color) ? m_ListLineSpr[EffectPalette::IndexOf(color)] : Sprite{};
}

void LineEffect::LineXEffect(Vec3 position, ColorType color) {
    StraightBeam(*LineX, position, color, LineType::LineX);
}

void LineEffect::LineYEffect(Vec3 position, ColorType color) {
    StraightBeam(*LineY, position, color, LineType::LineY);
}

void LineEffect::StraightBeam(SpriteRenderer& beam, Vec3 position, ColorType color, LineType line) {
    Reset({position.x, position.y, kBeamDepth});
    Stretch(beam, BeamSprite(color), kFullReach.beamScale, kFullReach.beamSeconds);
    LineShotEffect(line, /*bonus=*/false);
    SetRestoreTime(kBeamLifetime);
}

void LineEffect::LineCEffect(Vec3 position, ColorType color, bool bonus) {
    Reset({position.x, position.y, kBeamDepth});
    const Reach& reach = bonus ? kBonusReach : kFullReach;
    // Picked once, so that both beams match even when the colour is random.
    const Sprite sprite = BeamSprite(color);
    // Full beams scale to 30 * 1.4 = 42, bonus beams to 7 * 1.4 = 9.8.
    for (SpriteRenderer* beam : {LineCL, LineCR})
        Stretch(*beam, sprite, reach.beamScale * kDiagonalStretch, reach.beamSeconds);
    LineShotEffect(LineType::CrossLT, bonus);
    SetRestoreTime(kBeamLifetime);
}

// Either diagonal line sends out all four shots, so LineCEffect needs to name just one. `bonus`
// shortens diagonal flights only. The position and the restore time are left to the caller.
void LineEffect::LineShotEffect(LineType line, bool bonus) {
    const bool cross = line == LineType::CrossLT || line == LineType::CrossRT;
    const Reach& reach = cross && bonus ? kBonusReach : kFullReach;
    for (const Flight& flight : cross ? std::span<const Flight>{kDiagonals} : FlightsAlong(line))
        Fly(LineShot[flight.shot]->Object(), flight.heading, kShotStart, kShotDepth, reach);
}

// Unlike LineShotEffect, this sends out only the two shots of the given line, even on a diagonal.
void LineEffect::LineShotBigEffect(Vec3 position, ColorType color, LineType line) {
    Reset({position.x, position.y, kChargeDepth});
    const bool coloured = EffectPalette::IsPieceColor(color);
    for (const Flight& flight : FlightsAlong(line)) {
        SpriteRenderer& shot = *LineShotBig[flight.shot];
        shot.sprite = coloured ? m_ListLineShotSpr[EffectPalette::IndexOf(color)] : Sprite{};
        Fly(shot.Object(), flight.heading, kBigShotStart, 0, kFullReach);
    }
    SetRestoreTime(kBigShotLifetime);
}

// Puts the arms back to the centre at full size, as an earlier charge may have left them spread.
// The scale of the whole is left to the caller, which has to set it.
void LineEffect::ShowCharge(Vec3 position, ColorType color, float degrees) {
    Reset({position.x, position.y, kChargeDepth});
    m_ChargeGlow->color = EffectPalette::TintOf(EffectPalette::kPiece, color);
    m_bigLineShot->SetActive(true);
    m_bigShotPosition->localRotation = degrees;
    for (GameObject* arm : m_Arms) {
        arm->localPosition = {0, 0, 0};
        arm->SetScale(1);
    }
}

// Grows until 0.25 s, spreads the arms until 0.5 s, sounds, recoils from 0.8 to 1.2 s, then
// shrinks from 1.5 s and is restored at 1.65 s.
void LineEffect::CombineBrust_Sprite1(Vec3 position, ColorType color, bool cross) {
    ShowCharge(position, color, cross ? 45 : 0);
    m_bigLineShot->SetScale(0);

    const Sequence sequence{Object()};
    sequence.Append(ScaleTo(*m_bigLineShot, kChargeScale, 0.25f).SetEase(Ease::OutBack));
    sequence.AppendInterval(0.25f);
    for (std::size_t index = 0; index < m_Arms.size(); ++index)
        sequence.Join(
            LocalMoveXYTo(*m_Arms[index], kArmHeadings[index] * kArmReach, 0.25f).SetEase(Ease::OutBack));
    sequence.AppendCallback(PlayReadySound).AppendInterval(0.3f);
    AppendRecoil(sequence, m_Arms);
    sequence.AppendInterval(0.3f).Append(ScaleTo(*m_bigLineShot, 0, 0.15f));
    sequence.OnComplete([this] { Restore(); });
}

// Starts in the spread pose that CombineBrust_Sprite1 builds up to. It turns from 0.2 to 0.7 s,
// sounds, recoils from 1.0 to 1.4 s, swells from 1.9 s while the side arms slide in, and is gone
// at 2.4 s.
void LineEffect::CombineBrust_Sprite2(Vec3 position, ColorType color, bool cross) {
    ShowCharge(position, color, 0);
    m_bigLineShot->SetScale(kChargeScale);
    for (std::size_t index = 0; index < m_Arms.size(); ++index)
        m_Arms[index]->localPosition = {kArmHeadings[index] * kArmReach, 0};
    const std::span<GameObject* const> sideArms = std::span{m_Arms}.first(2);

    const Sequence sequence{Object()};
    sequence.AppendInterval(0.2f);
    // A quarter turn stands the side arms upright; 135 degrees lays them on a diagonal.
    sequence.Append(RotateTo(*m_bigShotPosition, cross ? 135 : 90, 0.5f).SetEase(Ease::OutCubic));
    sequence.AppendCallback(PlayReadySound).AppendInterval(0.3f);
    AppendRecoil(sequence, sideArms);
    sequence.AppendInterval(0.5f).Append(ScaleTo(*m_bigLineShot, 3, 0.35f));
    for (GameObject* arm : sideArms)
        sequence.Join(LocalMoveXTo(*arm, 0, 0.35f));
    sequence.Append(ScaleTo(*m_bigLineShot, 0, 0.15f));
    sequence.OnComplete([this] { m_bigLineShot->SetActive(false); });
}

}  // namespace snackvolt
