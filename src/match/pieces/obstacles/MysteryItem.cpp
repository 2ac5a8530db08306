/*
 * Bursts a mystery box with an effect and a sound that can each be switched off. Both ways of
 * bursting call Complete themselves, the combined one after the work of Item.
 */
#include "match/pieces/obstacles/MysteryItem.h"

#include "core/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {

void MysteryItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    if (m_BrustEffect) EffectManager::Instance().BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) SoundManager::Instance().PlayEffect("combo1");
    Complete();
}

void MysteryItem::CombineBrust(ItemType combinetype, Action Complete) {
    Item::CombineBrust(combinetype, Complete);
    Complete();
}

}  // namespace snackvolt
