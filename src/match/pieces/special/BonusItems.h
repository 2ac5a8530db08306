#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

// The two pieces that bonus time makes of the moves left. They pair with nothing and count for no goal.

/// Clears an X of five cells.
class BonusCrossItem final : public Item {
public:
    using Item::Item;

    void Brust(Action Complete, ItemType type) override;
};

/// Clears a plus of five cells.
class BonusBombItem final : public Item {
public:
    using Item::Item;

    void Brust(Action Complete, ItemType type) override;
};

}  // namespace snackvolt
