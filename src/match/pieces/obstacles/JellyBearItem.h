#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// A coloured bear that climbs one cell after every move, and counts if it is burst before it gets away.
class JellyBearItem final : public Item {
public:
    using Item::Item;

    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportGoal(MissionType::Bear, MissionKind::Bear); }
    void SetSprite(int index) override;

    /// Crouches, stretches and lands. BearJumpStep moves it meanwhile.
    void playAnim();

private:
    Tween anim_jellybear;
};

}  // namespace snackvolt
