#pragma once

#include <string>

#include "engine/animation/Animator.h"

namespace snackvolt {

/// Picks the state that an animator plays whenever its object comes into view.
class WorldMapAnimSelecter final : public Component {
public:
    WorldMapAnimSelecter(Animator& animator, std::string state)
        : anim(animator), animName(std::move(state)) {}

    Animator& anim;
    std::string animName;

private:
    void OnEnable() override { anim.Play(animName); }
};

}  // namespace snackvolt
