#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

class Label;

/// A coloured bomb that counts the player's swaps down. At 0 it loses the stage: see TimeBombStep.
class TimeBombItem final : public Item {
public:
    using Item::Item;

    void Build() override;
    void Init(Board* board, ColorType color, int val, bool copy) override;
    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportGoal(MissionType::OrderS, MissionKind::TimeBomb); }
    /// Sets the swaps left. With only a few, the bomb pulses and ticks.
    void SetValue(int value) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SwitchingApply() { SetValue(m_Value - 1); }
    void ShowCount();

    Label* m_TextMesh = nullptr;
};

}  // namespace snackvolt
