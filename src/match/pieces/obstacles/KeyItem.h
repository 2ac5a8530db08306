#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// A coloured key. When it bursts it opens one lock of every bottle cage on the board.
class KeyItem final : public Item {
public:
    using Item::Item;

    void Brust(Action Complete, ItemType type) override;
};

}  // namespace snackvolt
