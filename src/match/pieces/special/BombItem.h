#pragma once

#include "match/pieces/special/PairingItem.h"

namespace snackvolt {

/// Clears the eight cells around it, after a short fuse.
class BombItem final : public PairingItem {
public:
    static constexpr int kRange = 1;

    using PairingItem::PairingItem;

    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportWithPair(MissionKind::Bomb); }
};

}  // namespace snackvolt
