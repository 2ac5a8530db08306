#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// A coloured box. When it has burst, its cell replaces it with an outcome: see Board::MysteryChange.
class MysteryItem final : public Item {
public:
    using Item::Item;

    void Brust(Action Complete, ItemType type) override;
    void CombineBrust(ItemType combinetype, Action Complete) override;
};

}  // namespace snackvolt
