/*
 * Runs an effect as a cycle of show, wait and hide. Init collects the tweeners and sprites and
 * settles the length, and Actor refuses to start without both. A looping effect stays visible
 * between cycles, and its tweeners are rewound at the start of each.
 */
#include "screens/world/decorations/MyTweenerActor.h"

#include "engine/GameObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "screens/world/decorations/EffectTweener.h"

namespace snackvolt {
namespace {

constexpr float kPingPongPause = 0.1f;

}  // namespace

void MyTweenerActor::Init() {
    if (Tweeners.empty()) Tweeners = Object().FindAllInChildren<EffectTweener>();
    if (Sprites.empty()) Sprites = Object().FindAllInChildren<SpriteRenderer>();
    if (IsPublicObj) Show(false);

    if (RepeatTime == kFromTweener && !Tweeners.empty()) {
        const EffectTweener& first = *Tweeners.front();
        const bool comesBack = first.style == EffectTweener::Style::PingPong;
        // There and back counts double: a first tweener of 0.5 seconds gives 1.1 seconds, or 0.5
        // if it does not come back.
        RepeatTime = comesBack ? 2 * first.duration + kPingPongPause : first.duration;
    }
}

void MyTweenerActor::Actor() {
    if (m_IsPlay || Tweeners.empty() || Sprites.empty()) return;
    Object().SetScale(Size);
    CycleAnimation::Actor();
}

void MyTweenerActor::PlayUnder(GameObject& anchor) {
    GameObject& object = Object();
    object.SetParent(anchor);
    object.localPosition = {};
    object.localRotation = 0;
    object.SetScale(1);
    Actor();
}

void MyTweenerActor::SetDuration(float seconds) {
    RepeatTime = seconds;
    for (EffectTweener* tweener : Tweeners)
        tweener->duration = seconds;
}

Routine MyTweenerActor::Co_Cycle() {
    Show(true);
    co_await Seconds{RepeatTime};
    if (!IsLoop) Show(false);
}

void MyTweenerActor::Show(bool shown) {
    for (EffectTweener* tweener : Tweeners) {
        tweener->SetEnabled(shown);
        // In a loop the tweeners are still enabled from the last cycle, so they are restarted
        // explicitly.
        if (shown) tweener->Rewind();
    }
    for (SpriteRenderer* sprite : Sprites)
        sprite->SetEnabled(shown);
}

}  // namespace snackvolt
