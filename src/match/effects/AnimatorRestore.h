#pragma once

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "match/effects/BaseRestore.h"

namespace snackvolt {

/// Replays the animator on its object at each activation, and returns the object to the pool when the clip
/// has ended. Add it after the animator.
class AnimatorRestore final : public BaseRestore {
private:
    void Awake() override { m_Animator = Object().Find<Animator>(); }

    void OnEnable() override {
        m_Animator->Play(m_Animator->StateName());
        SetRestoreTime(m_Animator->StateLength());
    }

    Animator* m_Animator = nullptr;
};

}  // namespace snackvolt
