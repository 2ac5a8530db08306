/*
 * Takes an effect by name once, at start, and plays it under the pivot unless it is already
 * running.
 */
#include "screens/world/decorations/EffectActpr.h"

#include "engine/GameObject.h"
#include "screens/world/decorations/AnimationManager.h"
#include "screens/world/decorations/MyTweenerActor.h"

namespace snackvolt {

void EffectActpr::Init() {
    MyTweenerActor* effect = AnimationManager::TakeEffect(EffectName, IsLoop, Object());
    // An effect set beforehand is kept if the name yields none.
    if (effect == nullptr) return;
    AnimationActor = effect;
    effect->IsLoop = IsLoop;
}

bool EffectActpr::IsPlay() const {
    return AnimationActor ? AnimationActor->IsPlay() : m_IsPlay;
}

void EffectActpr::Actor() {
    if (AnimationActor && !AnimationActor->IsPlay()) AnimationActor->PlayUnder(Pivot ? *Pivot : Object());
}

}  // namespace snackvolt
