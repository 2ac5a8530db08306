/*
 * Declares three pieces that differ in the ability they burst with and the goal kind they report.
 * How they pair with a swapped piece comes from PairingItem.
 */
#pragma once

#include "match/pieces/special/PairingItem.h"

namespace snackvolt {

/// Clears its row.
class LineXItem final : public PairingItem {
public:
    using PairingItem::PairingItem;

    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportWithPair(MissionKind::Line); }
};

/// Clears its column.
class LineYItem final : public PairingItem {
public:
    using PairingItem::PairingItem;

    void Brust(Action Complete, ItemType type) override;
    // Rows and columns count towards the same kind of goal; just the cross has its own.
    void MissionApply() override { ReportWithPair(MissionKind::Line); }
};

/// The cross, which clears both its diagonals.
class LineCItem final : public PairingItem {
public:
    using PairingItem::PairingItem;

    void Brust(Action Complete, ItemType type) override;
    void MissionApply() override { ReportWithPair(MissionKind::Cross); }
};

}  // namespace snackvolt
