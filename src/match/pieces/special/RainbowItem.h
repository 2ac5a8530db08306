#pragma once

#include "match/pieces/special/PairingItem.h"

namespace snackvolt {

class Animator;
class ParticleSystem;

/// Clears every piece of one colour. At rest it turns slowly and twinkles.
class RainbowItem final : public PairingItem {
public:
    static constexpr float kSpinUpTime = 0.6f;
    static constexpr float kShrinkTime = 0.4f;

    using PairingItem::PairingItem;

    void Build() override;
    void Init(Board* board, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportWithPair(MissionKind::Rainbow); }

    /// Rises over the board, swells, and turns ever faster.
    void SpinUp();
    /// Swells once more, and shrinks to nothing.
    void ShrinkAway();
    /// Shows its other look, with a bolt.
    void SetThunder();

private:
    Animator* ani_Rainbow = nullptr;
    ParticleSystem* pt_Rainbow = nullptr;
};

}  // namespace snackvolt
