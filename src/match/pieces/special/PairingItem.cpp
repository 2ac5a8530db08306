/*
 * Decides through the PairRule table whether two swapped pieces combine, which ability their pair
 * sets off, and what it adds to the goals. The lookup is made from this piece's side, so a missing
 * rule means that this piece does not lead.
 */
#include "match/pieces/special/PairingItem.h"

#include "match/abilities/AbilityManager.h"
#include "match/abilities/PairRule.h"
#include "match/abilities/SwappedPair.h"

namespace snackvolt {

bool PairingItem::CheckCombine(ItemType combinetype) const {
    return PairRule::Find(m_ItemType, combinetype) != nullptr;
}

void PairingItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, Complete);
    const PairRule* rule = PairRule::Find(m_ItemType, combinetype);
    // The other piece leads.
    if (rule == nullptr) return Complete();

    (AbilityManager::Instance().*rule->ability)(SwappedPair{*this, Complete});
    // The pair carries Complete too, so the rule's ending settles who calls it: this method, or
    // the ability for ByAbility.
    switch (rule->ending) {
        case PairRule::Ending::AtOnce: Complete(); break;
        case PairRule::Ending::NextFrame: After(0, Complete); break;
        case PairRule::Ending::ByAbility: break;
    }
}

void PairingItem::ReportWithPair(MissionKind kind) {
    ReportGoal(MissionType::OrderS, kind);
    const PairRule* rule = PairRule::Find(m_ItemType, m_Conbinetype);
    if (rule != nullptr && rule->goal != MissionKind::None) ReportGoal(MissionType::OrderS, rule->goal);
}

}  // namespace snackvolt
