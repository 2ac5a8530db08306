#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// A colourless collectible that a burst next to it bursts, and that stops a line's shot.
class SpiralItem final : public Item {
public:
    using Item::Item;

    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportGoal(MissionType::OrderN, MissionKind::Spiral); }
};

}  // namespace snackvolt
