#pragma once

#include "match/effects/ParticleManager.h"

namespace snackvolt {

/// Lets an animation event set off particles at the moment a tool strikes.
class AxeEffect final : public Component {
public:
    /// The particles must live as long as this component.
    explicit AxeEffect(ParticleManager& particles) : axeParticle(particles) {}

    void PlayParticle() { axeParticle.PlayAll(); }

private:
    ParticleManager& axeParticle;
};

}  // namespace snackvolt
