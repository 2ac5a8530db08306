#pragma once

#include <string>

#include "screens/world/decorations/WorldObjectAnimation.h"

namespace snackvolt {

class MyTweenerActor;

/// A spot at which one of the AnimationManager's effects plays.
class EffectActpr final : public WorldObjectAnimation {
public:
    std::string EffectName;
    /// Where the effect plays; on this object unless it is set.
    Handle<GameObject> Pivot;
    Handle<MyTweenerActor> AnimationActor;

    bool IsPlay() const override;
    void Actor() override;

private:
    void Init() override;
};

}  // namespace snackvolt
