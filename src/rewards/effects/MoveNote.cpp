/*
 * Waits a random moment after being enabled, then flies a note straight at its target, plays the
 * collect effects there and destroys the note.
 */
#include "rewards/effects/MoveNote.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "rewards/effects/NoteSpawnner.h"

namespace snackvolt {
namespace {

constexpr float kShortestWait = 0.1f;
constexpr float kLongestWait = 0.3f;
constexpr float kSpeed = 1500;
constexpr float kArrivalDistance = 10;

}  // namespace

void MoveNote::OnEnable() {
    isMov = false;
    After(Random::Looks().Range(kShortestWait, kLongestWait), [this] { isMov = true; });
}

void MoveNote::Update() {
    if (!isMov) return;
    const Vec2 way = Vec2{target.Position()} - Vec2{Object().Position()};
    // Capping the step at the remaining distance prevents overshoot: at 60 frames a second a full
    // step is 25, so from 20 away the note moves 20.
    const float step = std::min(kSpeed * Time::Delta(), Length(way));
    Object().SetPosition(Object().Position() + Vec3{Normalized(way) * step, 0});
    if (Length(way) - step >= kArrivalDistance) return;
    Vibrate(Haptic::Light);
    spawner.playCollect();
    Object().Destroy();
}

}  // namespace snackvolt
