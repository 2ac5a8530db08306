/*
 * Starts the ability of each line or cross piece with its cell and colour, then calls Complete
 * within the same call, without waiting for anything the ability may show.
 */
#include "match/pieces/special/LineItems.h"

#include "match/abilities/AbilityManager.h"

namespace snackvolt {

void LineXItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_LineX(m_Board, m_Color);
    Complete();
}

void LineYItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_LineY(m_Board, m_Color);
    Complete();
}

void LineCItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    AbilityManager::Instance().Ability_Cross(m_Board, m_Color);
    Complete();
}

}  // namespace snackvolt
