/*
 * Hands the burst to AbilityManager with a range of 1, which spans 3 by 3 cells. Complete goes
 * along and isn't called here.
 */
#include "match/pieces/special/BombItem.h"

#include "match/abilities/AbilityManager.h"

namespace snackvolt {

void BombItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_Bomb(m_Board, this, kRange, std::move(Complete));
}

}  // namespace snackvolt
