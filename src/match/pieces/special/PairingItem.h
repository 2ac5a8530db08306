#pragma once

#include "match/pieces/Item.h"

namespace snackvolt {

/// Base of the special pieces that can be swapped into another piece. What they accept, and what comes of it,
/// is in the table of pairs (PairRule).
class PairingItem : public Item {
public:
    using Item::Item;

    bool CheckCombine(ItemType combinetype) const final;
    void CombineBrust(ItemType combinetype, Action Complete) final;

protected:
    /// Counts the piece as `kind`, and also the pair that it has led, if any.
    void ReportWithPair(MissionKind kind);
};

}  // namespace snackvolt
