/*
 * Carries a goal's icon along a curve from the board to its slot on the goal bar. SetRoute must
 * come first, then Fly or FlyStele, which choose the sprite and start a routine. The pulse and the
 * shaking are preludes that both end in Co_Fly, which moves the icon, returns the object to the
 * pool and then reports the arrival.
 */
#include "screens/hud/GoalFlight.h"

#include <algorithm>

#include "core/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/util/Bezier.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "screens/hud/GoalItem.h"
#include "screens/hud/HudEffects.h"

namespace snackvolt {
namespace {

constexpr Vec2 kIconSize{72, 72};
/// The curve is pulled out this far to the right.
constexpr float kSwing = 0.9f * kViewUnit;

// Shares of the way covered in one frame.
constexpr float kFirstStep = 0.02f;
constexpr float kStepLostPerPlace = 0.003f;
constexpr float kStepGainedPerSecond = 0.01f;

constexpr float kScaleSeconds = 0.2f;
constexpr float kPulseScale = 1.5f;
constexpr float kSteleScale = 1.3f;
constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.1f;
constexpr int kWobbleSwings = 6;

void Build(GameObject& object) {
    object.Add<GoalFlight>(object.Add<SpriteRenderer>());
}

}  // namespace

const Template GoalFlight::PF_GetMissionItem{"GetMissionItem", Build};

void GoalFlight::SetRoute(Route route) {
    m_Route = std::move(route);
    // Undoes what an earlier flight left on the pooled object: its place on the bar, its rotation
    // and its scale.
    Object().localPosition = m_Route.start;
    Object().localRotation = 0;
    Object().SetScale(1);
}

void GoalFlight::Fly(MissionKind kind, bool pulse) {
    m_Icon.sprite = GoalItem::GetMissionIcon(kind);
    m_Icon.size = kIconSize;
    StartRoutine(pulse ? Co_Pulse() : Co_Fly());
}

void GoalFlight::FlyStele(MissionKind kind, int steletype, bool swell) {
    m_Icon.sprite = std::string{GoalItem::GetMissionSpriteName(kind)} + "_0" + std::to_string(steletype);
    // Drops the fixed size that an earlier Fly may have set, so the stele isn't forced into the
    // square of 72.
    m_Icon.size.reset();
    StartRoutine(Co_ShakeFree(swell));
}

// The tweens are members and would otherwise go on changing an object that is back in the pool.
void GoalFlight::OnDisable() {
    m_Scaling.Kill();
    m_Wobble.Kill();
}

Routine GoalFlight::Co_Pulse() {
    m_Scaling = ScaleTo(Object(), kPulseScale, kScaleSeconds).SetLoops(2, LoopType::Yoyo);
    // Waits for the first of the two loops only, so the icon leaves at its largest and shrinks
    // back during the flight.
    co_await Seconds{kScaleSeconds};
    Routine flight = Co_Fly();
    co_await flight;
}

Routine GoalFlight::Co_ShakeFree(bool swell) {
    if (swell) m_Scaling = ScaleTo(Object(), kSteleScale, kScaleSeconds);
    const auto turnTo = [this](float degrees) {
        return RotateTo(Object(), degrees, kWobbleSeconds).SetEase(Ease::Linear);
    };
    m_Wobble = Sequence{Object()};
    // One turn to -10 degrees, six swings between -10 and 10, and one turn to 0. Six is even, so
    // the swings end at -10 again; the whole wobble takes 0.1 + 0.6 + 0.1 = 0.8 seconds.
    m_Wobble.Append(turnTo(-kWobbleDegrees))
        .Append(turnTo(kWobbleDegrees).SetLoops(kWobbleSwings, LoopType::Yoyo))
        .Append(turnTo(0));
    // Played under the parent, so the crumbs stay behind when the icon flies off.
    HudEffects::PlayStelePieces(*Object().Parent(), m_Route.start);
    while (m_Wobble.IsActive())
        co_await NextFrame{};

    if (swell) m_Scaling = ScaleTo(Object(), 1, kScaleSeconds);
    SoundManager::Instance().PlayEffect("object_down");
    Routine flight = Co_Fly();
    co_await flight;
}

Routine GoalFlight::Co_Fly() {
    const Vec2 start = m_Route.start;
    // Read once, at take-off, so the flight doesn't follow a slot that moves later. The route must
    // have a slot.
    const Vec2 end = m_Route.slot->Position();
    const Vec2 control{kSwing, (start.y + end.y) / 2};

    // Place 0 starts with 0.02 of the way per frame and place 3 with 0.011. From place 7 on the
    // result would be negative, so it is held at 0 and the icon starts from rest, relying on the
    // gain below.
    float step = std::max(kFirstStep - kStepLostPerPlace * static_cast<float>(m_Route.sequence), 0.0f);
    for (float progress = 0;;) {
        step += kStepGainedPerSecond * Time::Delta();
        progress += step;
        // Leaves before drawing, so the icon is never placed beyond the end of the curve.
        if (progress > 1) break;
        Object().localRotation = 360 * progress;
        Object().localPosition = {Bezier::Bezier2(start, control, end, progress), 0};
        co_await NextFrame{};
    }

    // Taken out of the route first, because once restored the object may be handed out again with
    // a new route. The callback runs last, so it can already reuse this object.
    const Action onArrival = std::move(m_Route.onArrival);
    ObjectPool::Instance().Restore(Object());
    if (onArrival) onArrival();
}

}  // namespace snackvolt
