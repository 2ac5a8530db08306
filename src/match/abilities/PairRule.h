#pragma once

#include <span>

#include "core/stage/ItemType.h"
#include "core/stage/MissionInfo.h"

namespace snackvolt {

class AbilityManager;
struct SwappedPair;

/// What two kinds of piece do when they are swapped into each other: a row of the table in PairRule.cpp.
struct PairRule {
    /// When the leader's burst is complete.
    enum class Ending { AtOnce, NextFrame, ByAbility };

    ItemType leader;
    std::span<const ItemType> partners;
    void (AbilityManager::*ability)(const SwappedPair& pair);
    Ending ending;
    /// What the leader counts for, besides its own kind.
    MissionKind goal = MissionKind::None;

    /// Null unless `leader` accepts `partner`. Of two pieces that accept each other, the dragged one leads.
    static const PairRule* Find(ItemType leader, ItemType partner);
};

}  // namespace snackvolt
