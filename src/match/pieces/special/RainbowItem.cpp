/*
 * Animates the rainbow piece and starts its ability. Build sets up one looping turn and the
 * twinkles, and later changes of pace merely scale the animator's speed, so the turn never has to
 * be replaced.
 */
#include "match/pieces/special/RainbowItem.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleSystem.h"
#include "match/abilities/AbilityManager.h"

namespace snackvolt {
namespace {

/// Seconds for one turn at rest.
constexpr float kTurnTime = 20;
/// As a multiple of that speed.
constexpr float kTopSpeed = 59;

constexpr float kLift = 2;
constexpr float kSwollenScale = 2.5f;
constexpr float kSwellTime = 0.3f;
constexpr float kLastSwellScale = 3;

ParticleSettings Twinkles() {
    return {.sheet = {"fx_sparkle"},
            .count = 4,
            .duration = 1.6f,
            .loop = true,
            .playOnEnable = true,
            .lifetime = {0.6f, 0.9f},
            .radius = {16, 30},
            .speed = 8,
            .size = {18, 28},
            .endScale = 0.5f,
            .spin = {-90, 90},
            .fadeIn = 0.3f,
            .blend = Blend::Additive};
}

}  // namespace

void RainbowItem::Build() {
    Item::Build();
    GameObject& drawing = m_SpriteRender->Object();
    pt_Rainbow = &drawing.AddChild("Twinkles").Add<ParticleSystem>(Twinkles());
    ani_Rainbow = &Object().Add<Animator>();
    // A full turn of 360 degrees in 20 seconds is 18 degrees a second at speed 1.
    ani_Rainbow->AddState("Turn", AnimationClip{kTurnTime}.Looping().Rotation(
                                      drawing, {{0, 0}, {kTurnTime, -360, Ease::Linear}}));
}

void RainbowItem::Init(Board* board, ColorType color, int val, bool copy) {
    Item::Init(board, color, val, copy);
    SetSprite(0);
    // SpinUp leaves the animator at its top speed, so a fresh start has to put it back.
    ani_Rainbow->speed = 1;
}

void RainbowItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_Rainbow(m_Board, std::move(Complete));
}

void RainbowItem::SpinUp() {
    pt_Rainbow->Stop();
    // Relative to the present depth, so a second call would lift the piece further.
    Object().localPosition.z -= kLift;
    ScaleTo(Object(), kSwollenScale, kSwellTime).SetEase(Ease::OutBack);
    // The speed climbs evenly from 1 to 59, that is from 18 to 1062 degrees a second. At an
    // average of 30 the piece turns about 324 degrees during the 0.6 seconds.
    ValueTo(Object(), 1, kTopSpeed, kSpinUpTime, [this](float speed) {
        ani_Rainbow->speed = speed;
    }).SetEase(Ease::Linear);
}

void RainbowItem::ShrinkAway() {
    // Two halves of 0.2 seconds each: up to scale 3, then down to 0.
    Sequence{Object()}
        .Append(ScaleTo(Object(), kLastSwellScale, kShrinkTime / 2))
        .Append(ScaleTo(Object(), 0, kShrinkTime / 2));
}

void RainbowItem::SetThunder() {
    m_SpriteRender->sprite = "item_rainbow_thunder";
}

}  // namespace snackvolt
