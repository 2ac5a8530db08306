#pragma once

#include "engine/GameObject.h"
#include "engine/graphics/ParticleSystem.h"

namespace snackvolt {

/// Lets a plant's animation set off the particles under it.
class csEffPlant final : public Component {
public:
    void playEff() {
        if (ps_eff != nullptr) ps_eff->Play();
    }

private:
    void Start() override { ps_eff = Object().FindInChildren<ParticleSystem>(); }

    ParticleSystem* ps_eff = nullptr;
};

}  // namespace snackvolt
