#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// Any of the six foods. It can't burst: it leaves the board by coming to rest on a food arrival.
class FoodItem final : public Item {
public:
    using Item::Item;

    void Take(Action Complete) override;
    void MissionApply() override;
};

}  // namespace snackvolt
