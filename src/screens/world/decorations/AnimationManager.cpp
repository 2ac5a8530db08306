/*
 * Chooses which decorations loop and plays the others now and then while they are near the camera.
 * Awake files the shared effects by name and draws a loop for each decoration already listed,
 * while Schedule does the same draw for a late arrival. OnPlay starts a routine that makes one
 * attempt per interval. Other decorations get their effects through TakeEffect.
 */
#include "screens/world/decorations/AnimationManager.h"

#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/graphics/Camera.h"
#include "platform/Log.h"
#include "screens/world/decorations/MyTweenerActor.h"

namespace snackvolt {
namespace {

// With LoopPercent at 3, the draws 0, 1 and 2 out of 0 to 8 succeed, which is one in three.
constexpr int kLoopDraws = 9;
constexpr float kPlayRange = 1.3f * kViewUnit;

// A shared effect is left out of the random play, since it is played by the decorations that use
// it.
bool IsSharedEffect(const WorldObjectAnimation& decoration) {
    const auto* effect = dynamic_cast<const MyTweenerActor*>(&decoration);
    return effect != nullptr && effect->IsPublicObj;
}

std::vector<WorldObjectAnimation*> DecorationsOn(const GameObject& object) {
    std::vector<WorldObjectAnimation*> decorations;
    for (const auto& component : object.Components()) {
        if (auto* decoration = dynamic_cast<WorldObjectAnimation*>(component.get()))
            decorations.push_back(decoration);
    }
    return decorations;
}

}  // namespace

MyTweenerActor* AnimationManager::TakeEffect(const std::string& name, bool ownCopy, GameObject& owner) {
    const auto entry = EffectActors->find(name);
    MyTweenerActor* shared = entry != EffectActors->end() ? entry->second.Get() : nullptr;
    // Even with ownCopy the caller gets the shared effect if it has no template to copy from.
    if (!ownCopy || shared == nullptr || shared->madeFrom == nullptr) return shared;
    return shared->madeFrom->Instantiate(owner).Find<MyTweenerActor>();
}

void AnimationManager::Awake() {
    // Effects are filed under their object's name, so a later one with the same name replaces the
    // earlier.
    for (MyTweenerActor* effect : EarlyEffectActors)
        (*EffectActors)[effect->Object().name] = effect;
    for (const auto& decoration : AnimationObjs) {
        if (decoration) DrawLoop(*decoration);
    }
}

void AnimationManager::Schedule(WorldObjectAnimation& decoration) {
    AnimationObjs.emplace_back(decoration);
    DrawLoop(decoration);
}

// Two looping decorations on one object would fight over it, so the one chosen bars the others.
void AnimationManager::DrawLoop(WorldObjectAnimation& decoration) const {
    if (!RandomLoop || Random::Looks().Range(0, kLoopDraws) >= LoopPercent) return;
    if (!decoration.Active() || decoration.IsCantLoop) return;

    const std::vector<WorldObjectAnimation*> rivals = DecorationsOn(decoration.Object());
    // The pick covers each decoration on the object, so the loop may go to another than the one
    // passed in. The list holds at least that one, so it is not empty.
    WorldObjectAnimation* chosen = Random::Looks().Pick(rivals);
    chosen->SetLoop(true);
    for (WorldObjectAnimation* rival : rivals) {
        if (rival != chosen) rival->IsCantLoop = true;
    }
}

void AnimationManager::OnPlay() {
    // A second call must not start another scheduler, which would double the rate of play.
    if (!m_Scheduler.IsRunning()) m_Scheduler = StartRoutine(Co_PlayAtRandom());
}

Routine AnimationManager::Co_PlayAtRandom() {
    for (;;) {
        co_await Seconds{NestActorDelayTime};
        // While the camera is not live the turn is skipped, but the routine keeps running.
        if (m_Camera.IsLive()) PlayOneNearCamera();
    }
}

void AnimationManager::PlayOneNearCamera() {
    const float cameraY = m_Camera.Object().Position().y;
    std::vector<WorldObjectAnimation*> candidates;
    for (const auto& decoration : AnimationObjs) {
        if (!decoration) {
            Log::Debug("Click to \"Init Animation Objects\" Butten");
            continue;
        }
        // Only the height counts, not the distance to the side.
        const bool isNear = std::abs(decoration->Object().Position().y - cameraY) < kPlayRange;
        if (isNear && !decoration->IsLoop && !IsSharedEffect(*decoration))
            candidates.push_back(decoration.Get());
    }
    if (candidates.empty()) return;

    WorldObjectAnimation* chosen = Random::Looks().Pick(candidates);
    // A decoration that is inactive or already playing can still be picked, and then nothing new
    // starts this turn.
    if (!chosen->IsPlay() && chosen->Object().IsActive()) chosen->Actor();
}

}  // namespace snackvolt
