/*
 * Declares the plain piece, which replaces only bursting, combining, scoring and goal reporting
 * and leaves everything else to Item.
 */
#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// The plain coloured piece.
class NormalItem final : public Item {
public:
    using Item::Item;

    void Brust(Action Complete, ItemType type) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
    int GetDestoryScore(bool combo) const override;
    void MissionApply() override;
};

}  // namespace snackvolt
