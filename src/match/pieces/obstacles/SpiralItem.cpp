/*
 * Bursts a spiral: it shows the effect at its cell, plays the sound and completes in the same
 * call.
 */
#include "match/pieces/obstacles/SpiralItem.h"

#include "core/sound/SoundManager.h"
#include "match/board/Board.h"
#include "match/effects/EffectManager.h"

namespace snackvolt {

void SpiralItem::Brust(Action Complete, [[maybe_unused]] ItemType type) {
    EffectManager::Instance().SpiralEffect(m_Board->GetBoardPos());
    SoundManager::Instance().PlayEffect("spiral_destroy");
    Complete();
}

}  // namespace snackvolt
