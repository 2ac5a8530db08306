/*
 * Passes each bonus piece's cell to its ability. The cross completes at once, while the bomb
 * completes only after kBonusFuseTime.
 */
#include "match/pieces/special/BonusItems.h"

#include "match/abilities/AbilityManager.h"

namespace snackvolt {

void BonusCrossItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_BonusCross(m_Board);
    Complete();
}

void BonusBombItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_BonusBomb(m_Board);
    After(AbilityManager::kBonusFuseTime, std::move(Complete));
}

}  // namespace snackvolt
