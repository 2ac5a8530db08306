#pragma once

#include <vector>

#include "screens/world/decorations/CycleAnimation.h"

namespace snackvolt {

class EffectTweener;
class SpriteRenderer;
struct Template;

/// An effect: shows the sprites under its object and runs their tweeners for one cycle.
class MyTweenerActor final : public CycleAnimation {
public:
    /// As RepeatTime: as long as the first tweener takes.
    static constexpr float kFromTweener = -1;

    /// A shared effect, which moves to whichever decoration plays it.
    bool IsPublicObj = false;
    /// Each is filled from the object and its children if it is left empty.
    std::vector<EffectTweener*> Tweeners;
    std::vector<SpriteRenderer*> Sprites;
    float RepeatTime = kFromTweener;
    float Size = 1;
    /// What the effect was made from, for the decorations that need a copy of their own.
    const Template* madeFrom = nullptr;

    void Actor() override;
    /// Moves onto `anchor` and plays there.
    void PlayUnder(GameObject& anchor);
    /// Sets the length of the cycle and of every tweener.
    void SetDuration(float seconds);

private:
    void Init() override;
    Routine Co_Cycle() override;
    void Rest() override { Show(false); }

    void Show(bool shown);
};

}  // namespace snackvolt
